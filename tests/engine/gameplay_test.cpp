// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games on the engine, with a seeded generator and every write recorded.
#include <gtest/gtest.h>

#include <set>

#include "cards.h"
#include "fakes.h"

namespace quorvel::engine {
namespace {

using testing::hand;
using testing::nextGambleCard;
using testing::Table;
using toolkit::Property;

// Replaces the dealt hand, as if the deal had given these cards.
void rig(Table& table, const char* cards) {
    // hand() throws on a bad card, so a typo stops the test. The five codes overwrite what the
    // deal gave, so draw and evaluation see these cards.
    const auto codes = hand(cards);
    std::copy(codes.begin(), codes.end(), table.state().hand.begin());
}

// toggleHold flips each card, so this holds all five only when none was held before; calling it
// twice releases them again.
void holdAll(Table& table) {
    for (int k = 0; k < 5; ++k) {
        table.machine.toggleHold(k);
    }
}

// nextGambleCard runs a copy of the table's generator through the same retry past the game's
// cards, so this picks the colour the next turn will show.
GambleChoice rightGuess(const Table& table) {
    return isRed(nextGambleCard(table)) ? GambleChoice::Red : GambleChoice::Black;
}

// The opposite colour of the card the next turn will show, so the turn is lost on purpose.
GambleChoice wrongGuess(const Table& table) {
    return isRed(nextGambleCard(table)) ? GambleChoice::Black : GambleChoice::Red;
}

// The five coins are enabled between games and disabled while a game runs; the control's name
// tells which one failed.
void expectCoins(const toolkit::Form1Model& form, bool enabled) {
    for (const auto* coin : {&form.coin1, &form.coin2, &form.coin3, &form.coin4, &form.coin5}) {
        EXPECT_EQ(coin->Enabled(), enabled) << coin->name();
    }
}

// Wins a game with the given final hand at the given bet, holding everything.
void winWith(Table& table, int bet, const char* cards) {
    // Bets, swaps in the given cards and holds all five, so the draw replaces nothing and the
    // final hand is exactly these cards. An ASSERT here returns only from this helper, which is
    // why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    table.machine.placeBet(bet);
    rig(table, cards);
    holdAll(table);
    table.machine.draw();
    ASSERT_GT(table.state().winAmount, 0) << cards;
}

// Every way through a game, with the phase after each step.
TEST(Game, PhaseFollowsEveryStepOfTheGame) {
    // A fresh machine starts Idle. A bet leads to Holding. After the draw, a loss goes back to
    // Idle and a win goes to Deciding. From Deciding, startGamble leads to Gambling, while takeWin
    // or a lost turn ends in Idle.
    Table table;
    Machine& machine = table.machine;
    EXPECT_EQ(machine.phase(), Phase::Idle);

    machine.placeBet(1);
    EXPECT_EQ(machine.phase(), Phase::Holding);
    rig(table, "2H 5D 8S JC KH");
    holdAll(table);
    machine.draw();
    EXPECT_EQ(machine.phase(), Phase::Idle) << "a lost draw";

    // Stops the test here if the rigged hand did not win, since every later step needs a win to
    // take or gamble.
    ASSERT_NO_FATAL_FAILURE(winWith(table, 1, "AH AD 8S JC KH"));
    EXPECT_EQ(machine.phase(), Phase::Deciding);
    machine.takeWin();
    EXPECT_EQ(machine.phase(), Phase::Idle) << "a win taken";

    ASSERT_NO_FATAL_FAILURE(winWith(table, 1, "AH AD 8S JC KH"));
    machine.startGamble();
    EXPECT_EQ(machine.phase(), Phase::Gambling);
    machine.gambleTurn(rightGuess(table));
    EXPECT_EQ(machine.phase(), Phase::Gambling) << "a turn won";
    machine.takeWin();
    EXPECT_EQ(machine.phase(), Phase::Idle) << "a gambled win taken";

    ASSERT_NO_FATAL_FAILURE(winWith(table, 1, "AH AD 8S JC KH"));
    machine.startGamble();
    machine.gambleTurn(wrongGuess(table));
    EXPECT_EQ(machine.phase(), Phase::Idle) << "a turn lost";

    ASSERT_NO_FATAL_FAILURE(winWith(table, 1, "AH AD 8S JC KH"));
    machine.startGamble();
    // No takeWin follows: after the fifth right guess the machine collects the win by itself and
    // returns to Idle.
    for (int turn = 0; turn < 5; ++turn) {
        machine.gambleTurn(rightGuess(table));
    }
    EXPECT_EQ(machine.phase(), Phase::Idle) << "five turns won and collected";
}

TEST(Game, ALosingDrawEndsWithGameOverAndOpensTheCoins) {
    Table table;
    table.machine.placeBet(2);
    rig(table, "2H 5D 8S JC KH");
    holdAll(table);
    table.machine.draw();
    const auto& form = table.form;
    EXPECT_EQ(table.state().winAmount, 0);
    EXPECT_TRUE(form.GameOver.Visible());
    EXPECT_TRUE(form.Signatur.Visible());
    EXPECT_EQ(form.GameOver.Top(), 1300);
    expectCoins(form, true);
    EXPECT_FALSE(form.GIVE.Enabled());
    EXPECT_FALSE(form.Comm_Take.Enabled());
    EXPECT_FALSE(form.Comm_Gamble.Enabled());
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(form.card(k).Enabled());
    }
    // Credits start at 0 and the bet of 2 is taken at the deal, so a loss leaves -2.
    EXPECT_EQ(table.state().credits, -2);
    EXPECT_EQ(form.Wert_cr.Caption(), "-2");
}

TEST(Game, AWinTakenGoesIntoTheCredits) {
    Table table;
    // At bet 3 the deal takes 3 credits, so taking the 24 of the full house leaves -3 + 24 = 21.
    winWith(table, 3, "KH KD KS 4C 4H");  // full house, 24
    const auto& form = table.form;
    EXPECT_TRUE(form.Comm_Take.Enabled());
    EXPECT_TRUE(form.Comm_Gamble.Enabled());
    expectCoins(form, false);
    // The win field stays at "0" until the win is taken; the lit paytable label alone shows the
    // amount.
    EXPECT_EQ(form.Wert_of_win.Caption(), "0");
    EXPECT_EQ(form.Wert_fh.ForeColor(), 0xFFFFFFu);

    table.player.calls.clear();
    table.machine.takeWin();
    EXPECT_EQ(table.player.played(), std::vector<std::string>{"stest8.wav"});
    EXPECT_EQ(table.state().credits, 21);
    EXPECT_EQ(form.Wert_cr.Caption(), "21");
    EXPECT_EQ(form.Wert_cr.ForeColor(), 0x00FF00u);
    EXPECT_EQ(form.Wert_of_win.Caption(), "24");
    EXPECT_TRUE(form.YOUWIN.Visible());
    EXPECT_EQ(form.YOUWIN.Top(), 1300);
    EXPECT_TRUE(form.Signatur.Visible());
    EXPECT_FALSE(form.Comm_Take.Enabled());
    EXPECT_FALSE(form.Comm_Gamble.Enabled());
    expectCoins(form, true);
    EXPECT_EQ(form.red.BackColor(), 0xC0C0FFu);
    EXPECT_EQ(form.Black.BackColor(), 0x808080u);
}

TEST(Game, FiveRightGuessesOnARoyalFlushCollect128000WithoutTake) {
    Table table;
    winWith(table, 5, "AH KH QH JH TH");
    EXPECT_EQ(table.form.Wert_rf.Caption(), "4000");
    table.machine.startGamble();
    EXPECT_TRUE(table.form.gamble.Visible());
    EXPECT_EQ(table.form.gamble.Picture().name, "101");
    EXPECT_EQ(table.form.red.BackColor(), 0x0000FFu);
    EXPECT_EQ(table.form.Black.BackColor(), 0x404040u);

    const std::vector<std::string> doubled = {"8000", "16000", "32000", "64000", "128000"};
    for (int turn = 0; turn < 5; ++turn) {
        // The calls are cleared before each turn, so after the loop played() holds only the fifth
        // turn's two requests.
        table.player.calls.clear();
        table.machine.gambleTurn(rightGuess(table));
        EXPECT_EQ(table.form.Wert_rf.Caption(), doubled[static_cast<std::size_t>(turn)]);
        EXPECT_EQ(table.form.gamble.Picture().name,
                  toolkit::pictures::faceName(table.state().gambleCard));
        if (turn < 4) {
            EXPECT_EQ(table.form.Wert_of_win.Caption(), "0");
            EXPECT_TRUE(table.form.Comm_Take.Enabled());
            EXPECT_TRUE(table.form.red.Enabled());
        }
    }
    // The fifth right guess requests the correct sound and then the gamble-win sound as it
    // collects.
    EXPECT_EQ(table.player.played(), (std::vector<std::string>{"Correct.wav", "T_Harp.wav"}));
    // The bet of 5 is taken at the deal, and 4000 doubled five times gives 128000, collected
    // without takeWin.
    EXPECT_EQ(table.state().credits, -5 + 128000);
    EXPECT_EQ(table.form.Wert_of_win.Caption(), "128000");
    EXPECT_TRUE(table.form.YOUWIN.Visible());
    EXPECT_FALSE(table.form.Comm_Take.Enabled());
    EXPECT_FALSE(table.form.red.Enabled());
    EXPECT_FALSE(table.form.Black.Enabled());
    EXPECT_EQ(table.form.red.BackColor(), 0xC0C0FFu);
    expectCoins(table.form, true);
}

TEST(Game, AWrongGuessLosesTheWin) {
    Table table;
    // Two pairs at bet 2 pays 4, which the first right guess doubles to 8. The wrong guess then
    // drops the win to 0, and the credits keep only the -2 of the bet.
    winWith(table, 2, "AH AD KS KC 7H");  // two pairs, 4
    table.machine.startGamble();
    table.machine.gambleTurn(rightGuess(table));
    EXPECT_EQ(table.form.Wert_tp.Caption(), "8");
    table.player.calls.clear();
    table.machine.gambleTurn(wrongGuess(table));

    EXPECT_EQ(table.form.Wert_tp.Caption(), "0");
    EXPECT_EQ(table.state().winAmount, 0);
    EXPECT_EQ(table.state().credits, -2);
    EXPECT_EQ(table.form.Wert_of_win.Caption(), "0");
    EXPECT_TRUE(table.form.GameOver.Visible());
    EXPECT_EQ(table.form.GameOver.Top(), 1300);
    expectCoins(table.form, true);
    EXPECT_FALSE(table.form.Comm_Take.Enabled());
    EXPECT_FALSE(table.form.red.Enabled());
    EXPECT_FALSE(table.form.Black.Enabled());
    // The lose sound is an empty name, still requested.
    EXPECT_EQ(table.player.played(), std::vector<std::string>{""});
}

TEST(Game, JacksOrBetterDoubledTwiceThenTaken) {
    Table table;
    // The pair of jacks pays 1 at bet 1, doubled twice to 4; after the bet of 1, taking it leaves
    // -1 + 4 = 3.
    winWith(table, 1, "JH JD 2S 8C 9H");
    table.machine.startGamble();
    table.machine.gambleTurn(rightGuess(table));
    table.machine.gambleTurn(rightGuess(table));
    EXPECT_EQ(table.form.Wert_pr.Caption(), "4");
    table.machine.takeWin();
    EXPECT_EQ(table.state().credits, -1 + 4);
    EXPECT_EQ(table.form.Wert_of_win.Caption(), "4");
    EXPECT_FALSE(table.form.red.Enabled());
    EXPECT_EQ(table.form.red.BackColor(), 0xC0C0FFu);
}

// With all five held, the draw writes no Top at all. The hand stays as dealt, and the cards stay
// at the held height of 4500.
TEST(Game, HoldingAllFiveMovesNothingAndPaysTheDealtHand) {
    Table table;
    table.machine.placeBet(1);
    rig(table, "AD AH AS AC 2H");
    holdAll(table);
    const auto dealt = table.state().hand;
    table.recorder.clear();
    table.machine.draw();
    EXPECT_TRUE(table.recorder.controlsWriting(Property::Top).empty());
    EXPECT_EQ(table.state().hand, dealt);
    EXPECT_EQ(table.state().winAmount, 25);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(table.form.card(k).Top(), 4500);
    }
}

