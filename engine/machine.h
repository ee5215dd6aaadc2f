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
#include "tablestate.h"

namespace quorvel::engine {

enum class GambleChoice { Red, Black };

// Where the game stands between two of the player's actions.
enum class Phase {
    Idle,      // no game: the coins take the next bet
    Holding,   // five cards dealt: cards are held, DRAW draws
    Deciding,  // a winning hand drawn: take the win or gamble it
    Gambling,  // red or black for the win, which may still be taken
};

// Where the game stood as a handler began: what a handler that fails is measured
// against.
struct Snapshot {
    Phase phase = Phase::Idle;
    std::int32_t credits = 0;
};

// The game as the table window plays it: the table state, and every rule that acts
// on it and on the window's controls. The window's event handlers call in here; the
// controls report each change to whatever presents them.
class Machine {
public:
    Machine(toolkit::Form1Model& form, toolkit::MediaPlayer& player,
            toolkit::PictureLoader& pictures, Random& random);

    // At most one observer; nullptr for none. Whatever it throws stays with it: the
    // game goes on as if nobody watched.
    void setObserver(GameObserver* observer) { observer_ = observer; }

    // Derived from the controls the rules enable, so it is meant to be read between
    // two handlers: inside one, before it enables its buttons, it still reads Idle.
    Phase phase() const;
    // Read between two handlers, like the phase.
    Snapshot snapshot() const { return {phase(), state_.credits}; }

    TableState& state() { return state_; }
    const TableState& state() const { return state_; }
    toolkit::Form1Model& form() { return form_; }

    // Betting and the table's small operations.
    void placeBet(int bet);
    void scalePaytable(int bet);
    void showCredits();
    void setCoinsEnabled(bool enabled);
    void greyPaytable();
    void clearHand();
    void clearHoldMarks();
    void clearHeldFlags();
    void clearHitFlags();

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
    void showGameOverBanner();
    void showYouWinBanner();

    // Holding and drawing.
    void toggleHold(int position);
    void draw();

    // Taking the win and the red-or-black gamble.
    void takeWin();
    void startGamble();
    void gambleTurn(GambleChoice choice);
    void gambleGather();

    // A handler that began at before failed and the game cannot go on: it ends as
    // every game ends, and only a stake it left open (taken, neither paid nor lost)
    // goes back into the credits. Returns what went back.
    std::int32_t abandonGame(const Snapshot& before);

    // Hand evaluation: lights and pays the first winning category of the hand.
    void evaluateHand();
    // The full calling sequence on the final five cards: the grid, the position
    // tables, then the evaluation.
    void evaluateFinalHand();

    // Sounds.
    void playSound(toolkit::MediaPlayer& player, std::string_view name);
    void pickTakeSound();
    void pickLoseSound();
    void pickGambleWinSound();

    // speedStep := the game speed held by the hidden gamespeed label.
    void readSpeedStep();

    // The value label that shows a category's payout, and with it the current win.
    toolkit::Label& valueLabel(Category category);

private:
    // The draw's two motions: a card given up slides out below, its new card drops in.
    void slideOut(toolkit::Image& card);
    void dropNewCard(toolkit::Image& card);
    // A banner drops from above the window; YOU WIN! is shown before it is placed.
    enum class BannerStart { AsItIs, Shown };
    void dropBanner(toolkit::Label& banner, BannerStart start);
    // How a game's ending leaves the banners: YOU WIN! or GAME OVER, and the signature.
    void showWonEnding();
    void showLostEnding();
    // The end of a gamble, won or lost: Comm_Take off and red and Black at rest.
    void closeGamble();
    // red and Black between gambles: off, in their idle colours.
    void restRedAndBlack();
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
    TableState state_;
};

// A label's caption read as a 32-bit number: the leading decimal digits with an
// optional minus, 0 when there are none, saturated at the 32-bit limits.
std::int32_t captionNumber(std::string_view caption);

}  // namespace quorvel::engine
