#pragma once

#include <chrono>

namespace quorvel::table {

// How long each step of a motion stays on screen at least. A deal at normal speed
// is 5 x 101 steps, so one millisecond makes it last about half a second on any
// machine fast enough to paint a step in less.
inline constexpr std::chrono::microseconds kMotionStepInterval{1000};

}  // namespace quorvel::table
