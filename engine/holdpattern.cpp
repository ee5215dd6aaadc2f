// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "holdpattern.h"

#include <bit>

#include "handrank.h"

namespace quorvel::engine {
namespace {

// The ace counts as 1 in the lowest straight: bit 1 stands for it there.
constexpr std::uint16_t withLowAce(std::uint16_t ranks) {
    return (ranks & (1u << kAce)) ? static_cast<std::uint16_t>(ranks | 0b10u) : ranks;
}

// A run of five ranks starting at low (1 = the ace low, up to 10).
constexpr std::uint16_t run(int low) {
    return static_cast<std::uint16_t>(0b11111u << low);
}

HoldShape patShape(const std::array<CardCode, 5>& dealt) {
    std::array<int, 5> cards{};
    for (std::size_t k = 0; k < 5; ++k) {
        cards[k] = dealt[k] - 1;
    }
    switch (rankFiveCards(cards).value_or(Category::JacksOrBetter)) {
        case Category::RoyalFlush:
            return HoldShape::RoyalFlush;
        case Category::StraightFlush:
            return HoldShape::StraightFlush;
        case Category::FullHouse:
            return HoldShape::FullHouse;
        case Category::Flush:
            return HoldShape::Flush;
        case Category::Straight:
            return HoldShape::Straight;
        default:
            // Four of a kind is kept as the four; a pair or three with kickers is
            // never a chart's hold.
            return HoldShape::Other;
    }
}

}  // namespace

int straightsHolding(std::uint16_t ranks) {
    const std::uint16_t both = withLowAce(ranks);
    int count = 0;
    for (int low = 1; low <= 10; ++low) {
        // The ace is in a run as 14 or as 1; either bit will do.
        std::uint16_t needed = both;
        if (low == 1) {
            needed &= static_cast<std::uint16_t>(~(1u << kAce));
        } else {
            needed &= static_cast<std::uint16_t>(~0b10u);
        }
        if ((needed & run(low)) == needed) {
            ++count;
        }
    }
    return count;
}

HoldPattern classifyHold(const std::array<CardCode, 5>& dealt, unsigned mask) {
    HoldPattern pattern;
    pattern.cards = std::popcount(mask & 0x1Fu);
    if (pattern.cards == 0) {
        pattern.shape = HoldShape::DiscardAll;
        return pattern;
    }

    std::array<int, 15> perRank{};
    int suitSeen = -1;
    bool suited = true;
    int most = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        if (!(mask & (1u << k))) {
            continue;
        }
        const int pip = pipOf(dealt[k]);
        const int suit = suitIndex(dealt[k]);
        most = std::max(most, ++perRank[static_cast<std::size_t>(pip)]);
        pattern.ranks = static_cast<std::uint16_t>(pattern.ranks | (1u << pip));
        pattern.highCards += pip >= kJack ? 1 : 0;
        suited = suited && (suitSeen < 0 || suit == suitSeen);
        suitSeen = suit;
    }
    suited = suited && pattern.cards >= 2;
    const int distinct = std::popcount(pattern.ranks);

    if (pattern.cards == 5) {
        pattern.shape = patShape(dealt);
        return pattern;
    }
    if (most == 4) {
        pattern.shape = HoldShape::FourOfAKind;
        return pattern;
    }
    if (most == 3) {
        pattern.shape = pattern.cards == 3 ? HoldShape::ThreeOfAKind : HoldShape::Other;
        return pattern;
    }
    if (most == 2) {
        if (pattern.cards == 2) {
            pattern.shape = pattern.highCards > 0 ? HoldShape::HighPair : HoldShape::LowPair;
        } else if (pattern.cards == 4 && distinct == 2) {
            pattern.shape = HoldShape::TwoPairs;
        } else {
            pattern.shape = HoldShape::Other;
        }
        return pattern;
    }

    // Every kept card has a rank of its own from here on.
    pattern.straights = straightsHolding(pattern.ranks);
    const bool allHigh = pattern.highCards == pattern.cards;
    const bool royalRanks = (pattern.ranks & 0b111110000000000u) == pattern.ranks;
    if (suited && royalRanks) {
        pattern.shape = HoldShape::RoyalDraw;
    } else if (suited && pattern.cards >= 3) {
        pattern.shape = pattern.straights > 0 ? HoldShape::StraightFlushDraw : HoldShape::FlushDraw;
    } else if (!suited && pattern.straights > 0 &&
               (pattern.cards == 4 || (pattern.cards == 3 && !allHigh))) {
        // Four high cards in a straight are a straight draw; three are high cards.
        pattern.shape = HoldShape::StraightDraw;
    } else if (!suited && allHigh) {
        pattern.shape = HoldShape::HighCards;
    } else {
        pattern.shape = HoldShape::Other;
        return pattern;
    }

    for (std::size_t k = 0; k < 5; ++k) {
        if (mask & (1u << k)) {
            continue;
        }
        const int pip = pipOf(dealt[k]);
        if (suited && suitIndex(dealt[k]) == suitSeen) {
            ++pattern.flushPenalty;
        }
        const auto rank = static_cast<std::uint16_t>(1u << pip);
        if (!(pattern.ranks & rank) && pattern.straights > 0 &&
            straightsHolding(static_cast<std::uint16_t>(pattern.ranks | rank)) > 0) {
            ++pattern.straightPenalty;
        }
    }
    return pattern;
}

}  // namespace quorvel::engine
