// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/components.h"
#include "toolkit/form1model.h"

#include "gameobserver.h"
#include "paytable.h"
#include "random.h"
#include "settings.h"
#include "tablestate.h"

namespace quorvel::engine {

enum class GambleChoice { Red, Black };

// Where the game stood as a handler began: what a handler that fails is measured
// against.
struct Snapshot {
    Phase phase = Phase::Idle;
    std::int32_t credits = 0;
};

// The game as the table window plays it. It keeps its own state (phase, settings,
// hand, holds, result, win and bet) and shows it on the window's controls, which
// report each change to whatever presents them; it never reads its state back from
// them. The window's event handlers call the player's actions here.
class Machine {
public:
    Machine(toolkit::Form1Model& form, toolkit::MediaPlayer& player,
            toolkit::PictureLoader& pictures, Random& random);

    // At most one observer; nullptr for none. Whatever it throws stays with it: the
    // game goes on as if nobody watched.
    void setObserver(GameObserver* observer) { observer_ = observer; }

    // What the windows read. The phase is set by the rules as they change it, so it
    // reads right inside a handler too.
    Phase phase() const { return state_.phase; }
    Snapshot snapshot() const { return {state_.phase, state_.credits}; }
    const TableState& state() const { return state_; }
    const Settings& settings() const { return settings_; }

    // The one door for the player's choices. The background picture is loaded when
    // its file changes, or always when asked (a picture assigned anew may have changed
    // on disk). One that cannot be loaded is a toolkit::PictureError for the caller,
    // and then nothing changes.
    enum class PictureLoad { WhenChanged, Always };
    void setSettings(const Settings& settings, PictureLoad load = PictureLoad::WhenChanged);

    // What the player does. A coin bets 1..5 and deals; a card (0..4) is held or let
    // go; DRAW draws; the win is taken, or gambled a turn at a time.
    void placeBet(int bet);
    void toggleHold(int position);
    void draw();
    void takeWin();
    void startGamble();
    void gambleTurn(GambleChoice choice);

    // A handler that began at before failed and the game cannot go on: it ends as
    // every game ends, and only a stake it left open (taken, neither paid nor lost)
    // goes back into the credits. Returns what went back.
    std::int32_t abandonGame(const Snapshot& before);

private:
    friend class MachineProbe;  // tests: a hand dealt to order, the rules' single steps

    // The deal: the second half of every bet.
    void deal();
    void drawFiveCards();

    // Card pictures, each loaded anew. A picture the resources lack is a
    // toolkit::PictureError that reaches the caller.
    void showCardFace(int position, int code);
    void showGambleFace(int code);
    void showCardBack(toolkit::Image& image);

    // Motions and banners: counted steps of speedStep twips, each shown as written.
    void flyInBacks();
    // The draw's two motions: a card given up slides out below, its new card drops in.
    void slideOut(toolkit::Image& card);
    void dropNewCard(toolkit::Image& card);
    void gambleGather();
    // A banner drops from above the window; YOU WIN! is shown before it is placed.
    enum class BannerStart { AsItIs, Shown };
    void dropBanner(toolkit::Label& banner, BannerStart start);
    void showGameOverBanner();
    void showYouWinBanner();
    // How a game's ending leaves the banners: YOU WIN! or GAME OVER, and the signature.
    void showWonEnding();
    void showLostEnding();
    // The end of a gamble, won or lost: Comm_Take off and red and Black at rest.
    void closeGamble();
    // red and Black between gambles: off, in their idle colours.
    void restRedAndBlack();

    // Lights and pays the first winning category of the hand.
    void evaluateHand();
    // The start of a game and of a draw: no card held, no HELD mark shown.
    void clearHolds();

    // Sounds, each played only with the sound on.
    void playSound(toolkit::MediaPlayer& player, std::string_view name);
    void pickTakeSound();
    void pickLoseSound();
    void pickGambleWinSound();

    // speedStep := the game speed, never below one twip.
    void readSpeedStep();
    // The window's hidden holders show the settings for the windows that read them.
    void showSettings(const Settings* previous);

    // The one way the observer is called. An observer only watches (meters, a
    // strategy analyser on a thread of its own), so its failure must never stop a
    // game half-way: a win unpaid, a finished deal voided.
    template <typename Call>
    void tellObserver(Call call) noexcept {
        if (observer_ == nullptr) {
            return;
        }
        try {
            call(*observer_);
        } catch (...) {
            // Its own affair; the game owes it nothing.
        }
    }

    toolkit::Form1Model& form_;
    toolkit::MediaPlayer& player_;
    toolkit::PictureLoader& pictures_;
    Random& random_;
    GameObserver* observer_ = nullptr;
    Settings settings_;
    TableState state_;
};

}  // namespace quorvel::engine