// Holding none, all ten cards of the deal and the draw must differ. A won game is taken so the
// next placeBet starts from Idle.
TEST(Game, HoldingNoneReplacesAllFiveWithUnseenCards) {
    Table table;
    for (int game = 0; game < 200; ++game) {
        table.machine.placeBet(1);
        const auto dealt = table.state().hand;
        table.machine.draw();
        const auto& drawn = table.state().hand;
        std::set<int> all(dealt.begin(), dealt.begin() + 5);
        all.insert(drawn.begin(), drawn.begin() + 5);
        ASSERT_EQ(all.size(), 10u) << "game " << game;
        for (int k = 0; k < 5; ++k) {
            ASSERT_EQ(table.form.card(k).Top(), 4500);
        }
        if (table.machine.phase() == Phase::Deciding) {
            table.machine.takeWin();
        }
    }
}

// A held card rises to Top 4500 and drops back to 5000 when released. Once released, the draw
// replaces it.
TEST(Game, ACardClickedTwiceIsNotHeld) {
    Table table;
    table.machine.placeBet(1);
    table.machine.toggleHold(2);
    EXPECT_EQ(table.form.Bild3.Top(), 4500);
    EXPECT_TRUE(table.machine.state().held[2]);
    table.machine.toggleHold(2);
    EXPECT_EQ(table.form.Bild3.Top(), 5000);
    EXPECT_FALSE(table.machine.state().held[2]);
    // Holding never shows a HELD mark.
    EXPECT_FALSE(table.form.held1[2].Visible());

    const CardCode dealt = table.state().hand[2];
    table.machine.draw();
    EXPECT_NE(table.state().hand[2], dealt);
}

