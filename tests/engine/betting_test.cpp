// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>

#include "engine/tabledisplay.h"

#include "fakes.h"

namespace quorvel::engine {
namespace {

using testing::Table;
using toolkit::Property;
using Change = testing::RecordingPresenter::Change;

// The nine payout captions in category order, from the top category down. This is the same order
// as the rows of the PayoutsForEveryBet table.
std::vector<std::string> paytableCaptions(toolkit::Form1Model& form) {
    return {form.Wert_rf.Caption(), form.wert_sf.Caption(), form.Wert_4k.Caption(),
            form.Wert_fh.Caption(), form.Wert_fl.Caption(), form.Wert_st.Caption(),
            form.Wert_3k.Caption(), form.Wert_tp.Caption(), form.Wert_pr.Caption()};
}

// The first 15 recorded writes are the bet's own: the bet caption, the five coin buttons disabled,
// then the nine captions scaled to bet 3. For example, the royal flush is 250 × 3 = 750.
TEST(PlaceBet, FromTheStartStateTakesTheBetShowsItAndScalesThePaytable) {
    Table table;
    table.machine.placeBet(3);

    // The bet's own steps come before the deal touches anything.
    const std::vector<Change> expected = {
        {"Wert_of_bet", Property::Caption, std::string("3")},
        {"coin1", Property::Enabled, false},
        {"coin2", Property::Enabled, false},
        {"coin3", Property::Enabled, false},
        {"coin4", Property::Enabled, false},
        {"coin5", Property::Enabled, false},
        {"Wert_rf", Property::Caption, std::string("750")},
        {"wert_sf", Property::Caption, std::string("150")},
        {"Wert_4k", Property::Caption, std::string("75")},
        {"Wert_fh", Property::Caption, std::string("24")},
        {"Wert_fl", Property::Caption, std::string("15")},
        {"Wert_st", Property::Caption, std::string("12")},
        {"Wert_3k", Property::Caption, std::string("9")},
        {"Wert_tp", Property::Caption, std::string("6")},
        {"Wert_pr", Property::Caption, std::string("3")},
    };
    const auto& changes = table.recorder.changes();
    // The size check comes first so that begin() + 15 cannot run past the end of the recording.
    ASSERT_GE(changes.size(), expected.size());
    EXPECT_EQ(std::vector<Change>(changes.begin(), changes.begin() + 15), expected);

    // Credits start at 0 and the bet is taken before any win, so the balance is 0 − 3 = −3.
    EXPECT_EQ(table.state().credits, -3);
    // The deal shows the balance in red.
    EXPECT_EQ(table.form.Wert_cr.Caption(), "-3");
    EXPECT_EQ(table.form.Wert_cr.ForeColor(), 0x0000FFu);
}

TEST(PlaceBet, EveryBetRewritesAllNineValues) {
    Table table;
    table.machine.placeBet(5);
    EXPECT_EQ(paytableCaptions(table.form),
              (std::vector<std::string>{"4000", "250", "125", "40", "25", "20", "15", "10", "5"}));
    // loseGame ends the hand so that the next bet is accepted.
    table.loseGame();
    table.machine.placeBet(1);
    EXPECT_EQ(paytableCaptions(table.form),
              (std::vector<std::string>{"250", "50", "25", "8", "5", "4", "3", "2", "1"}));
}

// Every category pays its one-coin value times the bet, except the royal flush at five coins: 4000
// instead of 5 × 250 = 1250.
TEST(PlaceBet, PayoutsForEveryBet) {
    const std::array<std::array<std::int32_t, 5>, 9> table = {{
        {250, 500, 750, 1000, 4000},
        {50, 100, 150, 200, 250},
        {25, 50, 75, 100, 125},
        {8, 16, 24, 32, 40},
        {5, 10, 15, 20, 25},
        {4, 8, 12, 16, 20},
        {3, 6, 9, 12, 15},
        {2, 4, 6, 8, 10},
        {1, 2, 3, 4, 5},
    }};
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        for (int bet = 1; bet <= 5; ++bet) {
            EXPECT_EQ(payout(kCategories[c], bet), table[c][static_cast<std::size_t>(bet - 1)])
                << categoryName(kCategories[c]) << " at bet " << bet;
        }
    }
}

// Two bets of 5 take the balance to −10 without stopping at zero. Near the bottom, INT32_MIN + 2 −
// 5 would overflow, so the balance stops at INT32_MIN instead.
TEST(PlaceBet, BetsGoOnBelowZeroAndStopAtTheLowerLimit) {
    Table table;
    table.machine.placeBet(5);
    table.loseGame();
    table.machine.placeBet(5);
    EXPECT_EQ(table.state().credits, -10);
    table.loseGame();

    table.state().credits = std::numeric_limits<std::int32_t>::min() + 2;
    table.machine.placeBet(5);
    EXPECT_EQ(table.state().credits, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(table.form.Wert_cr.Caption(), "-2147483648");
}

// The colour follows the sign of the balance: positive gives 0x00FF00, zero gives 0xFFFFFF and
// negative gives 0x0000FF. INT32_MAX is printed in full.
TEST(ShowCredits, ColoursTheBalanceBySign) {
    struct Row {
        std::int32_t credits;
        const char* text;
        toolkit::Colour colour;
    };
    const Row rows[] = {
        {1, "1", 0x00FF00},
        {0, "0", 0xFFFFFF},
        {-1, "-1", 0x0000FF},
        {128000, "128000", 0x00FF00},
        {std::numeric_limits<std::int32_t>::max(), "2147483647", 0x00FF00},
    };
    Table table;
    for (const Row& row : rows) {
        showCredits(table.form, row.credits);
        EXPECT_EQ(table.form.Wert_cr.Caption(), row.text);
        EXPECT_EQ(table.form.Wert_cr.ForeColor(), row.colour) << row.credits;
    }
}

// All five cards are held and drawn, and any win is taken, so the machine is back at betting. The
// recorder is then cleared, so only the new deal's writes are examined.
TEST(Deal, HidesEachHeldMarkAndReleasesEveryHold) {
    Table table;
    table.machine.placeBet(1);
    for (int k = 0; k < 5; ++k) {
        table.machine.toggleHold(k);
    }
    table.machine.draw();
    if (table.machine.phase() == Phase::Deciding) {
        table.machine.takeWin();
    }
    table.recorder.clear();
    table.machine.placeBet(1);
    std::vector<std::string> marks;
    // Keeps only the controls named with the held1( prefix. Each of the five marks must be written
    // once, in order 0 to 4, and the held set must be empty afterwards.
    for (const std::string& name : table.recorder.controlsWriting(Property::Visible)) {
        if (name.rfind("held1(", 0) == 0) {
            marks.push_back(name);
        }
    }
    EXPECT_EQ(marks, (std::vector<std::string>{"held1(0)", "held1(1)", "held1(2)", "held1(3)",
                                               "held1(4)"}));
    EXPECT_TRUE(table.machine.state().held.none());
}

}  // namespace
}  // namespace quorvel::engine
