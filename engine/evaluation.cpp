#include <charconv>

#include "handevaluator.h"
#include "machine.h"
#include "saturating.h"

namespace quorvel::engine {

std::int32_t captionNumber(std::string_view caption) {
    std::int64_t value = 0;
    const char* first = caption.data();
    const char* last = first + caption.size();
    const bool negative = first != last && *first == '-';
    if (negative) {
        ++first;
    }
    for (; first != last && *first >= '0' && *first <= '9'; ++first) {
        value = value * 10 + (*first - '0');
        if (value > (std::int64_t{1} << 40)) {
            break;  // far beyond 32 bits already; saturation below settles it
        }
    }
    return saturate(negative ? -value : value);
}

void Machine::evaluateHand() {
    const std::optional<Category> category = findCategory(state_);
    if (!category) {
        return;
    }
    toolkit::Label& label = valueLabel(*category);
    label.setForeColor(0xFFFFFF);
    // The win is the figure the player sees in the paytable, whatever wrote it there.
    state_.winAmount = captionNumber(label.Caption());
    playSound(player_, "WInner.wav");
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
