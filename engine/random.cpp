// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random.h"

#include <chrono>
#include <random>

namespace quorvel::engine {
namespace {

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;

std::uint64_t splitMix64(std::uint64_t& x) {
    x += kGolden;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random() : clock_(systemClock) {
    std::random_device device;
    std::uint64_t seedValue = 0;
    for (int i = 0; i < 2; ++i) {
        seedValue = (seedValue << 32) | device();
    }
    seed(seedValue ^ systemClock());
}

Random::Random(std::uint64_t seedValue, Clock clock) : clock_(std::move(clock)) {
    seed(seedValue);
}

void Random::seed(std::uint64_t seedValue) {
    std::uint64_t x = seedValue;
    for (std::uint64_t& word : state_) {
        word = splitMix64(x);
    }
    reseedCount_ = 0;
}

void Random::reseed() {
    // XOR keeps everything the state already holds; the counter makes two reseeds
    // with the same clock reading differ.
    std::uint64_t x = clock_() ^ rotl(++reseedCount_ * kGolden, 17);
    for (std::uint64_t& word : state_) {
        word ^= splitMix64(x);
    }
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) {
        state_[0] = kGolden;  // the one state xoshiro cannot leave
    }
}

std::uint64_t Random::nextRaw() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

double Random::next() {
    return static_cast<double>(nextRaw() >> 11) * 0x1.0p-53;
}

CardCode Random::nextCard() {
    return static_cast<CardCode>(nextInt(kDeckSize));
}

int Random::nextInt(int n) {
    const int k = static_cast<int>(n * next() + 1);
    return k > n ? n : k;  // guards the rounding of n * r at the very top of [0, 1)
}

std::uint64_t Random::systemClock() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch() /
                                      std::chrono::nanoseconds(1));
}

}  // namespace quorvel::engine
