// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1model.h"

#include "picturenames.h"

// The few words of the design a player reads are marked for the catalogues, which the
// Qt layer shows them from (context "Form1Model"); this layer has no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace quorvel::toolkit {
namespace {

constexpr Colour kBlue = 0xFF0000;
constexpr Colour kDarkBlue = 0xC00000;
constexpr Colour kGrey = 0x5B5B5B;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGreyButton = 0x808080;

const Font kArial12Bold{"Arial", 12, true};
const Font kArial18Bold{"Arial", 18, true};

constexpr int kCoinTop = 8280;
constexpr int kActionTop = 9480;
constexpr int kCardWidth = 1095;
constexpr int kCardHeight = 1455;

// Paytable name labels are all 375 high and use the default alignment of the Label constructor.
// Only the left edge, width, caption and colour change from row to row.
Label nameLabel(const char* name, int left, int top, int width, const char* caption,
                Colour colour) {
    return Label(name, {left, top, width, 375}, caption, colour, kArial12Bold);
}

// Value labels are right-aligned, so each column's figures share a right edge. In the first
// column, Wert_rf ends at 6240 + 855 = 7095 and Wert_fh at 6120 + 975 = 7095. In the second,
// Wert_4k ends at 11040 + 975 = 12015 and Wert_pr at 11280 + 735 = 12015.
Label valueLabel(const char* name, int left, int top, int width, const char* caption) {
    return Label(name, {left, top, width, 255}, caption, kGrey, kArial12Bold, Alignment::Right);
}

// Unlike nameLabel, the caller picks the font. The captions use 12 bold and the changing figures
// (credits, win, bet) use 18 bold.
Label display(const char* name, int left, int top, int width, const char* caption, Colour colour,
              const Font& font) {
    return Label(name, {left, top, width, 375}, caption, colour, font);
}

// Every coin button sits on the kCoinTop row at 1215 by 975 and gets only its pressed and disabled
// tiles here. The normal tile is set later, in the constructor body for coins 4 and 5. The tooltip
// is wrapped in QT_TRANSLATE_NOOP so the catalogue tool can find it, while this layer keeps the
// plain English text.
CommandButton coinButton(const char* name, int left, int digit) {
    CommandButton button(name, {left, kCoinTop, 1215, 975}, 0x000000);
    button.setToolTipText(QT_TRANSLATE_NOOP("Form1Model", "Deal cards!"));
    button.setDownPicture(
        PictureRef::resource(std::string(pictures::coinTile(digit, pictures::TileLook::Pressed))));
    button.setDisabledPicture(
        PictureRef::resource(std::string(pictures::coinTile(digit, pictures::TileLook::Disabled))));
    return button;
}

// An empty picture leaves the button with only its back colour, which is how red and Black are
// built. Every action button starts disabled whatever its picture.
CommandButton actionButton(const char* name, int left, int width, Colour backColor,
                           std::string_view picture, std::string_view disabledPicture) {
    CommandButton button(name, {left, kActionTop, width, 975}, backColor);
    if (!picture.empty()) {
        button.setPicture(PictureRef::resource(std::string(picture)));
        button.setDisabledPicture(PictureRef::resource(std::string(disabledPicture)));
    }
    button.setEnabled(false);
    return button;
}

Image cardImage(const char* name, int left, int top, bool enabled) {
    Image image(name, {left, top, kCardWidth, kCardHeight});
    image.setEnabled(enabled);
    return image;
}

// All five marks share the name "held1" and differ only by index 0..4, matching the hand
// positions. Each starts hidden under the HELD picture at top 4200.
Image heldMark(int index, int left) {
    Image mark("held1", {left, 4200, 1065, 225}, false, index);
    mark.setPicture(PictureRef::resource(std::string(pictures::kHeld)));
    mark.setVisible(false);
    return mark;
}

// Hidden holders keep a setting in their caption or state; the font and colour only matter if one
// is ever shown.
Label hiddenLabel(const char* name, Geometry geometry, const char* caption) {
    Label label(name, geometry, caption, 0x000000, Font{"Arial", 8.25, false});
    label.setVisible(false);
    return label;
}

}  // namespace

