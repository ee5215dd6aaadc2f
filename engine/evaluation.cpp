// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handevaluator.h"
#include "toolkit/soundnames.h"

#include "machine.h"
#include "tabledisplay.h"

namespace quorvel::engine {

void Machine::evaluateHand() {
    const Result category = classifyHand(state_.hand);
    if (!category) {
        return;
    }
    // The state first: whoever hears of the lit value reads the win it shows.
    state_.result = category;
    state_.winAmount = payout(*category, state_.bet);
    // The lit value shows the win: the paytable's figure at this game's bet.
    valueLabel(form_, *category).setForeColor(0xFFFFFF);
    playSound(player_, toolkit::sounds::kWinner);
}

}  // namespace quorvel::engine
