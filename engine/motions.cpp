#include "machine.h"
#include "motion.h"

namespace quorvel::engine {
namespace {

constexpr int kFlyDistance = 5000;
constexpr int kBannerStart = -500;
constexpr int kBannerDrop = 1300;

}  // namespace

void Machine::readSpeedStep() {
    // The dialog only ever writes 1, 50 or 100; anything below 1 would make the step
    // counts divide by zero, so it moves one twip at a time instead.
    const std::int32_t speed = captionNumber(form_.gamespeed.Caption());
    state_.speedStep = static_cast<std::int16_t>(speed < 1 ? 1 : (speed > 5000 ? 5000 : speed));
}

void Machine::flyInBacks() {
    state_.flyDistance = kFlyDistance;
    const int step = state_.speedStep;
    for (int position = 0; position < 5; ++position) {
        toolkit::Image& card = form_.card(position);
        showCardBack(card);
        card.setVisible(true);
        const int n = stepCount(state_.flyDistance, step);
        for (int i = 0; i <= n; ++i) {
            card.setTop(i * step);
        }
    }
}

void Machine::showGameOverBanner() {
    const int step = state_.speedStep;
    form_.GameOver.setTop(kBannerStart);
    const int n = stepCount(kBannerDrop, step);
    for (int i = 1; i <= n; ++i) {
        form_.GameOver.setVisible(true);
        form_.GameOver.setTop(i * step);
    }
}

void Machine::showYouWinBanner() {
    const int step = state_.speedStep;
    form_.YOUWIN.setVisible(true);
    form_.YOUWIN.setTop(kBannerStart);
    const int n = stepCount(kBannerDrop, step);
    for (int i = 1; i <= n; ++i) {
        form_.YOUWIN.setVisible(true);
        form_.YOUWIN.setTop(i * step);
    }
}

}  // namespace quorvel::engine