// The speed is changed after the deal, with only Bild5 left unheld; the draw uses the new step of
// 1, not the 50 in effect at the deal.
TEST(Game, ASpeedChosenBetweenDealAndDrawIsUsedByTheDraw) {
    Table table;
    table.machine.placeBet(1);
    table.changeSettings([](engine::Settings& s) { s.speed = 1; });
    table.machine.toggleHold(0);
    table.machine.toggleHold(1);
    table.machine.toggleHold(2);
    table.machine.toggleHold(3);
    table.recorder.clear();
    table.machine.draw();
    // Bild5 slides out in 3600 steps and drops in 4501.
    EXPECT_EQ(table.recorder.valuesOf("Bild5", Property::Top).size(), 3600u + 4501u);
    EXPECT_EQ(table.state().speedStep, 1);
}

// With positions 1 and 3 held, Bild1, Bild3 and Bild5 are replaced. The first six runs of Top
// writes show all three sliding out before any drops in. At speed 50, Bild1 slides from 7550 to
// 11100, which is 71 steps of 50 and 72 values, then drops in 91 values ending at 4500.
TEST(Game, TheDrawSlidesEveryCardOutBeforeAnyDropsIn) {
    Table table;
    table.machine.placeBet(1);
    table.machine.toggleHold(1);
    table.machine.toggleHold(3);
    table.recorder.clear();
    table.machine.draw();
    std::vector<std::string> order;
    for (const auto& change : table.recorder.changes()) {
        if (change.property == Property::Top && (order.empty() || order.back() != change.control)) {
            order.push_back(change.control);
        }
    }
    ASSERT_GE(order.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 6),
              (std::vector<std::string>{"Bild1", "Bild3", "Bild5", "Bild1", "Bild3", "Bild5"}));
    const auto slideOut = table.recorder.valuesOf("Bild1", Property::Top);
    EXPECT_EQ(slideOut.size(), 72u + 91u);
    EXPECT_EQ(std::get<std::int32_t>(slideOut.front()), 7550);
    EXPECT_EQ(std::get<std::int32_t>(slideOut[71]), 11100);
    EXPECT_EQ(std::get<std::int32_t>(slideOut.back()), 4500);
}

