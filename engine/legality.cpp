// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legality.h"

namespace quorvel::engine {

Allowed allowed(const TableState& state) {
    Allowed can;
    // While an action runs or its motions play, the table takes nothing: every
    // click acts on cards the player has seen.
    if (state.inMotion) {
        return can;
    }
    can.menu = true;
    switch (state.phase) {
        case Phase::Idle:
            can.bets.set();
            break;
        case Phase::Holding:
            can.holds.set();
            can.draw = true;
            break;
        case Phase::Deciding:
            can.takeWin = true;
            can.gamble = true;
            break;
        case Phase::Gambling:
            can.takeWin = true;
            // The fifth right guess collects by itself; a sixth is never played.
            can.gambleTurn = state.gambleCount < 5;
            break;
    }
    return can;
}

}  // namespace quorvel::engine
