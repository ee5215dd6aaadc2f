// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "engine/handevaluator.h"
#include "engine/tabledisplay.h"

#include "cards.h"
#include "fakes.h"

namespace quorvel::engine {
namespace {

using testing::hand;
using testing::Table;
using toolkit::Property;

// Sets up a hand for evaluateHand alone. It scales and greys the paytable for the bet, clears the
// previous result and win, and copies in the five codes parsed by hand(), which throws on a typo.
// It then clears the recorder and the player's calls, so only what the evaluation itself writes or
// requests is left to check.
void evaluate(Table& table, const char* cards, int bet) {
    scalePaytable(table.form, bet);
    greyPaytable(table.form);
    table.state().bet = bet;
    table.state().result.reset();
    table.state().winAmount = 0;
    const auto codes = hand(cards);
    std::copy(codes.begin(), codes.end(), table.state().hand.begin());
    // Clearing here, after scalePaytable and greyPaytable, keeps their label writes out of the
    // recorder. Without it, ALosingHandChangesNothing would see the setup's changes.
    table.recorder.clear();
    table.player.calls.clear();
    table.probe.evaluateHand();
}

// result is an optional category, turned into a list of zero or one entries so the tests can
// compare it as a vector.
std::vector<Category> hits(const TableState& state) {
    return state.result ? std::vector<Category>{*state.result} : std::vector<Category>{};
}

// 4000 at bet 5 is 800 per coin. Only Wert_rf has its ForeColor written, turning it white, and the
// win sound is requested once.
TEST(EvaluateHand, RoyalFlushAtBetFiveLightsOnlyItsValueAndPays4000) {
    Table table;
    evaluate(table, "AH KH QH JH TH", 5);
    EXPECT_EQ(table.state().winAmount, 4000);
    EXPECT_EQ(hits(table.state()), std::vector<Category>{Category::RoyalFlush});
    EXPECT_EQ(table.recorder.controlsWriting(Property::ForeColor),
              std::vector<std::string>{"Wert_rf"});
    EXPECT_EQ(table.form.Wert_rf.ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(table.player.played(), std::vector<std::string>{"WInner.wav"});
}

// Each win is the category's base times the bet. For example, four of a kind is 75 at bet 3, so 25
// a coin; a flush is 20 at bet 4, so 5 a coin.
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
    // Each row gets a fresh Table, so no state, recording or sound call carries over between rows.
    for (const Row& row : rows) {
        Table table;
        evaluate(table, row.cards, row.bet);
        EXPECT_EQ(table.state().winAmount, row.win) << row.cards;
        EXPECT_EQ(hits(table.state()), std::vector<Category>{row.category}) << row.cards;
        EXPECT_EQ(valueLabel(table.form, row.category).ForeColor(), 0xFFFFFFu);
    }
}

// A pair of tens is below jacks, so the evaluation writes no property and makes no player call,
// not even a name.
TEST(EvaluateHand, ALosingHandChangesNothing) {
    Table table;
    evaluate(table, "TH TD 2S 8C 9H", 1);
    EXPECT_EQ(table.state().winAmount, 0);
    EXPECT_TRUE(hits(table.state()).empty());
    EXPECT_TRUE(table.recorder.changes().empty());
    EXPECT_TRUE(table.player.calls.empty());
}

// For every bet from kMinBet to kMaxBet, the full house pays 8 times the bet and matches the
// caption scalePaytable set. For example, bet 3 gives 24 and the label reads "24".
TEST(EvaluateHand, TheWinIsThePaytableValueAtTheGamesBetAsTheLitLabelShowsIt) {
    for (int bet = kMinBet; bet <= kMaxBet; ++bet) {
        Table table;
        evaluate(table, "KH KD KS 4C 4H", bet);
        EXPECT_EQ(table.state().winAmount, 8 * bet);
        EXPECT_EQ(table.form.Wert_fh.Caption(), std::to_string(8 * bet));
    }
}

// With sound off, the result and the win (25 for four of a kind at bet 1) are still set, but the
// player gets no call at all.
TEST(EvaluateHand, SoundOffStillLightsPaysAndFlags) {
    Table table;
    table.changeSettings([](engine::Settings& s) { s.soundOn = false; });
    evaluate(table, "AD AH AS AC 2H", 1);
    EXPECT_EQ(table.state().winAmount, 25);
    EXPECT_EQ(table.state().result, Category::FourOfAKind);
    EXPECT_TRUE(table.player.calls.empty());
}

// With failPlay set, play() returns false. The result and the win of 2 still stand, and exactly
// one play request was made.
TEST(EvaluateHand, AFailingWinSoundIsSkipped) {
    Table table;
    table.player.failPlay = true;
    evaluate(table, "AH AD KS KC 7H", 1);
    EXPECT_EQ(table.state().result, Category::TwoPairs);
    EXPECT_EQ(table.state().winAmount, 2);
    EXPECT_EQ(table.player.played().size(), 1u);
}

}  // namespace
}  // namespace quorvel::engine
