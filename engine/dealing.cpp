// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "toolkit/soundnames.h"

#include "machine.h"
#include "tabledisplay.h"

namespace quorvel::engine {
namespace {

constexpr std::array<int, 5> kDealingLefts = {4200, 5640, 7080, 8520, 9960};

bool distinct(const Hand& hand) {
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (i != j && hand[i] == hand[j]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

GameStep Machine::deal() {
    // The advice is on or off for a whole deal: a change takes effect from the next.
    endAdvice();
    const bool advise = settings_.advice && advice_ != nullptr;
    if (advise) {
        try {
            advice_->prepare();
        } catch (...) {
            // Not ready at the deal's end, then: this deal goes without.
        }
    }
    pickLoseSound();
    pickGambleWinSound();
    pickTakeSound();
    state_.cardSound = toolkit::sounds::kCard;
    player_.setFileName(state_.cardSound);

    // One failure anywhere in the block runs it once more from the top; a second one
    // goes to the caller.
    bool failed = false;
    try {
        co_await dealBlock();
    } catch (const std::exception&) {
        failed = true;
    }
    if (failed) {
        co_await dealBlock();
    }
    if (advise) {
        adviseDeal();
    }
    // Said outright for readers that take the coroutine for a function missing its
    // return value.
    co_return;
}

GameStep Machine::dealBlock() {
    state_.gambleCount = 0;
    readSpeedStep();
    state_.result.reset();
    state_.gambleShowing = Showing::Nothing;
    form_.gamble.setVisible(false);
    for (int position = 0; position < 5; ++position) {
        state_.showing[static_cast<std::size_t>(position)] = Showing::Nothing;
        form_.card(position).setVisible(false);
    }
    for (int position = 0; position < 5; ++position) {
        toolkit::Image& card = form_.card(position);
        card.setTop(0);
        card.setLeft(kDealingLefts[static_cast<std::size_t>(position)]);
    }
    state_.winAmount = 0;
    form_.Wert_of_win.setCaption("0");
    showCredits(form_, state_.credits);
    form_.Signatur.setVisible(false);
    form_.GameOver.setVisible(false);
    form_.YOUWIN.setVisible(false);
    greyPaytable(form_);
    clearHolds();
    co_await flyInBacks();
    setCoinsEnabled(form_, false);
    state_.hand = {};
    drawFiveCards();
    for (int position = 0; position < 5; ++position) {
        showCardFace(position, state_.hand[static_cast<std::size_t>(position)]);
    }
    evaluateHand();
    state_.phase = Phase::Holding;
    form_.GIVE.setEnabled(true);
    for (int position = 0; position < 5; ++position) {
        form_.card(position).setEnabled(true);
    }
}

void Machine::drawFiveCards() {
    random_.reseed();
    do {
        for (CardCode& card : state_.hand) {
            card = random_.nextCard();
        }
    } while (!distinct(state_.hand));
}

}  // namespace quorvel::engine
