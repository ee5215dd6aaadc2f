// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine.h"
#include "saturating.h"
#include "tabledisplay.h"

namespace quorvel::engine {

std::int32_t Machine::abandonGame(const Snapshot& before) {
    // The money decides what the game still owes: a bet is settled when its win is
    // paid into the credits or its hand is lost, and only then.
    const std::int64_t gained = std::int64_t{state_.credits} - before.credits;
    const std::int32_t bet = state_.bet;
    std::int32_t refund = 0;
    bool paid = false;
    switch (before.phase) {
        case Phase::Idle:
            // A bet; its deal settles nothing, so whatever it took is open.
            refund = gained < 0 ? saturate(-gained) : 0;
            break;
        case Phase::Holding:
            // The draw settles a lost hand as it turns DRAW off; until then, or with a
            // win drawn, the bet is open.
            refund = state_.phase == Phase::Holding || state_.winAmount > 0 ? bet : 0;
            break;
        case Phase::Deciding:
        case Phase::Gambling:
            // A take or a fifth turn won pays; a turn lost leaves no win.
            paid = gained > 0;
            refund = !paid && state_.winAmount > 0 ? bet : 0;
            break;
    }

    state_.credits = saturatingAdd(state_.credits, refund);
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
    start(paid ? showWonEnding() : showLostEnding());
    return refund;
}

}  // namespace quorvel::engine
