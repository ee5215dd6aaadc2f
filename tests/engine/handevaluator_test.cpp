// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/handevaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "cards.h"

namespace quorvel::engine {
namespace {

using testing::hand;

// One row: the hand as five space-separated card codes for testing::hand, and the category it must
// pay, with std::nullopt for a hand that pays nothing, such as a pair of tens.
struct HandCase {
    const char* cards;
    std::optional<Category> expected;
};

class ClassifyHand : public ::testing::TestWithParam<HandCase> {};

// Streaming the card string into the failure message makes a failing row name its hand.
TEST_P(ClassifyHand, PaysTheFirstCategoryThatHolds) {
    EXPECT_EQ(classifyHand(hand(GetParam().cards)), GetParam().expected) << GetParam().cards;
}

// Each row names a hand that could also pass a later test; only the first one counts.
INSTANTIATE_TEST_SUITE_P(
    Hands, ClassifyHand,
    ::testing::Values(HandCase{"AH KH QH JH TH", Category::RoyalFlush},
                      HandCase{"TS JS QS KS AS", Category::RoyalFlush},
                      HandCase{"5S 4S 3S 2S AS", Category::StraightFlush},  // the wheel
                      HandCase{"KC QC JC TC 9C", Category::StraightFlush},
                      HandCase{"6D 5D 4D 3D 2D", Category::StraightFlush},  // lowest window
                      HandCase{"AD AH AS AC 2H", Category::FourOfAKind},
                      HandCase{"JD JH JS JC KD", Category::FourOfAKind},
                      HandCase{"KH KD KS 4C 4H", Category::FullHouse},
                      HandCase{"2H 2D AS AC AH", Category::FullHouse},
                      HandCase{"2H 7H 9H JH KH", Category::Flush},
                      HandCase{"AH KD QS JC TH", Category::Straight},
                      HandCase{"5H 4D 3S 2C AH", Category::Straight},
                      HandCase{"9H 8D 7S 6C 5H", Category::Straight},
                      HandCase{"QH KD AS 2C 3H", std::nullopt},  // no wrap-around
                      HandCase{"2H 2D 2S 9C KH", Category::ThreeOfAKind},
                      HandCase{"JH JD JS 9C 4H", Category::ThreeOfAKind},
                      HandCase{"AH AD KS KC 7H", Category::TwoPairs},
                      HandCase{"3H 3D 4S 4C 7H", Category::TwoPairs},
                      HandCase{"AH AD 5S 8C 9H", Category::JacksOrBetter},
                      HandCase{"JH JD 2S 8C 9H", Category::JacksOrBetter},
                      HandCase{"TH TD 2S 8C 9H", std::nullopt},
                      HandCase{"2H 5D 8S JC KH", std::nullopt},
                      HandCase{"AH KH QH JH 9H", Category::Flush},
                      HandCase{"AH KH QH JH TD", Category::Straight}),
    // Named after the hand: "AH_KH_QH_JH_TH".
    [](const auto& row) {
        // Test names may hold only letters, digits and underscores, so spaces become underscores;
        // two rows with the same card string would give clashing names.
        std::string name = row.param.cards;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Walks every five-card hand once.
template <typename Visit>
void forEveryHand(Visit visit) {
    // Codes run 1 to 52, and each loop starts one above the loop outside it, so every hand comes
    // exactly once in ascending order: C(52,5) = 2,598,960 hands, with code 0 never used. The
    // upper bounds 48 to 52 leave room for the cards still to be picked, and the one array is
    // overwritten for each hand.
    std::array<CardCode, 5> cards{};
    for (int a = 1; a <= 48; ++a) {
        for (int b = a + 1; b <= 49; ++b) {
            for (int c = b + 1; c <= 50; ++c) {
                for (int d = c + 1; d <= 51; ++d) {
                    for (int e = d + 1; e <= 52; ++e) {
                        cards = {static_cast<CardCode>(a), static_cast<CardCode>(b),
                                 static_cast<CardCode>(c), static_cast<CardCode>(d),
                                 static_cast<CardCode>(e)};
                        visit(cards);
                    }
                }
            }
        }
    }
}

TEST(ClassifyAllHands, CountsPerCategoryAreTheTextbookOnes) {
    // std::optional orders nullopt before every category, so it can serve as a map key beside
    // them.
    std::map<std::optional<Category>, long> counts;
    forEveryHand([&](const std::array<CardCode, 5>& cards) { ++counts[classifyHand(cards)]; });

    // These sum to 2,598,960. Straight flushes leave out the four royals, and flushes leave out
    // all 40 straight flushes (5,148 - 40). JacksOrBetter is four ranks times 84,480 one-pair
    // hands each. The nullopt total is 1,302,540 high-card hands plus the 760,320 pairs of twos to
    // tens.
    const std::map<std::optional<Category>, long> expected = {
        {Category::RoyalFlush, 4},         {Category::StraightFlush, 36},
        {Category::FourOfAKind, 624},      {Category::FullHouse, 3744},
        {Category::Flush, 5108},           {Category::Straight, 10200},
        {Category::ThreeOfAKind, 54912},   {Category::TwoPairs, 123552},
        {Category::JacksOrBetter, 337920}, {std::nullopt, 2062860},
    };
    EXPECT_EQ(counts, expected);
}

TEST(ClassifyAllHands, ResultDoesNotDependOnTheOrderOfPositions) {
    // Every permutation of a sample of hands, one from each 997 of the deck's hands.
    long index = 0;
    forEveryHand([&](std::array<CardCode, 5> cards) {
        // index counts every hand walked, so hands 0, 997, 1994 and so on are tested: 2,607 of
        // them, each in all 120 orders of its five distinct codes.
        if (index++ % 997 != 0) {
            return;
        }
        const auto expected = classifyHand(cards);
        // next_permutation walks from the current order to the last lexicographic one, so starting
        // sorted visits all 120 orders.
        std::sort(cards.begin(), cards.end());
        do {
            // ASSERT_EQ returns only from this lambda, so a failure skips the rest of this hand's
            // orders while the walk goes on to later hands.
            ASSERT_EQ(classifyHand(cards), expected);
        } while (std::next_permutation(cards.begin(), cards.end()));
    });
}

TEST(RankSuitGrid, MarksOnlyCardsAndKeepsTheSpareRowsEmpty) {
    HandTables state;
    const Hand cards = {1, 13, 40, 0,
                        53};  // ace of hearts, two of hearts, ace of clubs, two non-cards
    // Codes 0 and 53 lie outside 1 to 52, so the three marks counted below come only from codes 1,
    // 13 and 40.
    buildRankSuitGrid(state, cards);
    buildCardSuitRank(state, cards);
    int marks = 0;
    for (const auto& row : state.rankSuitGrid) {
        for (auto cell : row) {
            marks += cell;
        }
    }
    EXPECT_EQ(marks, 3);
    // The cells fit rank index (code-1) % 13 and suit index (code-1) / 13. For example, 40 gives
    // rank 0 and suit 3.
    EXPECT_EQ(state.rankSuitGrid[0][0], 1);
    EXPECT_EQ(state.rankSuitGrid[12][0], 1);
    EXPECT_EQ(state.rankSuitGrid[0][3], 1);
    // The position tables are indexed from 1: position 3 holds code 40 with suit 3, and position 2
    // holds code 13 with rank 12.
    EXPECT_EQ(state.cardSuit[3], 3);
    EXPECT_EQ(state.cardRank[2], 12);
    // A non-card leaves its position cells as they were.
    EXPECT_EQ(state.cardSuit[4], 0);
    EXPECT_EQ(state.cardRank[5], 0);
    // Slot 0 is never a position, so it keeps its initial 0.
    EXPECT_EQ(state.cardSuit[0], 0);

    clearRankSuitGrid(state);
    clearCardSuitRank(state);
    // A default-constructed HandTables is the cleared state, so clearing must restore every cell
    // the builds wrote.
    EXPECT_EQ(state.rankSuitGrid, HandTables{}.rankSuitGrid);
    EXPECT_EQ(state.cardRank, HandTables{}.cardRank);
}

}  // namespace
}  // namespace quorvel::engine
