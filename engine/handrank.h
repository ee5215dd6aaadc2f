// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "paytable.h"

namespace quorvel::engine {

// A fast classification of five distinct cards given as 0..51 (code - 1), for the
// strategy analysis, which looks at millions of hands. It agrees with the machine's
// own evaluation on every hand; a test walks them all to keep it so.
inline std::optional<Category> rankFiveCards(const std::array<int, 5>& cards) {
    unsigned rankMask = 0;
    std::uint64_t rankCounts = 0;  // four bits per rank
    int suitOr = 0;
    int suitAnd = 3;
    for (int card : cards) {
        const int rank = card % 13;
        const int suit = card / 13;
        rankMask |= 1u << rank;
        rankCounts += std::uint64_t{1} << (4 * rank);
        suitOr |= suit;
        suitAnd &= suit;
    }
    const bool flush = suitOr == suitAnd;
    switch (std::popcount(rankMask)) {
        case 5: {
            // Ranks run from the ace (bit 0) down to the two (bit 12).
            constexpr unsigned kBroadway = 0b11111;
            constexpr unsigned kWheel = (1u << 0) | (0b1111u << 9);
            bool straight = rankMask == kWheel;
            for (int start = 0; start <= 8 && !straight; ++start) {
                straight = rankMask == (0b11111u << start);
            }
            if (straight && flush) {
                return rankMask == kBroadway ? Category::RoyalFlush : Category::StraightFlush;
            }
            if (flush) {
                return Category::Flush;
            }
            if (straight) {
                return Category::Straight;
            }
            return std::nullopt;
        }
        case 4: {
            // One pair: it pays when it is jacks or better (ranks 0..3).
            for (int rank = 0; rank <= 3; ++rank) {
                if (((rankCounts >> (4 * rank)) & 0xF) == 2) {
                    return Category::JacksOrBetter;
                }
            }
            return std::nullopt;
        }
        case 3: {
            // Three of a kind has a count of 3 somewhere: (c & (c >> 1)) picks bit 0 of 3.
            const std::uint64_t threes = rankCounts & (rankCounts >> 1) & 0x1111111111111ULL;
            return threes != 0 ? Category::ThreeOfAKind : Category::TwoPairs;
        }
        case 2: {
            const std::uint64_t fours = rankCounts & 0x4444444444444ULL;
            return fours != 0 ? Category::FourOfAKind : Category::FullHouse;
        }
        default:
            return std::nullopt;  // five of a kind cannot happen with distinct cards
    }
}

}  // namespace quorvel::engine
