// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bitset>

#include "tablestate.h"

namespace quorvel::engine {

// What the player may do at a moment of the game. Every action of the machine
// refuses what this excludes, whoever asks (a click, a key, a screen reader, a
// test), and the table's buttons and cards are enabled exactly as it says once an
// action has ended.
struct Allowed {
    // Bit b - 1: bet b coins and deal.
    std::bitset<5> bets;
    // Bit k: hold or let go the card at position k.
    std::bitset<5> holds;
    bool draw = false;
    bool takeWin = false;
    // CHANCE: stake the win on red or black.
    bool gamble = false;
    // A guess, red or black.
    bool gambleTurn = false;
    // A command of the table's menu: open its window, or quit.
    bool menu = false;

    bool bet(int coins) const { return coins >= 1 && coins <= 5 && bets.test(coins - 1); }
    bool hold(int position) const {
        return position >= 0 && position <= 4 && holds.test(static_cast<std::size_t>(position));
    }

    bool operator==(const Allowed&) const = default;
};

// Read from the phase and the state alone, never from a control.
Allowed allowed(const TableState& state);

}  // namespace quorvel::engine
