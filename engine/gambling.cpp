// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <string>

#include "toolkit/soundnames.h"

#include "machine.h"
#include "saturating.h"

namespace quorvel::engine {
namespace {

constexpr toolkit::Colour kRedGambling = 0x0000FF;
constexpr toolkit::Colour kBlackGambling = 0x404040;

// The order in which a gamble turn looks for the flag that carries the win.
constexpr std::array<Category, 9> kGambleOrder = {
    Category::RoyalFlush, Category::StraightFlush, Category::FullHouse,
    Category::Straight,   Category::TwoPairs,      Category::FourOfAKind,
    Category::Flush,      Category::ThreeOfAKind,  Category::JacksOrBetter,
};

}  // namespace

void Machine::takeWin() {
    playSound(player_, state_.takeSound);
    state_.credits = saturatingAdd(state_.credits, state_.winAmount);
    // Paid is settled: the observer hears of it before the table shows it.
    tellObserver(
        [this](GameObserver& observer) { observer.gameEnded(state_.winAmount, state_.credits); });
    form_.Comm_Take.setEnabled(false);
    form_.Comm_Gamble.setEnabled(false);
    form_.Wert_of_win.setCaption(std::to_string(state_.winAmount));
    showCredits();
    setCoinsEnabled(true);
    showWonEnding();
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

void Machine::startGamble() {
    readSpeedStep();
    for (int k = 0; k < 5; ++k) {
        state_.heldFlag[k] = 0;  // the raised cards stay where they are
    }
    gambleGather();
    form_.Comm_Gamble.setEnabled(false);
    form_.gamble.setVisible(true);
    showCardBack(form_.gamble);
    form_.red.setEnabled(true);
    form_.Black.setEnabled(true);
    form_.red.setBackColor(kRedGambling);
    form_.Black.setBackColor(kBlackGambling);
}

void Machine::gambleTurn(GambleChoice choice) {
    state_.gambleCount = static_cast<std::int16_t>(state_.gambleCount + 1);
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
        for (Category category : kGambleOrder) {
            if (isHit(state_, category)) {
                toolkit::Label& label = valueLabel(category);
                const std::int32_t doubled =
                    saturate(2 * std::int64_t{captionNumber(label.Caption())});
                label.setCaption(std::to_string(doubled));
                state_.winAmount = captionNumber(label.Caption());
            }
        }
        tellObserver(
            [this](GameObserver& observer) { observer.gambleTurnPlayed(true, state_.winAmount); });
        showGambleFace(state_.gambleCard);
        if (state_.gambleCount >= 5 && state_.winAmount >= 1) {
            state_.credits = saturatingAdd(state_.credits, state_.winAmount);
            tellObserver([this](GameObserver& observer) {
                observer.gameEnded(state_.winAmount, state_.credits);
            });
            form_.Wert_of_win.setCaption(std::to_string(state_.winAmount));
            showCredits();
            closeGamble();
            setCoinsEnabled(true);
            showWonEnding();
            playSound(player_, state_.gambleWinSound);
        }
        return;
    }

    for (Category category : kGambleOrder) {
        if (isHit(state_, category)) {
            valueLabel(category).setCaption("0");
        }
    }
    state_.winAmount = 0;
    tellObserver([](GameObserver& observer) { observer.gambleTurnPlayed(false, 0); });
    tellObserver([this](GameObserver& observer) { observer.gameEnded(0, state_.credits); });
    closeGamble();
    setCoinsEnabled(true);
    showGambleFace(state_.gambleCard);
    showLostEnding();
    playSound(player_, state_.loseSound);
}

}  // namespace quorvel::engine
