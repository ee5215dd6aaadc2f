// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine.h"
#include "saturating.h"
#include "tabledisplay.h"

namespace quorvel::engine {

std::int32_t Machine::abandonGame() {
    // Only the stake still open goes back. A win already paid stays paid, and its
    // game ends as a won game does; a hand or gamble already lost stays lost.
    const std::int32_t refund = state_.openStake;
    const bool paid = refund == 0 && state_.winAmount > 0;

    state_.credits = saturatingAdd(state_.credits, refund);
    state_.openStake = 0;
    state_.phase = Phase::Idle;
    showCredits(form_, state_.credits);
    form_.GIVE.setEnabled(false);
    form_.Comm_Gamble.setEnabled(false);
    closeGamble();
    for (int k = 0; k < 5; ++k) {
        form_.card(k).setEnabled(false);
    }
    setCoinsEnabled(form_, true);
    // Settled before it is shown, as every ending is.
    if (refund > 0) {
        tellObserver([this, refund](GameObserver& observer) {
            observer.gameAbandoned(refund, state_.credits);
        });
    }
    endAdvice();
    // A game given up before its deal took the speed (the first bet failing at its
    // first write) has none yet for its banner, whose steps would divide by zero.
    if (state_.speedStep < 1) {
        readSpeedStep();
    }
    start(paid ? showWonEnding() : showLostEnding());
    return refund;
}

}  // namespace quorvel::engine