// One speed and the final Top and Left each card must reach when the cards are gathered for the
// gamble.
struct GatherRow {
    int speed;
    std::array<std::pair<int, int>, 5> ends;  // Top, Left of Bild1..Bild5
};

class Gather : public ::testing::TestWithParam<GatherRow> {};

// startGamble fans the cards to Left 3700 plus 240 per card. The final Tops differ by speed: Bild2
// stops at 4830 at speed 1 but at 4840 at 50 and 100. Gathering also clears every hold.
TEST_P(Gather, FansTheCardsIntoAPileAtTheLeft) {
    Table table;
    winWith(table, 1, "KH KD KS 4C 4H");
    table.changeSettings([&](engine::Settings& s) { s.speed = GetParam().speed; });
    table.machine.startGamble();
    for (int k = 0; k < 5; ++k) {
        const auto [top, left] = GetParam().ends[static_cast<std::size_t>(k)];
        EXPECT_EQ(table.form.card(k).Top(), top) << "Bild" << k + 1;
        EXPECT_EQ(table.form.card(k).Left(), left) << "Bild" << k + 1;
    }
    EXPECT_TRUE(table.machine.state().held.none());
}

// Each row's test name comes from speedName, so the rows read Slow, Normal and Fast.
INSTANTIATE_TEST_SUITE_P(
    Speeds, Gather,
    ::testing::Values(
        GatherRow{1, {{{4640, 3700}, {4830, 3940}, {5020, 4180}, {5210, 4420}, {5410, 4660}}}},
        GatherRow{50, {{{4640, 3700}, {4840, 3940}, {5040, 4180}, {5190, 4420}, {5390, 4660}}}},
        GatherRow{100, {{{4640, 3700}, {4840, 3940}, {5040, 4180}, {5240, 4420}, {5440, 4660}}}}),
    [](const auto& row) { return testing::speedName(row.param.speed); });

// The speed is set to 1 after the draw, yet the banner still falls in the same 1 + 26 Top writes;
// takeWin uses the speed step copied at the draw.
TEST(Game, AYouWinBannerUsesTheSpeedCopiedAtTheDraw) {
    Table table;
    winWith(table, 1, "KH KD KS 4C 4H");
    table.changeSettings([](engine::Settings& s) { s.speed = 1; });
    table.recorder.clear();
    table.machine.takeWin();
    EXPECT_EQ(table.recorder.valuesOf("YOUWIN", Property::Top).size(), 1u + 26u);
}

// Credits set to 10 below the int32 maximum and then given the 4000 win would overflow; instead
// they stop at 2147483647, and the label shows that value.
TEST(Game, CreditsSaturateAtTheUpperLimit) {
    Table table;
    winWith(table, 5, "AH KH QH JH TH");
    table.state().credits = std::numeric_limits<std::int32_t>::max() - 10;
    table.machine.takeWin();
    EXPECT_EQ(table.state().credits, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(table.form.Wert_cr.Caption(), "2147483647");
}

}  // namespace
}  // namespace quorvel::engine
