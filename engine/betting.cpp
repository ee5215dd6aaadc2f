// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "machine.h"
#include "saturating.h"

namespace quorvel::engine {
namespace {

constexpr toolkit::Colour kGreen = 0x00FF00;
constexpr toolkit::Colour kWhite = 0xFFFFFF;
constexpr toolkit::Colour kRed = 0x0000FF;
constexpr toolkit::Colour kPaytableGrey = 0x5B5B5B;

}  // namespace

void Machine::placeBet(int bet) {
    // Never refused: the coin buttons' enabled state alone decides whether a bet can
    // be placed, and the balance may go below zero.
    state_.credits = saturatingAdd(state_.credits, -bet);
    form_.Wert_of_bet.setCaption(std::to_string(bet));
    setCoinsEnabled(false);
    scalePaytable(bet);
    deal();
    tellObserver([bet](GameObserver& observer) { observer.betPlaced(bet); });
}

void Machine::scalePaytable(int bet) {
    for (Category category : kCategories) {
        valueLabel(category).setCaption(std::to_string(payout(category, bet)));
    }
}

void Machine::showCredits() {
    form_.Wert_cr.setCaption(std::to_string(state_.credits));
    const std::int32_t credits = state_.credits;
    form_.Wert_cr.setForeColor(credits > 0 ? kGreen : (credits == 0 ? kWhite : kRed));
}

void Machine::setCoinsEnabled(bool enabled) {
    for (int bet = kMinBet; bet <= kMaxBet; ++bet) {
        form_.coin(bet).setEnabled(enabled);
    }
}

void Machine::greyPaytable() {
    for (Category category : kCategories) {
        valueLabel(category).setForeColor(kPaytableGrey);
    }
}

void Machine::clearHand() {
    for (int k = 0; k < 5; ++k) {
        state_.hand[k] = 0;
    }
}

void Machine::clearHoldMarks() {
    for (int k = 0; k < 5; ++k) {
        state_.holdMark[k] = 0;
    }
}

void Machine::clearHeldFlags() {
    for (int k = 0; k < 5; ++k) {
        form_.held1[k].setVisible(false);
        state_.heldFlag[k] = 0;
    }
}

void Machine::clearHitFlags() {
    state_.hitFourOfAKind = false;
    state_.hitThreeOfAKind = false;
    state_.hitRoyalFlush = false;
    state_.hitStraightFlush = false;
    state_.hitFlush = false;
    state_.hitFullHouse = false;
    state_.hitStraight = false;
    state_.hitJacksOrBetter = false;
    state_.hitTwoPairs = 0;
}

}  // namespace quorvel::engine
