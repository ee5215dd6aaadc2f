// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "motions.h"

#include "machine.h"
#include "motion.h"

namespace quorvel::engine {

void Motion::apply(const Write& write) {
    switch (write.property) {
        case toolkit::Property::Top:
            write.control->setTop(write.value);
            break;
        case toolkit::Property::Left:
            write.control->setLeft(write.value);
            break;
        // Any property other than Top or Left is taken as Visible, and any nonzero value shows the
        // control.
        default:
            write.control->setVisible(write.value != 0);
            break;
    }
}

void Motion::applyAll() const {
    for (const Write& write : writes_) {
        apply(write);
    }
}

namespace motion {

Motion fall(toolkit::Image& card, int distance, int step) {
    Motion motion;
    // Writes Top = i * step for i = 0 to n, which is n + 1 steps: distance 5000 at step 50 gives
    // Tops 0 to 5000 in 101 steps.
    const int n = stepCount(distance, step);
    for (int i = 0; i <= n; ++i) {
        motion.nextStep();
        motion.setTop(card, i * step);
    }
    return motion;
}

// The draw's loops run while i * step stays within the distance: the bounds are exact
// quotients, not rounded step counts.
Motion slideOut(toolkit::Image& card, int step) {
    Motion motion;
    // Starts at i = 1, so the first step already lies one step below 7500: step 50 gives 72 steps
    // ending at 11100, and step 100 gives 36.
    for (int i = 1; i * step <= kSlideOutDistance; ++i) {
        motion.nextStep();
        motion.setTop(card, kSlideOutStart + i * step);
    }
    return motion;
}

Motion dropIn(toolkit::Image& card, int distance, int step) {
    Motion motion;
    // Starts at the top edge and stops at distance minus 500: distance 5000 at step 50 writes Tops
    // 0 to 4500 in 91 steps.
    for (int i = 0; i * step <= distance - kHeldTopDrop; ++i) {
        motion.nextStep();
        motion.setTop(card, i * step);
    }
    return motion;
}

Motion gather(toolkit::Form1Model& form, int step) {
    Motion motion;
    // Bild1 writes Top and Left in the same step, so it moves diagonally: step 50 gives 10 steps
    // ending at Top 4640, Left 3700.
    const int n = stepCount(kGatherFirstDistance, step);
    for (int i = 1; i <= n; ++i) {
        motion.nextStep();
        motion.setTop(form.Bild1, kGatherTop - i * step);
        motion.setLeft(form.Bild1, kGatherFirstLeft - i * step);
    }
    // Each leg takes steps of its own, so the cards move one after another, Top before Left: Bild2
    // at step 50 goes 6 steps up to 4840, then 34 steps left to 3940.
    for (std::size_t c = 0; c < kGatherLegs.size(); ++c) {
        toolkit::Image& card = form.card(static_cast<int>(c) + 1);
        for (const Leg& leg : kGatherLegs[c]) {
            const int steps = stepCount(leg.distance, step);
            for (int i = 1; i <= steps; ++i) {
                const int value = leg.start + leg.direction * i * step;
                motion.nextStep();
                if (leg.coordinate == toolkit::Property::Top) {
                    motion.setTop(card, value);
                } else {
                    motion.setLeft(card, value);
                }
            }
        }
    }
    return motion;
}

Motion bannerDrop(toolkit::Label& banner, BannerStart start, int step) {
    Motion motion;
    // This comes before any nextStep, so Visible and the placement at -500 share the first step;
    // AsItIs leaves the banner's visibility unchanged until step 1.
    if (start == BannerStart::Shown) {
        motion.setVisible(banner, true);
    }
    motion.setTop(banner, kBannerStart);
    // Every later step writes Visible again with its Top: step 50 gives 26 steps ending at Top
    // 1300.
    const int n = stepCount(kBannerDrop, step);
    for (int i = 1; i <= n; ++i) {
        motion.nextStep();
        motion.setVisible(banner, true);
        motion.setTop(banner, i * step);
    }
    return motion;
}

}  // namespace motion

void Machine::readSpeedStep() {
    // The dialog only ever sets 1, 50 or 100 (gamespeed shows it); anything below 1
    // would make the step counts divide by zero, so it moves one twip at a time instead.
    const int speed = settings_.speed;
    state_.speedStep = speed < 1 ? 1 : (speed > 5000 ? 5000 : speed);
}

GameStep Machine::flyInBacks() {
    state_.flyDistance = motion::kFlyDistance;
    // Each fall is awaited before the next card is shown, so the five backs fly in one after
    // another.
    for (int position = 0; position < 5; ++position) {
        toolkit::Image& card = form_.card(position);
        showCardBack(card);
        card.setVisible(true);
        co_await play(motion::fall(card, state_.flyDistance, state_.speedStep));
    }
}

GameStep Machine::showGameOverBanner() {
    // Placed above the window as it is, shown from the first step on.
    co_await play(
        motion::bannerDrop(form_.GameOver, motion::BannerStart::AsItIs, state_.speedStep));
}

GameStep Machine::showYouWinBanner() {
    co_await play(motion::bannerDrop(form_.YOUWIN, motion::BannerStart::Shown, state_.speedStep));
}

GameStep Machine::showWonEnding() {
    co_await showYouWinBanner();
    form_.Signatur.setVisible(true);
}

GameStep Machine::showLostEnding() {
    co_await showGameOverBanner();
    form_.Signatur.setVisible(true);
    form_.GameOver.setVisible(true);
}

}  // namespace quorvel::engine
