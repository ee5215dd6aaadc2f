// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine.h"
#include "motions.h"
#include "tabledisplay.h"

namespace quorvel::engine {
namespace {

constexpr int kHoldLift = 500;

}  // namespace

void Machine::toggleHold(int position) {
    if (!allowed(state_).hold(position)) {
        return;
    }
    toolkit::Image& card = form_.card(position);
    const auto k = static_cast<std::size_t>(position);
    // The card rises from wherever it rests, or drops back there.
    if (!state_.held[k]) {
        card.setTop(card.Top() - kHoldLift);
        state_.held[k] = true;
    } else {
        card.setTop(card.Top() + kHoldLift);
        state_.held[k] = false;
    }
    // A press of DRAW held back is forgotten: the line names the best hold again.
    if (dealAdvice_ && dealAdvice_->holdsChanged()) {
        form_.Signatur.setCaption(bestLine());
    }
    tellObserver([position, held = static_cast<bool>(state_.held[k])](GameObserver& observer) {
        observer.holdToggled(position, held);
    });
}

GameStep Machine::drawStep() {
    if (dealAdvice_ && dealAdvice_->heldBack()) {
        const bool corrected = !dealAdvice_->costs(static_cast<unsigned>(state_.held.to_ulong()));
        tellObserver([corrected](GameObserver& observer) { observer.holdAdvised(corrected); });
    }
    endAdvice();
    readSpeedStep();
    state_.result.reset();
    greyPaytable(form_);
    state_.previousHand = state_.hand;

    auto replaced = [this](int k) { return !state_.held[static_cast<std::size_t>(k)]; };
    for (int k = 0; k < 5; ++k) {
        if (!replaced(k)) {
            continue;
        }
        toolkit::Image& card = form_.card(k);
        showCardBack(card);
        co_await play(motion::slideOut(card, state_.speedStep));
        random_.reseed();
        CardCode code = 0;
        do {
            code = random_.nextCard();
        } while (isAmong(state_.previousHand, 5, code) || isAmong(state_.hand, k, code));
        state_.hand[static_cast<std::size_t>(k)] = code;
    }
    for (int k = 0; k < 5; ++k) {
        if (replaced(k)) {
            co_await play(motion::dropIn(form_.card(k), state_.flyDistance, state_.speedStep));
        }
    }
    for (int k = 0; k < 5; ++k) {
        showCardFace(k, state_.hand[static_cast<std::size_t>(k)]);
    }

    state_.winAmount = 0;
    evaluateHand();

    // With DRAW off the hand is final, and a lost one settled: the observer hears of it
    // at once, so that a fault in what follows cannot keep the news from it.
    const bool lost = state_.winAmount < 1;
    state_.phase = lost ? Phase::Idle : Phase::Deciding;
    if (lost) {
        state_.openStake = 0;
    }
    form_.GIVE.setEnabled(false);
    tellObserver([this](GameObserver& observer) {
        observer.handDrawn(state_.previousHand, static_cast<unsigned>(state_.held.to_ulong()),
                           state_.result, state_.winAmount);
    });
    if (lost) {
        tellObserver([this](GameObserver& observer) { observer.gameEnded(0, state_.credits); });
    }
    setCoinsEnabled(form_, true);
    for (int k = 0; k < 5; ++k) {
        form_.card(k).setEnabled(false);
    }
    if (lost) {
        co_await showLostEnding();
        co_return;
    }
    setCoinsEnabled(form_, false);
    form_.Comm_Gamble.setEnabled(true);
    form_.Comm_Take.setEnabled(true);
}

}  // namespace quorvel::engine
