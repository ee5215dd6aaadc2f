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
    // The lit value shows the win: the paytable's figure at this game's bet.
    valueLabel(form_, *category).setForeColor(0xFFFFFF);
    state_.winAmount = payout(*category, state_.bet);
    playSound(player_, toolkit::sounds::kWinner);
    state_.result = category;
}

}  // namespace quorvel::engine
