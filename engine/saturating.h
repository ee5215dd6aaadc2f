// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <limits>

namespace quorvel::engine {

// Credits and wins are 32-bit; a sum that would leave the range stops at its edge
// and the game goes on.
constexpr std::int32_t saturate(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < lo ? lo : (value > hi ? hi : value));
}

constexpr std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
    return saturate(static_cast<std::int64_t>(a) + b);
}

}  // namespace quorvel::engine
