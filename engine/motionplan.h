// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "toolkit/control.h"

namespace quorvel::engine {

// A motion as data: its steps in order, each the writes that move or show controls.
// The rule that makes one waits until it has been played, and then goes on.
class Motion {
public:
    struct Write {
        toolkit::Control* control;
        toolkit::Property property;  // Top, Left or Visible
        std::int32_t value;          // twips, or 0 and 1 for Visible
        bool startsStep;             // the first write of its step
    };

    // The writes that follow belong to the next step.
    void nextStep() { stepStarts_ = true; }
    void setTop(toolkit::Control& control, int top) { add(control, toolkit::Property::Top, top); }
    void setLeft(toolkit::Control& control, int left) {
        add(control, toolkit::Property::Left, left);
    }
    void setVisible(toolkit::Control& control, bool visible) {
        add(control, toolkit::Property::Visible, visible ? 1 : 0);
    }

    const std::vector<Write>& writes() const { return writes_; }
    bool empty() const { return writes_.empty(); }

    // Makes one write on its control, which shows it wherever its presenter does.
    static void apply(const Write& write);
    // Every write at once, in order.
    void applyAll() const;

private:
    void add(toolkit::Control& control, toolkit::Property property, std::int32_t value) {
        writes_.push_back({&control, property, value, stepStarts_ || writes_.empty()});
        stepStarts_ = false;
    }

    std::vector<Write> writes_;
    bool stepStarts_ = true;
};

// Plays motions on the screen over time. Each write is made on its control in order;
// when the last has been shown, finished is called once, from the player's own
// clock, with the failure of a write that could not be made, if any (the writes
// after it are not made).
class MotionPlayer {
public:
    virtual ~MotionPlayer() = default;
    virtual void play(Motion motion, std::function<void(std::exception_ptr)> finished) = 0;
};

}  // namespace quorvel::engine