// Members are built in their header declaration order, which this list follows. Of the card
// images, only gamble starts enabled; Bild1 to Bild5 start disabled.
Form1Model::Form1Model()
    : Label_royalflush(nameLabel("Label_royalflush", 3360, 0, 2175, "ROYAL FLUSH", kBlue)),
      Wert_rf(valueLabel("Wert_rf", 6240, 0, 855, "250")),
      Label_straightflush(
          nameLabel("Label_straightflush", 3360, 240, 2655, "STRAIGHT FLUSH", kDarkBlue)),
      wert_sf(valueLabel("wert_sf", 6240, 240, 855, "50")),
      Label_fullhouse(nameLabel("Label_fullhouse", 3360, 480, 2055, "FULL HOUSE", kBlue)),
      Wert_fh(valueLabel("Wert_fh", 6120, 480, 975, "8")),
      Label_straight(nameLabel("Label_straight", 3360, 720, 1575, "STRAIGHT", kDarkBlue)),
      Wert_st(valueLabel("Wert_st", 6120, 720, 975, "4")),
      Label_twopairs(nameLabel("Label_twopairs", 3360, 960, 2535, "TWO PAIRS", kBlue)),
      Wert_tp(valueLabel("Wert_tp", 6120, 960, 975, "2")),
      Label_4ofakind(nameLabel("Label_4ofakind", 8400, 0, 2415, "4 OF A KIND", kDarkBlue)),
      Wert_4k(valueLabel("Wert_4k", 11040, 0, 975, "25")),
      Label_flush(nameLabel("Label_flush", 8400, 240, 2775, "FLUSH", kBlue)),
      Wert_fl(valueLabel("Wert_fl", 11040, 240, 975, "5")),
      Label_3ofakind(nameLabel("Label_3ofakind", 8400, 480, 3015, "3 OF A KIND", kDarkBlue)),
      Wert_3k(valueLabel("Wert_3k", 11040, 480, 975, "3")),
      Label_prjorbetter(nameLabel("Label_prjorbetter", 8400, 720, 2775, "PR J OR BETTER", kBlue)),
      Wert_pr(valueLabel("Wert_pr", 11280, 720, 735, "1")),
      Label_credits(display("Label_credits", 4320, 7800, 1215, "CREDITS", kDarkBlue, kArial12Bold)),
      Wert_cr(display("Wert_cr", 5640, 7680, 1695, "0", kWhite, kArial18Bold)),
      Label_win(display("Label_win", 7200, 7800, 855, "WIN", kDarkBlue, kArial12Bold)),
      Wert_of_win(display("Wert_of_win", 7920, 7680, 1695, "0", kWhite, kArial18Bold)),
      Label_bet(display("Label_bet", 9840, 7800, 735, "BET", kDarkBlue, kArial12Bold)),
      Wert_of_bet(display("Wert_of_bet", 10560, 7680, 1215, "0", kWhite, kArial18Bold)),
      YOUWIN("YOUWIN", {5880, 2160, 3735, 1215}, "YOU WIN!", 0x00FF00, Font{"Impact", 48, true}),
      GameOver("GameOver", {4320, 2760, 6735, 1695}, "GAME OVER", 0x0000FF,
               Font{"Arial Black", 48, true}),
      Signatur("Signatur", {5400, 10560, 4455, 255},
               QT_TRANSLATE_NOOP("Form1Model", "Quorvel draw poker - play credits only"), 0x00FFFF,
               Font{"Courier New", 8.25, true}),
      Bild1(cardImage("Bild1", 4200, 5640, false)),
      Bild2(cardImage("Bild2", 5640, 5640, false)),
      Bild3(cardImage("Bild3", 7080, 5640, false)),
      Bild4(cardImage("Bild4", 11280, 6600, false)),
      Bild5(cardImage("Bild5", 9960, 5520, false)),
      gamble(cardImage("gamble", 9600, 5400, true)),
      held1{heldMark(0, 4200), heldMark(1, 5640), heldMark(2, 7080), heldMark(3, 8520),
            heldMark(4, 9840)},
      Image2("Image2", {0, 0, 15375, 10815}, true),
      coin1(coinButton("coin1", 9600, 1)),
      coin2(coinButton("coin2", 8280, 2)),
      coin3(coinButton("coin3", 6960, 3)),
      coin4(coinButton("coin4", 5640, 4)),
      coin5(coinButton("coin5", 4320, 5)),
      GIVE(actionButton("GIVE", 4320, 1215, kGreyButton, pictures::kDraw, pictures::kDrawDisabled)),
      red(actionButton("red", 6240, 615, kRedIdle, {}, {})),
      Comm_Gamble(actionButton("Comm_Gamble", 6960, 1215, kGreyButton, pictures::kChance,
                               pictures::kChanceDisabled)),
      Black(actionButton("Black", 8280, 615, kBlackIdle, {}, {})),
      Comm_Take(actionButton("Comm_Take", 9600, 1215, kGreyButton, pictures::kTakeWin,
                             pictures::kTakeWinDisabled)),
      SoundCO("SoundCO", {480, 1560, 855, 375}, 0x000000),
      gamespeed(hiddenLabel("gamespeed", {1920, 1680, 975, 255}, "50")),
      Label1(hiddenLabel("Label1", {360, 1680, 15, 255}, "Label1")) {
    // Coins 1 to 3 get their normal tiles when the window loads; 4 and 5 come with the design.
    coin4.setPicture(PictureRef::resource(std::string(pictures::coinTile(4))));
    coin5.setPicture(PictureRef::resource(std::string(pictures::coinTile(5))));
    // The win banner starts hidden; the GAME OVER banner is left as the Label constructor made it.
    YOUWIN.setVisible(false);
    // Only red gets a tooltip; Black keeps none.
    red.setToolTipText(QT_TRANSLATE_NOOP("Form1Model", "Gamble!"));
    // The caption is fixed design text. The sound setting lives in this hidden button's enabled
    // state, not its caption.
    SoundCO.setCaption("Command1");
    SoundCO.setVisible(false);
}

