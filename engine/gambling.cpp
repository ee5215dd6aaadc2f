// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "toolkit/soundnames.h"

#include "machine.h"
#include "motions.h"
#include "saturating.h"
#include "tabledisplay.h"

namespace quorvel::engine {
namespace {

constexpr toolkit::Colour kRedGambling = 0x0000FF;
constexpr toolkit::Colour kBlackGambling = 0x404040;

}  // namespace

GameStep Machine::takeWinStep() {
    playSound(player_, state_.takeSound);
    state_.credits = saturatingAdd(state_.credits, state_.winAmount);
    state_.openStake = 0;
    state_.phase = Phase::Idle;
    // Paid is settled: the observer hears of it before the table shows it.
    tellObserver(
        [this](GameObserver& observer) { observer.gameEnded(state_.winAmount, state_.credits); });
    form_.Comm_Take.setEnabled(false);
    form_.Comm_Gamble.setEnabled(false);
    form_.Wert_of_win.setCaption(std::to_string(state_.winAmount));
    showCredits(form_, state_.credits);
    setCoinsEnabled(form_, true);
    co_await showWonEnding();
    restRedAndBlack();
}

void Machine::closeGamble() {
    form_.Comm_Take.setEnabled(false);
    restRedAndBlack();
}

void Machine::restRedAndBlack() {
    form_.red.setEnabled(false);
    form_.Black.setEnabled(false);
    form_.Black.setBackColor(toolkit::Form1Model::kBlackIdle);
    form_.red.setBackColor(toolkit::Form1Model::kRedIdle);
}

GameStep Machine::startGambleStep() {
    readSpeedStep();
    // Nothing is held any more; the raised cards stay where they are.
    state_.held.reset();
    co_await play(motion::gather(form_, state_.speedStep));
    form_.Comm_Gamble.setEnabled(false);
    form_.gamble.setVisible(true);
    showCardBack(form_.gamble);
    state_.phase = Phase::Gambling;
    form_.red.setEnabled(true);
    form_.Black.setEnabled(true);
    form_.red.setBackColor(kRedGambling);
    form_.Black.setBackColor(kBlackGambling);
    tellObserver([](GameObserver& observer) { observer.gambleStarted(); });
}

GameStep Machine::gambleTurnStep(GambleChoice choice) {
    ++state_.gambleCount;
    do {
        // Each try reseeds; the generator mixes the clock in, so a retry within the
        // same clock tick still gives a fresh card.
        random_.reseed();
        state_.gambleCard = random_.nextCard();
    } while (isAmong(state_.previousHand, 5, state_.gambleCard) ||
             isAmong(state_.hand, 5, state_.gambleCard));

    const bool red = isRed(state_.gambleCard);
    const bool won = choice == GambleChoice::Red ? red : !red;

    if (won) {
        playSound(player_, toolkit::sounds::kRightGuess);
        // The lit paytable value carries the win as it doubles.
        if (state_.result) {
            state_.winAmount = saturate(2 * std::int64_t{state_.winAmount});
            valueLabel(form_, *state_.result).setCaption(std::to_string(state_.winAmount));
        }
        tellObserver(
            [this](GameObserver& observer) { observer.gambleTurnPlayed(true, state_.winAmount); });
        showGambleFace(state_.gambleCard);
        if (state_.gambleCount >= 5 && state_.winAmount >= 1) {
            state_.credits = saturatingAdd(state_.credits, state_.winAmount);
            state_.openStake = 0;
            state_.phase = Phase::Idle;
            tellObserver([this](GameObserver& observer) {
                observer.gameEnded(state_.winAmount, state_.credits);
            });
            form_.Wert_of_win.setCaption(std::to_string(state_.winAmount));
            showCredits(form_, state_.credits);
            closeGamble();
            setCoinsEnabled(form_, true);
            co_await showWonEnding();
            playSound(player_, state_.gambleWinSound);
        }
        co_return;
    }

    // The win is gone before its value shows 0, so that the two agree for whoever
    // reads them; the stake stays open until the loss has shown.
    state_.winAmount = 0;
    if (state_.result) {
        valueLabel(form_, *state_.result).setCaption("0");
    }
    state_.openStake = 0;
    state_.phase = Phase::Idle;
    tellObserver([](GameObserver& observer) { observer.gambleTurnPlayed(false, 0); });
    tellObserver([this](GameObserver& observer) { observer.gameEnded(0, state_.credits); });
    closeGamble();
    setCoinsEnabled(form_, true);
    showGambleFace(state_.gambleCard);
    co_await showLostEnding();
    playSound(player_, state_.loseSound);
}

}  // namespace quorvel::engine
