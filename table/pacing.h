// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace quorvel::table {

// How long a motion holds each of its frames. A frame is held each time the moving
// control has gone one design pixel: a deal at normal speed is 5 x 100 such steps of
// 50 twips, so one millisecond makes it last half a second on any screen, whatever
// its painting costs; the slow speed's twip-long steps are held every fifteenth.
inline constexpr std::chrono::microseconds kMotionStepInterval{1000};

}  // namespace quorvel::table
