#include <array>
#include <string>

#include "machine.h"
#include "motion.h"
#include "saturating.h"

namespace quorvel::engine {
namespace {

constexpr toolkit::Colour kRedIdle = 0xC0C0FF;
constexpr toolkit::Colour kRedGambling = 0x0000FF;
constexpr toolkit::Colour kBlackIdle = 0x808080;
constexpr toolkit::Colour kBlackGambling = 0x404040;
constexpr int kGatherTop = 5140;

// The order in which a gamble turn looks for the flag that carries the win.
constexpr std::array<Category, 9> kGambleOrder = {
    Category::RoyalFlush, Category::StraightFlush, Category::FullHouse,
    Category::Straight,   Category::TwoPairs,      Category::FourOfAKind,
    Category::Flush,      Category::ThreeOfAKind,  Category::JacksOrBetter,
};

// One coordinate of the gather: from a fixed start over a distance, up/left (-1) or
// down/right (+1).
struct Leg {
    toolkit::Property coordinate;
    int start;
    int direction;
    int distance;
};

// The end of a gamble, won or lost: its buttons close and take their idle colours.
void closeGamble(toolkit::Form1Model& form) {
    form.Comm_Take.setEnabled(false);
    form.red.setEnabled(false);
    form.Black.setEnabled(false);
    form.Black.setBackColor(kBlackIdle);
    form.red.setBackColor(kRedIdle);
}

bool onTable(const std::array<CardCode, 6>& cells, CardCode code) {
    for (int i = 0; i < 5; ++i) {
        if (cells[static_cast<std::size_t>(i)] == code) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Machine::takeWin() {
    playSound(player_, state_.takeSound);
    state_.credits = saturatingAdd(state_.credits, state_.winAmount);
    form_.Comm_Take.setEnabled(false);
    form_.Comm_Gamble.setEnabled(false);
    form_.Wert_of_win.setCaption(std::to_string(state_.winAmount));
    showCredits();
    setCoinsEnabled(true);
    showYouWinBanner();
    form_.Signatur.setVisible(true);
    form_.red.setEnabled(false);
    form_.Black.setEnabled(false);
    form_.Black.setBackColor(kBlackIdle);
    form_.red.setBackColor(kRedIdle);
    if (observer_ != nullptr) {
        observer_->gameEnded(state_.winAmount, state_.credits);
    }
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

void Machine::gambleGather() {
    using toolkit::Property;
    const int step = state_.speedStep;

    // Bild1 moves up and left in one loop, both coordinates in each step.
    const int n = stepCount(500, step);
    for (int i = 1; i <= n; ++i) {
        form_.Bild1.setTop(kGatherTop - i * step);
        form_.Bild1.setLeft(4200 - i * step);
    }

    // The others move their Top, then their Left, each by the motion rule. Every Top
    // starts from 5140 although the cards rest at 4500: the first step jumps.
    const std::array<std::array<Leg, 2>, 4> legs = {{
        {{{Property::Top, kGatherTop, -1, 310}, {Property::Left, 5640, -1, 1700}}},
        {{{Property::Top, kGatherTop, -1, 120}, {Property::Left, 7080, -1, 2900}}},
        {{{Property::Top, kGatherTop, +1, 70}, {Property::Left, 8520, -1, 4100}}},
        {{{Property::Top, kGatherTop, +1, 270}, {Property::Left, 9960, -1, 5300}}},
    }};
    for (std::size_t c = 0; c < legs.size(); ++c) {
        toolkit::Image& card = form_.card(static_cast<int>(c) + 1);
        for (const Leg& leg : legs[c]) {
            const int steps = stepCount(leg.distance, step);
            for (int i = 1; i <= steps; ++i) {
                const int value = leg.start + leg.direction * i * step;
                if (leg.coordinate == Property::Top) {
                    card.setTop(value);
                } else {
                    card.setLeft(value);
                }
            }
        }
    }
}

void Machine::gambleTurn(GambleChoice choice) {
    state_.gambleCount = static_cast<std::int16_t>(state_.gambleCount + 1);
    do {
        // Each try reseeds; the generator mixes the clock in, so a retry within the
        // same clock tick still gives a fresh card.
        random_.reseed();
        state_.gambleCard = random_.nextCard();
    } while (onTable(state_.previousHand, state_.gambleCard) ||
             onTable(state_.hand, state_.gambleCard));

    const bool red = isRed(state_.gambleCard);
    const bool won = choice == GambleChoice::Red ? red : !red;

    if (won) {
        playSound(player_, "Correct.wav");
        for (Category category : kGambleOrder) {
            if (isHit(state_, category)) {
                toolkit::Label& label = valueLabel(category);
                const std::int32_t doubled =
                    saturate(2 * std::int64_t{captionNumber(label.Caption())});
                label.setCaption(std::to_string(doubled));
                state_.winAmount = captionNumber(label.Caption());
            }
        }
        showGambleFace(state_.gambleCard);
        if (observer_ != nullptr) {
            observer_->gambleTurnPlayed(true, state_.winAmount);
        }
        if (state_.gambleCount >= 5 && state_.winAmount >= 1) {
            state_.credits = saturatingAdd(state_.credits, state_.winAmount);
            form_.Wert_of_win.setCaption(std::to_string(state_.winAmount));
            showCredits();
            closeGamble(form_);
            setCoinsEnabled(true);
            showYouWinBanner();
            form_.Signatur.setVisible(true);
            playSound(player_, state_.gambleWinSound);
            if (observer_ != nullptr) {
                observer_->gameEnded(state_.winAmount, state_.credits);
            }
        }
        return;
    }

    for (Category category : kGambleOrder) {
        if (isHit(state_, category)) {
            valueLabel(category).setCaption("0");
        }
    }
    state_.winAmount = 0;
    closeGamble(form_);
    setCoinsEnabled(true);
    showGambleFace(state_.gambleCard);
    showGameOverBanner();
    form_.Signatur.setVisible(true);
    form_.GameOver.setVisible(true);
    playSound(player_, state_.loseSound);
    if (observer_ != nullptr) {
        observer_->gambleTurnPlayed(false, 0);
        observer_->gameEnded(0, state_.credits);
    }
}

}  // namespace quorvel::engine
