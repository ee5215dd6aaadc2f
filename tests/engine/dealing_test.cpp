// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>

#include "fakes.h"

namespace quorvel::engine {
namespace {

using testing::FakePlayer;
using testing::Table;
using toolkit::Property;

TEST(Deal, LeavesTheTableInTheHoldingState) {
    Table table;
    table.machine.placeBet(2);
    auto& form = table.form;
    const TableState& state = table.state();

    for (int position = 0; position < 5; ++position) {
        const toolkit::Image& card = form.card(position);
        EXPECT_EQ(card.Top(), 5000);
        EXPECT_EQ(card.Left(), (std::array{4200, 5640, 7080, 8520, 9960}[position])) << card.name();
        EXPECT_TRUE(card.Visible());
        EXPECT_TRUE(card.Enabled());
        EXPECT_EQ(card.Picture().name, toolkit::pictures::faceName(state.hand[position]));
    }
    EXPECT_TRUE(form.GIVE.Enabled());
    for (int bet = 1; bet <= 5; ++bet) {
        EXPECT_FALSE(form.coin(bet).Enabled());
    }
    for (auto* hidden : {&form.Signatur, &form.GameOver, &form.YOUWIN}) {
        EXPECT_FALSE(hidden->Visible()) << hidden->name();
    }
    EXPECT_FALSE(form.gamble.Visible());
    EXPECT_EQ(form.Wert_of_win.Caption(), "0");
    EXPECT_EQ(state.gambleCount, 0);
    EXPECT_EQ(state.speedStep, 50);
    EXPECT_EQ(state.cardSound, "card2.wav");
    EXPECT_EQ(state.takeSound, "stest8.wav");
    EXPECT_EQ(state.gambleWinSound, "T_Harp.wav");
    EXPECT_EQ(state.loseSound, "");
}

TEST(Deal, CardsArePairwiseDistinctInEveryDeal) {
    Table table;
    table.changeSettings([](engine::Settings& s) { s.speed = 100; });
    std::set<Hand> hands;
    for (int game = 0; game < 2000; ++game) {
        table.machine.placeBet(1);
        const auto& hand = table.state().hand;
        std::set<int> cards(hand.begin(), hand.begin() + 5);
        ASSERT_EQ(cards.size(), 5u);
        ASSERT_GE(*cards.begin(), 1);
        ASSERT_LE(*cards.rbegin(), 52);
        hands.insert(hand);
        table.loseGame();
    }
    // A reseed from a clock that never moves must not replay the last deal.
    EXPECT_GT(hands.size(), 1990u);
}

TEST(Deal, HandsTheCardSoundToThePlayerWithoutPlayingEvenWithSoundOff) {
    Table table;
    table.changeSettings([](engine::Settings& s) { s.soundOn = false; });
    table.machine.placeBet(1);
    ASSERT_FALSE(table.player.calls.empty());
    EXPECT_EQ(table.player.calls.front(), (FakePlayer::Call{"name", "card2.wav"}));
    EXPECT_TRUE(table.player.played().empty());
}

TEST(Deal, ADealtWinnerLightsButPaysNothing) {
    // Deal until a dealt hand already wins, then check nothing was paid.
    Table table;
    table.changeSettings([](engine::Settings& s) { s.speed = 100; });
    for (int game = 0; game < 500; ++game) {
        table.machine.placeBet(1);
        if (table.state().winAmount > 0) {
            EXPECT_EQ(table.form.Wert_of_win.Caption(), "0");
            EXPECT_EQ(table.state().credits, -(game + 1));
            EXPECT_EQ(table.player.played().back(), "WInner.wav");
            return;
        }
        table.loseGame();
    }
    FAIL() << "no dealt winner in 500 deals";
}

TEST(Deal, AFailureRunsTheBlockOnceMore) {
    Table table;
    table.pictures.failAfter = 3;  // the third back of the first run
    table.machine.placeBet(1);
    EXPECT_TRUE(table.form.GIVE.Enabled());
    EXPECT_EQ(table.state().credits, -1);  // the bet is not taken again
    // Steps 1 to 3 ran once: one card sound hand-over.
    int handOvers = 0;
    for (const auto& call : table.player.calls) {
        handOvers += call.name == "card2.wav" ? 1 : 0;
    }
    EXPECT_EQ(handOvers, 1);
    // Each run places the cards at Top 0, then the backs fall in 101 steps: Bild1 fell in
    // both runs, Bild3 only in the second (its back was the failing load).
    EXPECT_EQ(table.recorder.valuesOf("Bild1", Property::Top).size(), 2u * (1u + 101u));
    EXPECT_EQ(table.recorder.valuesOf("Bild3", Property::Top).size(), 2u + 101u);
}

TEST(Deal, AFailureInTheRepeatedRunReachesTheCaller) {
    Table table;
    table.changeSettings(
        [](engine::Settings& s) { s.cover = "999"; });  // a cover the resources do not hold
    EXPECT_THROW(table.machine.placeBet(1), toolkit::PictureError);
}

}  // namespace
}  // namespace quorvel::engine
