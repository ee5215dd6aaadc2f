// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/sessionstatistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "cards.h"
#include "fakes.h"

namespace quorvel::engine {
namespace {

using testing::hand;
using testing::Table;

const StrategyAnalyzer& sharedAnalyzer() {
    static const StrategyAnalyzer analyzer;
    return analyzer;
}

// A table whose games are watched, with a clock that ticks a minute per reading.
struct WatchedTable : Table {
    WatchedTable()
        : statistics(sharedAnalyzer, [this] {
              return std::chrono::system_clock::time_point{} + std::chrono::minutes(++ticks);
          }) {
        machine.addObserver(&statistics);
        statistics.setOnGameEnded([this] { ++endings; });
    }

    void guess(bool right) {
        const bool red = isRed(testing::nextGambleCard(*this));
        machine.gambleTurn(red == right ? GambleChoice::Red : GambleChoice::Black);
    }

    SessionStatistics statistics;
    int ticks = 0;
    int endings = 0;
};

TEST(SessionStatistics, FollowsAScriptedRunOfGames) {
    WatchedTable table;
    // 1: a pat full house at bet 2, taken: +16.
    table.drawWith(2, "KH KD KS 4C 4H", 0b11111);
    table.machine.takeWin();
    // 2: a losing hand held whole at bet 1.
    table.drawWith(1, "2H 5D 8S JC KH", 0b11111);
    // 3: jacks at bet 5, two right guesses then a wrong one.
    table.drawWith(5, "JH JD 2S 8C 9H", 0b11111);
    table.machine.startGamble();
    table.guess(true);
    table.guess(true);
    table.guess(false);
    // 4: four aces at bet 3, one right guess, taken: 75 doubled = 150.
    table.drawWith(3, "AD AH AS AC 2H", 0b11111);
    table.machine.startGamble();
    table.guess(true);
    table.machine.takeWin();

    const SessionStatistics& s = table.statistics;
    EXPECT_EQ(table.endings, 4);
    EXPECT_EQ(s.games(), 4);
    EXPECT_EQ(s.coinsBet(), 2 + 1 + 5 + 3);
    EXPECT_EQ(s.coinsWon(), 16 + 150);
    EXPECT_EQ(s.net(), 166 - 11);
    EXPECT_DOUBLE_EQ(s.actualReturn(), 166.0 / 11.0);
    EXPECT_EQ(s.gamesAtBet(), (std::array<long, 6>{0, 1, 1, 1, 0, 1}));
    std::array<long, 9> hits{};
    hits[static_cast<std::size_t>(Category::FullHouse)] = 1;
    hits[static_cast<std::size_t>(Category::JacksOrBetter)] = 1;
    hits[static_cast<std::size_t>(Category::FourOfAKind)] = 1;
    EXPECT_EQ(s.hits(), hits);
    EXPECT_EQ(s.gambleTurnsWon(), 3);
    EXPECT_EQ(s.gambleTurnsLost(), 1);
    EXPECT_EQ(s.longestGambleStreak(), 2);
    EXPECT_EQ(s.biggestWin(), 150);
    EXPECT_EQ(s.creditHistory(), (std::vector<std::int32_t>{0, 14, 13, 8, 155}));
    EXPECT_EQ(s.highestCredits(), 155);

    ASSERT_EQ(s.highscores().size(), 2u);
    const Highscore& top = s.highscores()[0];
    EXPECT_EQ(top.amount, 150);
    EXPECT_EQ(top.hand, Category::FourOfAKind);
    EXPECT_EQ(top.bet, 3);
    EXPECT_EQ(top.doublings, 1);
    EXPECT_EQ(s.highscores()[1].amount, 16);
    EXPECT_LT(s.highscores()[1].when, top.when);
}

// One game's gamble: the turns won, then a lost turn or a take (five won turns
// collect by themselves).
struct Gamble {
    int won;
    bool thenLost;
};

struct StreakRow {
    const char* name;
    std::vector<Gamble> games;
    int longest;
};

class GambleStreak : public ::testing::TestWithParam<StreakRow> {};

// The longest streak counts the turns won within one game's gamble, never a run that
// goes on into the next game.
TEST_P(GambleStreak, CountsTheTurnsWonInOneGamble) {
    WatchedTable table;
    for (const Gamble& game : GetParam().games) {
        table.drawWith(1, "KH KD KS 4C 4H", 0b11111);  // full house
        if (game.won == 0 && !game.thenLost) {
            table.machine.takeWin();
            continue;
        }
        table.machine.startGamble();
        for (int turn = 0; turn < game.won; ++turn) {
            table.guess(true);
        }
        if (game.thenLost) {
            table.guess(false);
        } else if (game.won < 5) {
            table.machine.takeWin();
        }
        ASSERT_EQ(table.machine.phase(), Phase::Idle) << "the game did not end";
    }
    EXPECT_EQ(table.statistics.longestGambleStreak(), GetParam().longest);
}

INSTANTIATE_TEST_SUITE_P(
    SessionStatistics, GambleStreak,
    ::testing::Values(StreakRow{"NoGamble", {{0, false}, {0, false}}, 0},
                      StreakRow{"ALostFirstTurn", {{0, true}}, 0},
                      StreakRow{"TakenWinsDoNotJoin", {{3, false}, {3, false}}, 3},
                      StreakRow{
                          "ATakeWithoutGambleBetween", {{2, false}, {0, false}, {2, false}}, 2},
                      StreakRow{"AllFiveThenMore", {{5, false}, {2, false}, {4, true}}, 5},
                      StreakRow{"ALostTurnEndsTheRun", {{2, true}, {1, false}}, 2}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SessionStatistics, RatesEachHoldAgainstTheBest) {
    WatchedTable table;
    // Four to a royal with a pair of jacks: keeping the pair gives value away.
    table.drawWith(5, "AS KS QS JS JD", 0b11000);
    const StrategyMeter& meter = table.statistics.strategy();
    EXPECT_EQ(meter.gamesRated, 1);
    EXPECT_EQ(meter.costlyHolds, 1);
    const auto values = sharedAnalyzer().holdValues(hand("AS KS QS JS JD"), 5);
    EXPECT_DOUBLE_EQ(meter.lastBest, values[0b01111].expected());
    EXPECT_DOUBLE_EQ(meter.lastHeld, values[0b11000].expected());
    EXPECT_NEAR(meter.creditsCost, meter.lastBest - meter.lastHeld, 1e-12);

    // The best hold costs nothing.
    table.machine.takeWin();
    table.drawWith(1, "AH KH QH JH TH", 0b11111);
    EXPECT_EQ(table.statistics.strategy().costlyHolds, 1);
    EXPECT_EQ(table.statistics.strategy().gamesRated, 2);
}

TEST(SessionStatistics, KeepsOnlyTheTenBiggestWinsInOrder) {
    WatchedTable table;
    const std::array<int, 12> bets = {1, 5, 2, 4, 3, 5, 1, 2, 3, 4, 5, 1};
    for (int bet : bets) {
        table.drawWith(bet, "KH KD KS 4C 4H", 0b11111);  // full house: 8 x bet
        table.machine.takeWin();
    }
    const auto& list = table.statistics.highscores();
    ASSERT_EQ(list.size(), SessionStatistics::kHighscoreCount);
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_GE(list[i - 1].amount, list[i].amount);
        if (list[i - 1].amount == list[i].amount) {
            EXPECT_LT(list[i - 1].when, list[i].when) << "equal wins keep their order";
        }
    }
    EXPECT_EQ(list.front().amount, 40);
    EXPECT_EQ(list.back().amount, 8);
}

TEST(SessionStatistics, AnAbandonedGameIsTakenBackFromTheMoneyAndTheHandsHit) {
    WatchedTable table;
    Machine& machine = table.machine;
    // A deal that fails twice never reaches the statistics.
    const std::set<std::string> names = std::exchange(table.pictures.names, {});
    EXPECT_THROW(machine.placeBet(4), toolkit::PictureError);
    table.pictures.names = names;
    EXPECT_EQ(machine.abandonGame(), 4);

    // A full house drawn whose gamble cannot start: hit and bet taken back.
    table.drawWith(2, "KH KD KS 4C 4H", 0b11111);
    table.pictures.failAfter = 1;
    EXPECT_THROW(machine.startGamble(), toolkit::PictureError);
    EXPECT_EQ(machine.abandonGame(), 2);

    // A game that ends keeps counting.
    table.drawWith(1, "JH JD 2S 8C 9H", 0b11111);
    machine.takeWin();

    const SessionStatistics& s = table.statistics;
    EXPECT_EQ(machine.state().credits, 0);
    EXPECT_EQ(s.net(), machine.state().credits);
    EXPECT_EQ(s.coinsBet(), 1);
    EXPECT_EQ(s.coinsWon(), 1);
    EXPECT_EQ(s.games(), 1);
    EXPECT_EQ(s.gamesAtBet(), (std::array<long, 6>{0, 1, 0, 0, 0, 0}));
    std::array<long, 9> hits{};
    hits[static_cast<std::size_t>(Category::JacksOrBetter)] = 1;
    EXPECT_EQ(s.hits(), hits);
    EXPECT_EQ(s.creditHistory(), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(table.endings, 2) << "the windows hear of the abandoned game too";
}

// The session's mistakes, told game by game as the machine tells them, at a fixed time.
struct MistakeSession {
    static constexpr auto kNoon = std::chrono::system_clock::time_point(std::chrono::hours(490000));

    // One drawn game: its bet, the deal, the advice's hold-back if any, the hold drawn.
    void draw(int bet, const char* dealt, unsigned heldMask, std::optional<bool> advised = {}) {
        statistics.betPlaced(bet);
        if (advised) {
            statistics.holdAdvised(*advised);
        }
        statistics.handDrawn(hand(dealt), heldMask, std::nullopt, 0);
    }

    SessionStatistics statistics{sharedAnalyzer, [] { return kNoon; }};
};

struct MistakeRow {
    const char* name;
    const char* dealt;
    int bet;
    unsigned held;
    bool costly;
};

class MistakeRecord : public ::testing::TestWithParam<MistakeRow> {};

// Only a hold worth less than the best, exactly, is a mistake: the best hold and a hold
// worth the same as the best are none, however differently they are written.
TEST_P(MistakeRecord, IsMadeOnlyOfAHoldWorthLessThanTheBest) {
    const MistakeRow& row = GetParam();
    MistakeSession session;
    session.draw(row.bet, row.dealt, row.held);
    const auto values = sharedAnalyzer().holdValues(hand(row.dealt), row.bet);
    const unsigned best = StrategyAnalyzer::bestHold(values);
    ASSERT_EQ(session.statistics.strategy().costlyHolds, row.costly ? 1 : 0) << "as the meter";
    if (!row.costly) {
        EXPECT_TRUE(session.statistics.mistakes().empty());
        EXPECT_EQ(session.statistics.mistakesRecorded(), 0);
        return;
    }
    ASSERT_EQ(session.statistics.mistakes().size(), 1u);
    const Mistake& m = session.statistics.mistakes().front();
    EXPECT_EQ(m.when, MistakeSession::kNoon);
    EXPECT_EQ(m.bet, row.bet);
    EXPECT_EQ(m.dealt, hand(row.dealt));
    EXPECT_EQ(m.heldMask, row.held);
    EXPECT_EQ(m.bestMask, best);
    EXPECT_EQ(m.heldValue, values[row.held].expected());
    EXPECT_EQ(m.bestValue, values[best].expected());
    EXPECT_GT(m.cost(), 0);
    EXPECT_DOUBLE_EQ(m.cost(), session.statistics.strategy().creditsCost);
    EXPECT_FALSE(m.warned);
    EXPECT_EQ(session.statistics.mistakesRecorded(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    SessionStatistics, MistakeRecord,
    ::testing::Values(
        // Four to a royal broken up for a pair of jacks.
        MistakeRow{"PairOverFourToARoyal", "AS KS QS JS JD", 5, 0b11000, true},
        MistakeRow{"FourToARoyalAtBetOne", "AS KS QS JS JD", 1, 0b11000, true},
        MistakeRow{"NothingHeldOfAFlush", "AH KH QH 3H 7H", 2, 0b00000, true},
        MistakeRow{"AKingAloneOverFourToAFlush", "2H 2S 7H 9H KH", 5, 0b10000, true},
        MistakeRow{"TheBestHold", "AS KS QS JS JD", 5, 0b01111, false},
        MistakeRow{"APatRoyal", "AH KH QH JH TH", 3, 0b11111, false},
        // Four aces draw four aces whatever the fifth card: holding it or not is a tie.
        MistakeRow{"TiedWithTheBestKickerHeld", "AH AD AS AC KH", 5, 0b11111, false},
        MistakeRow{"TiedWithTheBestKickerDrawn", "AH AD AS AC KH", 5, 0b01111, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Warned only when the advice held this game's draw back and the player drew with a
// hold still worth less; the next game starts unwarned.
TEST(SessionStatistics, AMistakeIsWarnedOnlyWhenTheAdviceHeldItsDrawBack) {
    MistakeSession session;
    session.draw(5, "2H 2S 7H 9H KH", 0b00011, false);  // the pair kept against the advice
    session.draw(5, "2H 2S 7H 9H KH", 0b00011);         // the same without advice
    session.draw(5, "2H 2S 7H 9H KH", 0b11101, true);   // corrected to the four hearts
    session.draw(5, "AS KS QS JS JD", 0b11000);
    const std::vector<Mistake>& list = session.statistics.mistakes();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].warned);
    EXPECT_FALSE(list[1].warned) << "the advice is told again for every game";
    EXPECT_EQ(list[1].dealt, list[0].dealt);
    EXPECT_FALSE(list[2].warned);
    EXPECT_EQ(list[2].dealt, hand("AS KS QS JS JD"));
}

// The list keeps the newest 500, oldest first; the count goes on past them, and a game
// given up after its draw keeps its mistake.
TEST(SessionStatistics, KeepsTheNewestMistakesAndCountsThemAll) {
    int minutes = 0;
    SessionStatistics statistics(sharedAnalyzer, [&minutes] {
        return std::chrono::system_clock::time_point{} + std::chrono::minutes(++minutes);
    });
    const auto dealt = hand("AS KS QS JS JD");
    const long made = static_cast<long>(SessionStatistics::kMistakesKept) + 3;
    for (long game = 0; game < made; ++game) {
        statistics.betPlaced(1 + static_cast<int>(game % 5));
        statistics.handDrawn(dealt, 0b11000, Category::JacksOrBetter, 1);
        if (game + 1 == made) {
            statistics.gameAbandoned(1 + static_cast<int>(game % 5), 0);
        } else {
            statistics.gameEnded(0, 0);
        }
    }
    const std::vector<Mistake>& list = statistics.mistakes();
    ASSERT_EQ(list.size(), SessionStatistics::kMistakesKept);
    EXPECT_EQ(statistics.mistakesRecorded(), made);
    EXPECT_EQ(list.front().when, std::chrono::system_clock::time_point{} + std::chrono::minutes(4));
    EXPECT_EQ(list.back().when,
              std::chrono::system_clock::time_point{} + std::chrono::minutes(made));
    EXPECT_EQ(list.back().bet, 1 + static_cast<int>((made - 1) % 5)) << "the abandoned game's";
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                               [](const Mistake& a, const Mistake& b) { return a.when < b.when; }));
}

// Where the analyser fails: building its tables as the hand is rated, or already as
// the bet warms it up.
struct FailingAnalyzerRow {
    const char* name;
    bool warmUpFails;
};

class FailingAnalyzer : public ::testing::TestWithParam<FailingAnalyzerRow> {
protected:
    FailingAnalyzer()
        : statistics(
              [this]() -> const StrategyAnalyzer& {
                  ++analyzerCalls;
                  throw std::runtime_error("no tables");
              },
              std::chrono::system_clock::now,
              [] {
                  if (GetParam().warmUpFails) {
                      throw std::system_error(
                          std::make_error_code(std::errc::resource_unavailable_try_again));
                  }
              }) {
        table.machine.addObserver(&statistics);
    }

    Table table;
    int analyzerCalls = 0;
    SessionStatistics statistics;
};

TEST_P(FailingAnalyzer, StatisticsCountOnWithoutRatingHoldsAndStopAsking) {
    table.drawWith(2, "KH KD KS 4C 4H");  // full house, 16
    table.machine.takeWin();
    table.drawWith(1, "2H 5D 8S JC KH");
    table.drawWith(5, "JH JD 2S 8C 9H");  // jacks, 5
    table.machine.takeWin();

    EXPECT_EQ(table.state().credits, 16 - 2 - 1 + 5 - 5);
    EXPECT_EQ(statistics.games(), 3);
    EXPECT_EQ(statistics.coinsBet(), 8);
    EXPECT_EQ(statistics.coinsWon(), 21);
    EXPECT_EQ(statistics.hits()[static_cast<std::size_t>(Category::FullHouse)], 1);
    EXPECT_EQ(statistics.hits()[static_cast<std::size_t>(Category::JacksOrBetter)], 1);
    EXPECT_EQ(statistics.creditHistory(), (std::vector<std::int32_t>{0, 14, 13, 13}));
    ASSERT_EQ(statistics.highscores().size(), 2u);
    EXPECT_EQ(statistics.highscores()[0].hand, Category::FullHouse);

    EXPECT_FALSE(statistics.strategyAvailable());
    EXPECT_EQ(statistics.strategy().gamesRated, 0);
    EXPECT_EQ(analyzerCalls, GetParam().warmUpFails ? 0 : 1) << "a failed analyser is asked once";
}

INSTANTIATE_TEST_SUITE_P(SessionStatistics, FailingAnalyzer,
                         ::testing::Values(FailingAnalyzerRow{"TablesFail", false},
                                           FailingAnalyzerRow{"WarmUpFails", true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quorvel::engine
