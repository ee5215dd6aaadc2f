// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "cardcode.h"
#include "paytable.h"

namespace quorvel::engine {

// Where the game stands between two of the player's actions.
enum class Phase {
    Idle,      // no game: the coins take the next bet
    Holding,   // five cards dealt: cards are held, DRAW draws
    Deciding,  // a winning hand drawn: take the win or gamble it
    Gambling,  // red or black for the win, which may still be taken
};

// What a card's place shows: nothing (before its first card, or hidden as a deal
// begins), the cover, or the face of its card.
enum class Showing { Nothing, Back, Face };

// Five cards by position, left to right; 0 where no card has been dealt.
using Hand = std::array<CardCode, 5>;
// The positions the draw keeps (bit k = position k).
using Holds = std::bitset<5>;
// The winning hand, if any.
using Result = std::optional<Category>;

// The machine's own state, carried from one of the player's actions to the next for
// the whole run. The table's controls show it; nothing here is read back from them.
struct TableState {
    Phase phase = Phase::Idle;
    // An action is under way: its rule runs, or waits for its motions to be shown.
    // Nothing else may be done until it has ended.
    bool inMotion = false;
    std::int32_t credits = 0;
    // The stake of the game on the table (the last game's once it is over).
    int bet = 0;
    // What the bet took from the credits while it is still open: taken, and neither
    // paid out with a win nor lost. What a game given up after a fault gives back.
    std::int32_t openStake = 0;
    // What the hand has won so far: the paytable's value, doubled by each right guess.
    std::int32_t winAmount = 0;
    Hand hand{};
    // The hand as dealt, before the draw replaced any card.
    Hand previousHand{};
    Holds held;
    Result result;
    // What each card's place shows. The draw puts its new codes into hand before
    // their backs have dropped in: a card is seen only while its face shows.
    std::array<Showing, 5> showing{};
    int gambleCount = 0;
    CardCode gambleCard = 0;
    Showing gambleShowing = Showing::Nothing;
    // The sounds a game plays, drawn afresh as each deal begins.
    std::string cardSound;
    std::string loseSound;
    std::string gambleWinSound;
    std::string takeSound;
    // Twips a motion moves each step: the game speed, taken as each deal, draw and
    // gamble begins.
    int speedStep = 0;
    // How far the deal's backs fall; a new card of the draw drops that far less a lift.
    int flyDistance = 0;

    bool operator==(const TableState&) const = default;
};

// Whether the code is among the first count cards of a hand.
inline bool isAmong(const Hand& cards, int count, CardCode code) {
    return std::find(cards.begin(), cards.begin() + count, code) != cards.begin() + count;
}

}  // namespace quorvel::engine
