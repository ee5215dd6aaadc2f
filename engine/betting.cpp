// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "machine.h"
#include "saturating.h"
#include "tabledisplay.h"

namespace quorvel::engine {

GameStep Machine::placeBetStep(int bet) {
    // Never refused for want of credits: the balance may go below zero. What the
    // credits gave (less than the bet only where they stop at their limit) stays
    // open until the game pays or loses it.
    const std::int32_t before = state_.credits;
    state_.credits = saturatingAdd(state_.credits, -bet);
    state_.openStake = saturate(std::int64_t{before} - state_.credits);
    state_.bet = bet;
    form_.Wert_of_bet.setCaption(std::to_string(bet));
    setCoinsEnabled(form_, false);
    scalePaytable(form_, bet);
    co_await deal();
    tellObserver([bet](GameObserver& observer) { observer.betPlaced(bet); });
}

void Machine::clearHolds() {
    for (int k = 0; k < 5; ++k) {
        form_.held1[static_cast<std::size_t>(k)].setVisible(false);
    }
    state_.held.reset();
}

}  // namespace quorvel::engine
