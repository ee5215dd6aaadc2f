// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine.h"
#include "motion.h"

namespace quorvel::engine {

using namespace motion;

void Machine::readSpeedStep() {
    // The dialog only ever sets 1, 50 or 100 (gamespeed shows it); anything below 1
    // would make the step counts divide by zero, so it moves one twip at a time instead.
    const int speed = settings_.speed;
    state_.speedStep = speed < 1 ? 1 : (speed > 5000 ? 5000 : speed);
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

// The draw's loops run while i * step stays within the distance: the bounds are exact
// quotients, not rounded step counts.
void Machine::slideOut(toolkit::Image& card) {
    const int step = state_.speedStep;
    for (int i = 1; i * step <= kSlideOutDistance; ++i) {
        card.setTop(kSlideOutStart + i * step);
    }
}

void Machine::dropNewCard(toolkit::Image& card) {
    const int step = state_.speedStep;
    for (int i = 0; i * step <= state_.flyDistance - kHeldTopDrop; ++i) {
        card.setTop(i * step);
    }
}

void Machine::gambleGather() {
    const int step = state_.speedStep;

    const int n = stepCount(kGatherFirstDistance, step);
    for (int i = 1; i <= n; ++i) {
        form_.Bild1.setTop(kGatherTop - i * step);
        form_.Bild1.setLeft(kGatherFirstLeft - i * step);
    }

    for (std::size_t c = 0; c < kGatherLegs.size(); ++c) {
        toolkit::Image& card = form_.card(static_cast<int>(c) + 1);
        for (const Leg& leg : kGatherLegs[c]) {
            const int steps = stepCount(leg.distance, step);
            for (int i = 1; i <= steps; ++i) {
                const int value = leg.start + leg.direction * i * step;
                if (leg.coordinate == toolkit::Property::Top) {
                    card.setTop(value);
                } else {
                    card.setLeft(value);
                }
            }
        }
    }
}

void Machine::dropBanner(toolkit::Label& banner, BannerStart start) {
    const int step = state_.speedStep;
    if (start == BannerStart::Shown) {
        banner.setVisible(true);
    }
    banner.setTop(kBannerStart);
    const int n = stepCount(kBannerDrop, step);
    for (int i = 1; i <= n; ++i) {
        banner.setVisible(true);
        banner.setTop(i * step);
    }
}

void Machine::showGameOverBanner() {
    // Placed above the window as it is, shown from the first step on.
    dropBanner(form_.GameOver, BannerStart::AsItIs);
}

void Machine::showYouWinBanner() {
    dropBanner(form_.YOUWIN, BannerStart::Shown);
}

void Machine::showWonEnding() {
    showYouWinBanner();
    form_.Signatur.setVisible(true);
}

void Machine::showLostEnding() {
    showGameOverBanner();
    form_.Signatur.setVisible(true);
    form_.GameOver.setVisible(true);
}

}  // namespace quorvel::engine
