// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "control.h"

namespace quorvel::toolkit {

// The controls of the table window as the game sees them, with their design
// places, captions, colours and start states. The Qt view mirrors them.
struct Form1Model {
    Form1Model();

    // The back colours of the gamble's red and Black buttons between gambles.
    static constexpr Colour kRedIdle = 0xC0C0FF;
    static constexpr Colour kBlackIdle = 0x808080;

    // Paytable: name labels and value labels.
    Label Label_royalflush, Wert_rf;
    Label Label_straightflush, wert_sf;
    Label Label_fullhouse, Wert_fh;
    Label Label_straight, Wert_st;
    Label Label_twopairs, Wert_tp;
    Label Label_4ofakind, Wert_4k;
    Label Label_flush, Wert_fl;
    Label Label_3ofakind, Wert_3k;
    Label Label_prjorbetter, Wert_pr;

    // Displays.
    Label Label_credits, Wert_cr;
    Label Label_win, Wert_of_win;
    Label Label_bet, Wert_of_bet;

    // Banners and signature.
    Label YOUWIN, GameOver, Signatur;

    // Cards, HELD marks and the background.
    Image Bild1, Bild2, Bild3, Bild4, Bild5, gamble;
    std::array<Image, 5> held1;
    Image Image2;

    // Buttons.
    CommandButton coin1, coin2, coin3, coin4, coin5;
    CommandButton GIVE, red, Comm_Gamble, Black, Comm_Take;

    // Hidden setting holders: never shown, their state is the setting.
    CommandButton SoundCO;  // enabled = sound on
    Label gamespeed;        // "1", "50" or "100"
    Label Label1;           // cover id, the resource number of the card back

    // bet 1..5 -> coin1..coin5
    CommandButton& coin(int bet);
    const CommandButton& coin(int bet) const;
    // hand position 0..4 -> Bild1..Bild5
    Image& card(int position);
    const Image& card(int position) const;

    // Pictures and labels from front to back, Image2 last.
    std::vector<Control*> stackingOrder();
    // Buttons, which lie above every picture and label, in tab order.
    std::vector<CommandButton*> buttons();
    std::vector<Control*> hiddenHolders();
    // Every control, visible or not.
    std::vector<Control*> allControls();
    Control* find(std::string_view qualifiedName);

    void setPresenter(Presenter* presenter);
};

}  // namespace quorvel::toolkit
