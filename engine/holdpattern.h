// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "cardcode.h"

namespace quorvel::engine {

// What a hold of a dealt hand is, in the words of a strategy chart. A hold that is
// several of these is the first that fits in this order: four suited cards to a royal
// flush are not also "four to a flush".
enum class HoldShape : std::uint8_t {
    DiscardAll,         // nothing kept
    RoyalFlush,         // the five dealt cards, kept
    StraightFlush,      // the five
    FourOfAKind,        // the four
    FullHouse,          // the five
    Flush,              // the five
    Straight,           // the five
    ThreeOfAKind,       // the three
    TwoPairs,           // the four
    HighPair,           // jacks or better, the two alone
    LowPair,            // twos to tens, the two alone
    RoyalDraw,          // 2 to 4 suited cards of ten to ace
    StraightFlushDraw,  // 3 or 4 suited cards that one straight can hold
    FlushDraw,          // 3 or 4 other suited cards
    StraightDraw,       // 3 or 4 cards of different ranks, not all suited, in one straight
    HighCards,          // 1 to 3 jacks, queens, kings or aces of different ranks
    Other,              // anything else: a kicker kept with a pair, odd cards
};

// Ranks as a chart counts them: 2 to 10, jack 11, queen 12, king 13, ace 14.
constexpr int kJack = 11;
constexpr int kAce = 14;
constexpr int pipOf(int code) {
    return 14 - rankIndex(code);
}

struct HoldPattern {
    HoldShape shape = HoldShape::Other;
    int cards = 0;      // kept
    int highCards = 0;  // jacks, queens, kings and aces kept
    // Draws to a straight or straight flush: how many straights (5-rank runs, the ace
    // high or low) hold every kept card. Four to an outside straight fit two, an
    // inside one fits one.
    int straights = 0;
    // The kept ranks, bit 2 to bit 14.
    std::uint16_t ranks = 0;
    // Discarded cards of the kept suit, for holds of suited cards: each is a card the
    // flush can no longer draw.
    int flushPenalty = 0;
    // Discarded cards of ranks not kept that one of those straights holds, for holds
    // of different ranks: each is a card the straight can no longer draw.
    int straightPenalty = 0;
};

// The pattern of keeping the positions in mask (bit k = position k) of five distinct
// dealt cards.
HoldPattern classifyHold(const std::array<CardCode, 5>& dealt, unsigned mask);

// The straights (5-rank runs, ace high or low) that hold every rank of a mask of
// bits 2 to 14.
int straightsHolding(std::uint16_t ranks);

}  // namespace quorvel::engine
