// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <functional>
#include <unordered_map>

#include "engine/motionplan.h"

class QWidget;

namespace quorvel::table {

// Plays the game's motions from the event loop, a frame at each refresh of the
// screen. Each step keeps its time: a write that takes a shown control at least a
// design pixel from where it last held is due a millisecond after the one before
// it, and the others are due at once; a frame makes every write that is due and
// the view paints it once. So a motion lasts as long on any screen, whatever the
// painting costs, and the game's handler returns while it plays.
class MotionClock : public QObject, public engine::MotionPlayer {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;
    // Whether a control's widget is on screen: a step nobody sees takes no time.
    using Shown = std::function<bool(const toolkit::Control&)>;

    MotionClock(QWidget* surface, Shown shown, QObject* parent = nullptr);

    void play(engine::Motion motion, std::function<void(std::exception_ptr)> finished) override;

    bool playing() const { return finished_ != nullptr; }
    // The frames held so far, a millisecond each.
    long heldFrames() const { return heldFrames_; }
    // A control was moved outside any motion: its next step is measured from there.
    void placed(const toolkit::Control& control);

private:
    // Makes every write due by now, in order; false once one has failed.
    void makeDueWrites(Clock::time_point now);
    void tick();
    void finish();
    std::chrono::milliseconds frameInterval() const;

    QWidget* surface_;
    Shown shown_;
    QTimer timer_;
    engine::Motion motion_;
    std::size_t next_ = 0;
    long held_ = 0;  // in this motion
    Clock::time_point start_{};
    Clock::time_point lastEnd_{};
    std::exception_ptr failure_;
    std::function<void(std::exception_ptr)> finished_;
    // A motion started while the last one is being finished follows on from its end.
    bool finishing_ = false;
    bool applying_ = false;
    std::unordered_map<const toolkit::Control*, QPoint> heldAt_;
    long heldFrames_ = 0;
};

}  // namespace quorvel::table
