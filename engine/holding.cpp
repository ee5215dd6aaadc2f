// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handevaluator.h"
#include "machine.h"

namespace quorvel::engine {
namespace {

constexpr int kHoldLift = 500;

}  // namespace

void Machine::toggleHold(int position) {
    toolkit::Image& card = form_.card(position);
    auto& held = state_.heldFlag[static_cast<std::size_t>(position)];
    auto& mark = state_.holdMark[static_cast<std::size_t>(position)];
    if (held == 0) {
        card.setTop(card.Top() - kHoldLift);
        held = -1;
        mark = 1;
    } else if (held == -1) {
        card.setTop(card.Top() + kHoldLift);
        held = 0;
        mark = 0;
    }
}

void Machine::draw() {
    readSpeedStep();
    clearHitFlags();
    greyPaytable();
    for (int k = 0; k < 5; ++k) {
        state_.previousHand[k] = state_.hand[k];
    }

    auto replaced = [this](int k) { return state_.holdMark[static_cast<std::size_t>(k)] == 0; };
    for (int k = 0; k < 5; ++k) {
        if (!replaced(k)) {
            continue;
        }
        toolkit::Image& card = form_.card(k);
        showCardBack(card);
        slideOut(card);
        random_.reseed();
        CardCode code = 0;
        do {
            code = random_.nextCard();
        } while (isAmong(state_.previousHand, 5, code) || isAmong(state_.hand, k, code));
        state_.hand[k] = code;
    }
    for (int k = 0; k < 5; ++k) {
        if (replaced(k)) {
            dropNewCard(form_.card(k));
        }
    }
    for (int k = 0; k < 5; ++k) {
        showCardFace(k, state_.hand[k]);
    }

    clearRankSuitGrid(state_);
    clearCardSuitRank(state_);
    buildRankSuitGrid(state_);
    buildCardSuitRank(state_);
    state_.winAmount = 0;
    evaluateHand();

    form_.GIVE.setEnabled(false);
    // With DRAW off the hand is final, and a lost one settled: the observer hears of it
    // at once, so that a fault in what follows cannot keep the news from it.
    tellObserver([this](GameObserver& observer) {
        std::array<CardCode, 5> dealt{};
        unsigned held = 0;
        for (int k = 0; k < 5; ++k) {
            dealt[static_cast<std::size_t>(k)] = state_.previousHand[k];
            held |= state_.holdMark[k] == 1 ? 1u << k : 0u;
        }
        observer.handDrawn(dealt, held, hitCategory(state_), state_.winAmount);
    });
    const bool lost = state_.winAmount < 1;
    if (lost) {
        tellObserver([this](GameObserver& observer) { observer.gameEnded(0, state_.credits); });
    }
    setCoinsEnabled(true);
    for (int k = 0; k < 5; ++k) {
        form_.card(k).setEnabled(false);
    }
    if (lost) {
        showLostEnding();
        return;
    }
    setCoinsEnabled(false);
    form_.Comm_Gamble.setEnabled(true);
    form_.Comm_Take.setEnabled(true);
}

}  // namespace quorvel::engine