// The bet maps to index bet - 1, so bet 1 picks coin1 and bet 5 picks coin5. For bet 0, the index
// -1 turns into a huge size_t, and at() throws std::out_of_range instead of reading past the
// array.
CommandButton& Form1Model::coin(int bet) {
    std::array<CommandButton*, 5> coins = {&coin1, &coin2, &coin3, &coin4, &coin5};
    return *coins.at(static_cast<std::size_t>(bet - 1));
}

// Position is used directly as the index, 0..4. Any other value makes at() throw.
Image& Form1Model::card(int position) {
    std::array<Image*, 5> cards = {&Bild1, &Bild2, &Bild3, &Bild4, &Bild5};
    return *cards.at(static_cast<std::size_t>(position));
}

// The const overloads reuse the non-const lookup and hand back a const reference, so no caller can
// modify through them.
const CommandButton& Form1Model::coin(int bet) const {
    return const_cast<Form1Model*>(this)->coin(bet);
}

const Image& Form1Model::card(int position) const {
    return const_cast<Form1Model*>(this)->card(position);
}

// Holds the 39 pictures and labels, front first. Image2 comes last because it is the 15375 by
// 10815 background at the origin. Buttons and hidden holders are not in this list.
std::vector<Control*> Form1Model::stackingOrder() {
    return {&Label_credits,
            &YOUWIN,
            &Bild5,
            &gamble,
            &Bild4,
            &Bild3,
            &Bild2,
            &Signatur,
            &GameOver,
            &Wert_cr,
            &Wert_pr,
            &Wert_3k,
            &Wert_fl,
            &Wert_4k,
            &Wert_of_bet,
            &Label_bet,
            &Wert_of_win,
            &Label_win,
            &Label_prjorbetter,
            &Label_3ofakind,
            &Label_flush,
            &Label_4ofakind,
            &held1[0],
            &held1[1],
            &held1[2],
            &held1[3],
            &held1[4],
            &Bild1,
            &Label_twopairs,
            &Label_straight,
            &Label_fullhouse,
            &Label_royalflush,
            &Label_straightflush,
            &Wert_rf,
            &wert_sf,
            &Wert_fh,
            &Wert_st,
            &Wert_tp,
            &Image2};
}

// Coin buttons are listed from coin5 down to coin1, followed by the five action buttons.
std::vector<CommandButton*> Form1Model::buttons() {
    return {&coin5, &coin4, &coin3, &coin2, &coin1, &GIVE, &red, &Comm_Gamble, &Black, &Comm_Take};
}

std::vector<Control*> Form1Model::hiddenHolders() {
    return {&SoundCO, &gamespeed, &Label1};
}

// Concatenates stacking order, buttons and hidden holders, giving each of the 52 controls exactly
// once. The vector is rebuilt on every call.
std::vector<Control*> Form1Model::allControls() {
    std::vector<Control*> all = stackingOrder();
    for (CommandButton* button : buttons()) {
        all.push_back(button);
    }
    for (Control* holder : hiddenHolders()) {
        all.push_back(holder);
    }
    return all;
}

// Scans allControls in order and returns the first control whose qualified name matches, or
// nullptr if none does.
Control* Form1Model::find(std::string_view qualifiedName) {
    for (Control* control : allControls()) {
        if (control->qualifiedName() == qualifiedName) {
            return control;
        }
    }
    return nullptr;
}

// Gives the same presenter to every control, hidden holders included; a null presenter is passed
// on as is.
void Form1Model::setPresenter(Presenter* presenter) {
    for (Control* control : allControls()) {
        control->setPresenter(presenter);
    }
}

}  // namespace quorvel::toolkit
