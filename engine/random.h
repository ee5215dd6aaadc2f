// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "cardcode.h"

namespace quorvel::engine {

// The one generator of the machine: xoshiro256**, values in [0, 1) from the top 53 bits.
// A reseed mixes the clock reading and a running counter into the state instead of
// replacing it, so reseeding many times within one clock tick never repeats a draw.
class Random {
public:
    using Clock = std::function<std::uint64_t()>;

    // Seeded from the operating system's entropy source, reseeded from the real clock.
    Random();
    // Fully deterministic when the clock is: for tests and the fairness tools.
    explicit Random(std::uint64_t seed, Clock clock = systemClock);

    void seed(std::uint64_t seed);
    void reseed();

    std::uint64_t nextRaw();
    double next();
    // Int(52 * r + 1): a card code 1..52.
    CardCode nextCard();
    // Int(n * r + 1): an integer 1..n.
    int nextInt(int n);

    // Nanoseconds of the system clock.
    static std::uint64_t systemClock();

private:
    std::array<std::uint64_t, 4> state_{};
    std::uint64_t reseedCount_ = 0;
    Clock clock_;
};

}  // namespace quorvel::engine
