// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "motionclock.h"

#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/twips.h"

#include "pacing.h"

namespace quorvel::table {

MotionClock::MotionClock(QWidget* surface, Shown shown, QObject* parent)
    : QObject(parent), surface_(surface), shown_(std::move(shown)) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MotionClock::tick);
}

std::chrono::milliseconds MotionClock::frameInterval() const {
    const QScreen* screen = surface_->screen();
    const double hertz = screen != nullptr ? screen->refreshRate() : 60.0;
    const long ms = std::lround(1000.0 / (hertz >= 1.0 ? hertz : 60.0));
    return std::chrono::milliseconds(std::clamp(ms, 1L, 100L));
}

void MotionClock::play(engine::Motion motion, std::function<void(std::exception_ptr)> finished) {
    motion_ = std::move(motion);
    next_ = 0;
    held_ = 0;
    failure_ = nullptr;
    finished_ = std::move(finished);
    if (finishing_) {
        // The rule went straight on from the last motion: this one starts where that
        // one ended, and the frame being made shows what of it is due already.
        start_ = lastEnd_;
    } else {
        // Started by the player's click: its first step shows in the coming paint.
        start_ = Clock::now();
        makeDueWrites(start_);
    }
    if (!timer_.isActive()) {
        timer_.start(frameInterval());
    }
}

void MotionClock::placed(const toolkit::Control& control) {
    // The clock's own writes keep the place where they were last held.
    if (!applying_) {
        heldAt_[&control] = QPoint(control.Left(), control.Top());
    }
}

void MotionClock::makeDueWrites(Clock::time_point now) {
    const std::vector<engine::Motion::Write>& writes = motion_.writes();
    while (next_ < writes.size() && !failure_) {
        const engine::Motion::Write& write = writes[next_];
        const toolkit::Control& control = *write.control;
        const bool move =
            write.property == toolkit::Property::Top || write.property == toolkit::Property::Left;
        if (move) {
            const QPoint to = write.property == toolkit::Property::Left
                                  ? QPoint(write.value, control.Top())
                                  : QPoint(control.Left(), write.value);
            const auto found = heldAt_.find(&control);
            const QPoint from =
                found != heldAt_.end() ? found->second : QPoint(control.Left(), control.Top());
            const QPoint moved = to - from;
            // A step nobody sees needs no time on screen, and one that has not yet
            // taken the control a design pixel from its last held place needs none
            // either: the slow speed moves a twip a step.
            const bool held = shown_(control) &&
                              std::max(std::abs(moved.x()), std::abs(moved.y())) >= kTwipsPerPixel;
            if (held) {
                if (start_ + held_ * kMotionStepInterval > now) {
                    return;  // due at a later frame
                }
                ++held_;
                ++heldFrames_;
            }
            if (held || !shown_(control)) {
                heldAt_[&control] = to;
            }
        }
        try {
            const QScopedValueRollback applying(applying_, true);
            engine::Motion::apply(write);
        } catch (...) {
            // The rule that waits for this motion hears of it at the next frame.
            failure_ = std::current_exception();
            return;
        }
        ++next_;
    }
}

void MotionClock::tick() {
    const Clock::time_point now = Clock::now();
    while (playing()) {
        makeDueWrites(now);
        const bool allMade = next_ == motion_.writes().size();
        if (!failure_ && !(allMade && now >= start_ + held_ * kMotionStepInterval)) {
            break;
        }
        finish();
    }
    if (!playing()) {
        timer_.stop();
    }
}

void MotionClock::finish() {
    lastEnd_ = start_ + held_ * kMotionStepInterval;
    auto finished = std::move(finished_);
    finished_ = nullptr;
    const std::exception_ptr failure = std::exchange(failure_, nullptr);
    motion_ = engine::Motion();
    finishing_ = true;
    finished(failure);
    finishing_ = false;
}

}  // namespace quorvel::table
