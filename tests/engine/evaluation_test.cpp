// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "engine/handevaluator.h"

#include "cards.h"
#include "fakes.h"

namespace quorvel::engine {
namespace {

using testing::hand;
using testing::Table;
using toolkit::Property;

void evaluate(Table& table, const char* cards, int bet) {
    table.machine.scalePaytable(bet);
    table.machine.greyPaytable();
    table.machine.clearHitFlags();
    table.machine.state().winAmount = 0;
    const auto codes = hand(cards);
    std::copy(codes.begin(), codes.end(), table.machine.state().hand.begin());
    table.recorder.clear();
    table.player.calls.clear();
    table.machine.evaluateFinalHand();
}

std::vector<Category> hits(const TableState& state) {
    std::vector<Category> up;
    for (Category category : kCategories) {
        if (isHit(state, category)) {
            up.push_back(category);
        }
    }
    return up;
}

TEST(EvaluateHand, RoyalFlushAtBetFiveLightsOnlyItsValueAndPays4000) {
    Table table;
    evaluate(table, "AH KH QH JH TH", 5);
    EXPECT_EQ(table.machine.state().winAmount, 4000);
    EXPECT_EQ(hits(table.machine.state()), std::vector<Category>{Category::RoyalFlush});
    EXPECT_EQ(table.recorder.controlsWriting(Property::ForeColor),
              std::vector<std::string>{"Wert_rf"});
    EXPECT_EQ(table.form.Wert_rf.ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(table.player.played(), std::vector<std::string>{"WInner.wav"});
}

TEST(EvaluateHand, PaysEachCategoryItsBaseTimesTheBet) {
    struct Row {
        const char* cards;
        int bet;
        Category category;
        std::int32_t win;
    };
    const Row rows[] = {
        {"5S 4S 3S 2S AS", 2, Category::StraightFlush, 100},
        {"AD AH AS AC 2H", 3, Category::FourOfAKind, 75},
        {"KH KD KS 4C 4H", 1, Category::FullHouse, 8},
        {"2H 7H 9H JH KH", 4, Category::Flush, 20},
        {"AH KD QS JC TH", 5, Category::Straight, 20},
        {"2H 2D 2S 9C KH", 1, Category::ThreeOfAKind, 3},
        {"AH AD KS KC 7H", 2, Category::TwoPairs, 4},
        {"JH JD 2S 8C 9H", 1, Category::JacksOrBetter, 1},
    };
    for (const Row& row : rows) {
        Table table;
        evaluate(table, row.cards, row.bet);
        EXPECT_EQ(table.machine.state().winAmount, row.win) << row.cards;
        EXPECT_EQ(hits(table.machine.state()), std::vector<Category>{row.category}) << row.cards;
        EXPECT_EQ(table.machine.valueLabel(row.category).ForeColor(), 0xFFFFFFu);
    }
}

TEST(EvaluateHand, ALosingHandChangesNothing) {
    Table table;
    evaluate(table, "TH TD 2S 8C 9H", 1);
    EXPECT_EQ(table.machine.state().winAmount, 0);
    EXPECT_TRUE(hits(table.machine.state()).empty());
    EXPECT_TRUE(table.recorder.changes().empty());
    EXPECT_TRUE(table.player.calls.empty());
}

TEST(EvaluateHand, TheWinIsTheNumberShownInTheLitLabel) {
    Table table;
    table.machine.scalePaytable(1);
    table.form.Wert_fh.setCaption("77");  // as a gamble might have left it
    const auto codes = hand("KH KD KS 4C 4H");
    std::copy(codes.begin(), codes.end(), table.machine.state().hand.begin());
    table.machine.evaluateFinalHand();
    EXPECT_EQ(table.machine.state().winAmount, 77);
}

TEST(EvaluateHand, SoundOffStillLightsPaysAndFlags) {
    Table table;
    table.form.SoundCO.setEnabled(false);
    evaluate(table, "AD AH AS AC 2H", 1);
    EXPECT_EQ(table.machine.state().winAmount, 25);
    EXPECT_TRUE(table.machine.state().hitFourOfAKind);
    EXPECT_TRUE(table.player.calls.empty());
}

TEST(EvaluateHand, AFailingWinSoundIsSkipped) {
    Table table;
    table.player.failPlay = true;
    evaluate(table, "AH AD KS KC 7H", 1);
    EXPECT_EQ(table.machine.state().hitTwoPairs, -1);
    EXPECT_EQ(table.machine.state().winAmount, 2);
    EXPECT_EQ(table.player.played().size(), 1u);
}

}  // namespace
}  // namespace quorvel::engine
