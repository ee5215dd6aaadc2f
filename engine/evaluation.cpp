// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handevaluator.h"
#include "toolkit/soundnames.h"

#include "machine.h"
#include "saturating.h"

namespace quorvel::engine {

void Machine::evaluateHand() {
    const std::optional<Category> category = findCategory(state_);
    if (!category) {
        return;
    }
    toolkit::Label& label = valueLabel(*category);
    label.setForeColor(0xFFFFFF);
    // The win is the figure the player sees in the paytable, whatever wrote it there.
    state_.winAmount = captionNumber(label.Caption());
    playSound(player_, toolkit::sounds::kWinner);
    setHit(state_, *category);
}

void Machine::evaluateFinalHand() {
    clearRankSuitGrid(state_);
    clearCardSuitRank(state_);
    buildRankSuitGrid(state_);
    buildCardSuitRank(state_);
    evaluateHand();
}

}  // namespace quorvel::engine
