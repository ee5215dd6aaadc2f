// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handevaluator.h"

namespace quorvel::engine {
namespace {

// Rows are rank indices as cardcode.h counts them: 0 for the ace, down to 12 for the two.
constexpr int kRankRows = 13;
constexpr int kClearedRows = 14;  // row 13 is cleared with the ranks, 14..17 never written
constexpr int kSuits = 4;
// The ace-low straight: row 0 for the ace, and rows 9 to 12 for the five down to the two.
constexpr std::array<int, 5> kWheelRows = {12, 11, 10, 9, 0};  // two, three, four, five, ace

// The ten ways to pick three of the positions 1..5, with the two left over.
struct Triple {
    // a, b and c are the three positions, and d and e are the two left over; all count from 1 to
    // 5, as cardSuit and cardRank are indexed.
    int a, b, c, d, e;
};
constexpr std::array<Triple, 10> kTriples = {{
    {1, 2, 3, 4, 5},
    {1, 2, 4, 3, 5},
    {1, 2, 5, 3, 4},
    {1, 3, 4, 2, 5},
    {1, 3, 5, 2, 4},
    {1, 4, 5, 2, 3},
    {2, 3, 4, 1, 5},
    {2, 3, 5, 1, 4},
    {2, 4, 5, 1, 3},
    {3, 4, 5, 1, 2},
}};

// The fifteen ways to pick two disjoint pairs of positions.
struct PairOfPairs {
    int a, b, c, d;
};
constexpr std::array<PairOfPairs, 15> kPairsOfPairs = {{
    {1, 2, 3, 4},
    {1, 2, 3, 5},
    {1, 2, 4, 5},
    {1, 3, 2, 4},
    {1, 3, 2, 5},
    {1, 3, 4, 5},
    {1, 4, 2, 3},
    {1, 4, 2, 5},
    {1, 4, 3, 5},
    {1, 5, 2, 3},
    {1, 5, 2, 4},
    {1, 5, 3, 4},
    {2, 3, 4, 5},
    {2, 4, 3, 5},
    {2, 5, 3, 4},
}};

// A cell holds 1 when the hand has a card of that rank row and suit; cleared cells hold 0.
bool marked(const HandTables& s, int row, int suit) {
    return s.rankSuitGrid[row][suit] == 1;
}

bool occupied(const HandTables& s, int row) {
    for (int suit = 0; suit < kSuits; ++suit) {
        if (marked(s, row, suit)) {
            return true;
        }
    }
    return false;
}

// Checks rows start to start+4; start 8 covers rows 8 to 12, the six down to the two.
template <typename RowTest>
bool fiveRowsFrom(int start, RowTest rowHolds) {
    for (int row = start; row < start + 5; ++row) {
        if (!rowHolds(row)) {
            return false;
        }
    }
    return true;
}

template <typename RowTest>
bool wheel(RowTest rowHolds) {
    for (int row : kWheelRows) {
        if (!rowHolds(row)) {
            return false;
        }
    }
    return true;
}

// Ace to ten in one suit; it is tried before straightFlush, which would also match it.
bool royalFlush(const HandTables& s) {
    for (int suit = 0; suit < kSuits; ++suit) {
        if (fiveRowsFrom(0, [&](int row) { return marked(s, row, suit); })) {
            return true;
        }
    }
    return false;
}

bool straightFlush(const HandTables& s) {
    // Windows starting at 9..12 reach the empty rows 13..16 and so never hold.
    for (int start = 0; start < kRankRows; ++start) {
        for (int suit = 0; suit < kSuits; ++suit) {
            auto inSuit = [&](int row) { return marked(s, row, suit); };
            if (fiveRowsFrom(start, inSuit) || wheel(inSuit)) {
                return true;
            }
        }
    }
    return false;
}

bool fourOfAKind(const HandTables& s) {
    for (int row = 0; row < kRankRows; ++row) {
        if (marked(s, row, 0) && marked(s, row, 1) && marked(s, row, 2) && marked(s, row, 3)) {
            return true;
        }
    }
    return false;
}

bool threeEqual(const HandTables& s, const Triple& t) {
    const auto& r = s.cardRank;
    return r[t.a] == r[t.b] && r[t.b] == r[t.c];
}

// Three positions of one rank, while the two left over share a rank with each other.
bool fullHouse(const HandTables& s) {
    for (const Triple& t : kTriples) {
        if (threeEqual(s, t) && s.cardRank[t.d] == s.cardRank[t.e]) {
            return true;
        }
    }
    return false;
}

bool flush(const HandTables& s) {
    for (int suit = 0; suit < kSuits; ++suit) {
        bool all = true;
        for (int p = 1; p <= 5; ++p) {
            all = all && s.cardSuit[p] == suit;
        }
        if (all) {
            return true;
        }
    }
    return false;
}

// Any suit will do here: a row counts when at least one card of that rank is present.
bool straight(const HandTables& s) {
    auto anySuit = [&](int row) { return occupied(s, row); };
    for (int start = 0; start < kRankRows; ++start) {
        if (fiveRowsFrom(start, anySuit) || wheel(anySuit)) {
            return true;
        }
    }
    return false;
}

bool threeOfAKind(const HandTables& s) {
    for (const Triple& t : kTriples) {
        if (threeEqual(s, t)) {
            return true;
        }
    }
    return false;
}

// This also holds for a full house or four of a kind; findCategory tries those first, so only a
// plain two pairs ends here.
bool twoPairs(const HandTables& s) {
    const auto& r = s.cardRank;
    for (const PairOfPairs& p : kPairsOfPairs) {
        if (r[p.a] == r[p.b] && r[p.c] == r[p.d]) {
            return true;
        }
    }
    return false;
}

// Counts the suits marked in each of the top four rows; two of them make a pair of jacks or
// better, for example QH and QS in row 2.
bool jacksOrBetter(const HandTables& s) {
    for (int row = 0; row <= 3; ++row) {  // ace, king, queen, jack
        int suits = 0;
        for (int suit = 0; suit < kSuits; ++suit) {
            suits += marked(s, row, suit) ? 1 : 0;
        }
        if (suits >= 2) {
            return true;
        }
    }
    return false;
}

}  // namespace

void clearRankSuitGrid(HandTables& tables) {
    // The builders only set cells, so without this, marks from stale data would remain.
    for (int row = 0; row < kClearedRows; ++row) {
        tables.rankSuitGrid[row].fill(0);
    }
}

void clearCardSuitRank(HandTables& tables) {
    tables.cardSuit.fill(0);
    tables.cardRank.fill(0);
}

void buildRankSuitGrid(HandTables& tables, const Hand& hand) {
    for (const int code : hand) {
        if (isCard(code)) {
            tables.rankSuitGrid[rankIndex(code)][suitIndex(code)] = 1;
        }
    }
}

// Position p reads hand[p-1]; index 0 of both tables is never written, and a slot without a card
// keeps the 0 from the clear.
void buildCardSuitRank(HandTables& tables, const Hand& hand) {
    for (int p = 1; p <= 5; ++p) {
        const int code = hand[static_cast<std::size_t>(p - 1)];
        if (isCard(code)) {
            tables.cardSuit[p] = static_cast<std::int16_t>(suitIndex(code));
            tables.cardRank[p] = static_cast<std::int16_t>(rankIndex(code));
        }
    }
}

// Tests run from the highest line down, and the first that holds wins, so tests[i] must stand in
// the same order as kCategories. For example, 9H 9D 9S KC KH fails the first three tests and stops
// at fullHouse, index 3, though threeOfAKind and twoPairs would hold too.
std::optional<Category> findCategory(const HandTables& s) {
    using Test = bool (*)(const HandTables&);
    static constexpr std::array<Test, 9> tests = {
        royalFlush, straightFlush, fourOfAKind, fullHouse,     flush,
        straight,   threeOfAKind,  twoPairs,    jacksOrBetter,
    };
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (tests[i](s)) {
            return kCategories[i];
        }
    }
    return std::nullopt;
}

Result classifyHand(const Hand& cards) {
    // Each call gets fresh tables, cleared and then filled, so nothing carries over from an
    // earlier hand.
    HandTables tables;
    clearRankSuitGrid(tables);
    clearCardSuitRank(tables);
    buildRankSuitGrid(tables, cards);
    buildCardSuitRank(tables, cards);
    return findCategory(tables);
}

}  // namespace quorvel::engine
