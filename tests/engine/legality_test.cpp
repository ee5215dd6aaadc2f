// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player may do at each moment of a game, and that every action refuses
// the rest: whoever calls it, nothing changes, nothing is written to the table and
// nothing sounds.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/legality.h"

#include "fakes.h"

namespace quorvel::engine {
namespace {

using testing::nextGambleCard;
using testing::Table;

// Keeps each motion it is given until told to finish it: the machine stays in
// motion meanwhile, as while the view's clock plays it.
class HeldMotions : public MotionPlayer {
public:
    void play(Motion motion, std::function<void(std::exception_ptr)> finished) override {
        motion_ = std::move(motion);
        finished_ = std::move(finished);
    }
    // Plays every motion the machine asks for to its end.
    void finishAll() {
        while (finished_) {
            motion_.applyAll();
            std::exchange(finished_, nullptr)(nullptr);
        }
    }

private:
    Motion motion_;
    std::function<void(std::exception_ptr)> finished_;
};

void guess(Table& table, bool right) {
    const bool red = isRed(nextGambleCard(table));
    table.machine.gambleTurn(red == right ? GambleChoice::Red : GambleChoice::Black);
}

// A moment of the game, reached by the player's own actions.
struct Moment {
    const char* name;
    std::function<void(Table&, HeldMotions&)> reach;
    Phase phase;
};

const Moment kMoments[] = {
    {"BeforeTheFirstGame", [](Table&, HeldMotions&) {}, Phase::Idle},
    {"Holding", [](Table& t, HeldMotions&) { t.machine.placeBet(2); }, Phase::Holding},
    {"HoldingWithTwoHeld",
     [](Table& t, HeldMotions&) {
         t.machine.placeBet(2);
         t.machine.toggleHold(0);
         t.machine.toggleHold(3);
     },
     Phase::Holding},
    {"AWinWaiting", [](Table& t, HeldMotions&) { t.drawWith(1, "JH JD 2S 8C 9H"); },
     Phase::Deciding},
    {"AGambleTurn",
     [](Table& t, HeldMotions&) {
         t.drawWith(1, "JH JD 2S 8C 9H");
         t.machine.startGamble();
     },
     Phase::Gambling},
    {"AfterFourRightGuesses",
     [](Table& t, HeldMotions&) {
         t.drawWith(1, "JH JD 2S 8C 9H");
         t.machine.startGamble();
         for (int turn = 0; turn < 4; ++turn) {
             guess(t, true);
         }
     },
     Phase::Gambling},
    {"FiveTurnsDone",
     [](Table& t, HeldMotions&) {
         t.drawWith(1, "JH JD 2S 8C 9H");
         t.machine.startGamble();
         for (int turn = 0; turn < 5; ++turn) {
             guess(t, true);
         }
     },
     Phase::Idle},
    {"AGambleLost",
     [](Table& t, HeldMotions&) {
         t.drawWith(1, "JH JD 2S 8C 9H");
         t.machine.startGamble();
         guess(t, false);
     },
     Phase::Idle},
    {"AWinTaken",
     [](Table& t, HeldMotions&) {
         t.drawWith(3, "KH KD KS 4C 4H");
         t.machine.takeWin();
     },
     Phase::Idle},
    {"AHandLost", [](Table& t, HeldMotions&) { t.drawWith(1, "2H 4D 6S 8C TH"); }, Phase::Idle},
    // The deal's first card back is falling.
    {"ADealFalling",
     [](Table& t, HeldMotions& motions) {
         t.machine.setMotionPlayer(&motions);
         t.machine.placeBet(1);
     },
     Phase::Idle},
    // The gather is fanning the cards out.
    {"TheGatherPlaying",
     [](Table& t, HeldMotions& motions) {
         t.drawWith(1, "JH JD 2S 8C 9H");
         t.machine.setMotionPlayer(&motions);
         t.machine.startGamble();
     },
     Phase::Deciding},
};

// What each moment allows: bets, holds, draw, take, gamble, a guess, a menu command.
struct Expected {
    bool bets, holds, draw, takeWin, gamble, gambleTurn, menu;
};

Expected expectedAt(const Moment& moment, const TableState& state) {
    if (state.inMotion) {
        return {};
    }
    switch (moment.phase) {
        case Phase::Idle:
            return {true, false, false, false, false, false, true};
        case Phase::Holding:
            return {false, true, true, false, false, false, true};
        case Phase::Deciding:
            return {false, false, false, true, true, false, true};
        case Phase::Gambling:
            return {false, false, false, true, false, true, true};
    }
    return {};
}

// One thing the player may try, on the machine's own door.
struct Action {
    std::string name;
    std::function<void(Machine&)> run;
    std::function<bool(const Allowed&)> allowedBy;
};

std::vector<Action> allActions() {
    std::vector<Action> actions;
    for (int coins = 0; coins <= 6; ++coins) {
        actions.push_back({"bet " + std::to_string(coins),
                           [coins](Machine& m) { m.placeBet(coins); },
                           [coins](const Allowed& a) { return a.bet(coins); }});
    }
    for (int k = -1; k <= 5; ++k) {
        actions.push_back({"hold " + std::to_string(k), [k](Machine& m) { m.toggleHold(k); },
                           [k](const Allowed& a) { return a.hold(k); }});
    }
    actions.push_back(
        {"draw", [](Machine& m) { m.draw(); }, [](const Allowed& a) { return a.draw; }});
    actions.push_back(
        {"take", [](Machine& m) { m.takeWin(); }, [](const Allowed& a) { return a.takeWin; }});
    actions.push_back(
        {"gamble", [](Machine& m) { m.startGamble(); }, [](const Allowed& a) { return a.gamble; }});
    actions.push_back({"red", [](Machine& m) { m.gambleTurn(GambleChoice::Red); },
                       [](const Allowed& a) { return a.gambleTurn; }});
    actions.push_back({"black", [](Machine& m) { m.gambleTurn(GambleChoice::Black); },
                       [](const Allowed& a) { return a.gambleTurn; }});
    return actions;
}

class Legality : public ::testing::TestWithParam<Moment> {};

TEST_P(Legality, AllowsWhatTheMomentOffersAndEveryActionRefusesTheRest) {
    const Moment& moment = GetParam();
    for (const Action& action : allActions()) {
        SCOPED_TRACE(action.name);
        Table table;
        HeldMotions motions;
        moment.reach(table, motions);
        const TableState before = table.machine.state();
        ASSERT_EQ(before.phase, moment.phase);

        const Allowed can = allowed(before);
        const Expected want = expectedAt(moment, before);
        EXPECT_EQ(can.bets.all(), want.bets);
        EXPECT_EQ(can.bets.any(), want.bets);
        EXPECT_EQ(can.holds.all(), want.holds);
        EXPECT_EQ(can.holds.any(), want.holds);
        EXPECT_EQ(can.draw, want.draw);
        EXPECT_EQ(can.takeWin, want.takeWin);
        EXPECT_EQ(can.gamble, want.gamble);
        // The fifth right guess collects, so a gamble never stands at five turns.
        EXPECT_EQ(can.gambleTurn, want.gambleTurn && before.gambleCount < 5);
        EXPECT_EQ(can.menu, want.menu);

        const std::size_t writes = table.recorder.changes().size();
        const std::size_t calls = table.player.calls.size();
        action.run(table.machine);
        if (action.allowedBy(can)) {
            EXPECT_NE(table.machine.state(), before) << "an allowed action did nothing";
            continue;
        }
        EXPECT_EQ(table.machine.state(), before) << "a refused action changed the state";
        EXPECT_EQ(table.recorder.changes().size(), writes) << "a refused action wrote";
        EXPECT_EQ(table.player.calls.size(), calls) << "a refused action sounded";
        // And the motion under way goes on to its end undisturbed.
        motions.finishAll();
        EXPECT_FALSE(table.machine.inMotion());
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, Legality, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<Moment>& row) {
                             return std::string(row.param.name);
                         });

// The draw in the Idle phase, the fault that once drew a hand no bet had paid for
// and offered its win: refused before the first game and after each ending.
TEST(Legality, NoDrawWithoutABet) {
    Table table;
    table.machine.draw();
    EXPECT_EQ(table.machine.phase(), Phase::Idle);
    EXPECT_EQ(table.state().winAmount, 0);
    EXPECT_FALSE(table.form.Comm_Take.Enabled());

    table.drawWith(1, "KH KD KS 4C 4H");
    table.machine.takeWin();
    const std::int32_t credits = table.state().credits;
    table.machine.draw();
    table.machine.takeWin();
    EXPECT_EQ(table.state().credits, credits) << "one win paid twice";
}

// What a game given up after a fault gives back is the stake the state says is
// open: taken by the bet, settled when the game pays or loses.
TEST(Legality, TheOpenStakeIsTakenByTheBetAndSettledByTheEnding) {
    struct Row {
        const char* name;
        std::function<void(Table&)> play;
        std::int32_t open;
    };
    const Row rows[] = {
        {"before any game", [](Table&) {}, 0},
        {"dealt", [](Table& t) { t.machine.placeBet(4); }, 4},
        {"a win drawn", [](Table& t) { t.drawWith(2, "KH KD KS 4C 4H"); }, 2},
        {"gambling",
         [](Table& t) {
             t.drawWith(3, "JH JD 2S 8C 9H");
             t.machine.startGamble();
             guess(t, true);
         },
         3},
        {"a hand lost", [](Table& t) { t.drawWith(5, "2H 4D 6S 8C TH"); }, 0},
        {"a win taken",
         [](Table& t) {
             t.drawWith(2, "KH KD KS 4C 4H");
             t.machine.takeWin();
         },
         0},
        {"a gamble lost",
         [](Table& t) {
             t.drawWith(2, "KH KD KS 4C 4H");
             t.machine.startGamble();
             guess(t, false);
         },
         0},
        // Credits at their lower limit give less than the bet: only that is open.
        {"a bet at the credits' limit",
         [](Table& t) {
             t.state().credits = std::numeric_limits<std::int32_t>::min() + 2;
             t.machine.placeBet(5);
         },
         2},
    };
    for (const Row& row : rows) {
        Table table;
        row.play(table);
        EXPECT_EQ(table.state().openStake, row.open) << row.name;
        const std::int32_t credits = table.state().credits;
        EXPECT_EQ(table.machine.abandonGame(), row.open) << row.name;
        EXPECT_EQ(table.state().credits, credits + row.open) << row.name;
        EXPECT_EQ(table.state().openStake, 0) << row.name;
        EXPECT_EQ(table.machine.phase(), Phase::Idle) << row.name;
        EXPECT_TRUE(allowed(table.state()).bet(1)) << row.name;
    }
}

}  // namespace
}  // namespace quorvel::engine
