// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The advice before the draw: what it says of a dealt hand against the exact analyser,
// and how DRAW behaves with it on, off, and before the analyser is ready.
#include "engine/advice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/analyzercache.h"
#include "engine/sessionstatistics.h"

#include "cards.h"
#include "fakes.h"
#include "sharedanalyzer.h"

namespace quorvel::engine {
namespace {

using testing::analyzer;
using testing::caption;
using testing::hand;
using testing::Table;

HoldAdvice adviceFor(const char* dealt, int bet) {
    return HoldAdvice(hand(dealt), bet, analyzer().holdValues(hand(dealt), bet));
}

// The positions held as a mask: {0, 2} -> 0b101.
unsigned holds(const std::vector<int>& positions) {
    unsigned mask = 0;
    for (const int k : positions) {
        mask |= 1u << k;
    }
    return mask;
}

struct BestHoldRow {
    const char* name;
    const char* dealt;
    int bet;
    std::vector<int> best;
    const char* line;
};

class BestHold : public ::testing::TestWithParam<BestHoldRow> {};

TEST_P(BestHold, IsTheAnalysersBestWithItsExactValuePerCoin) {
    const BestHoldRow& row = GetParam();
    const HoldValues values = analyzer().holdValues(hand(row.dealt), row.bet);
    const HoldAdvice advice(hand(row.dealt), row.bet, values);
    EXPECT_EQ(advice.best(), StrategyAnalyzer::bestHold(values));
    EXPECT_EQ(advice.best(), holds(row.best));
    EXPECT_EQ(advice.bestLine(), row.line);
    EXPECT_LE(lineLength(advice.bestLine()), HoldAdvice::kLineLength);

    // The figure is the exact fraction per coin, to the nearest hundredth.
    const std::string line = advice.bestLine();
    const double shown = std::stod(line.substr(line.rfind('(') + 1));
    const HoldValue& best = values[advice.best()];
    const double exact =
        static_cast<double>(best.payoutSum) / static_cast<double>(best.draws * row.bet);
    EXPECT_LE(std::abs(shown - exact), 0.005) << exact;
    // Nothing is worth more, and the best costs nothing.
    EXPECT_FALSE(advice.costs(advice.best()));
    for (unsigned mask = 0; mask < 32; ++mask) {
        EXPECT_LE(values[mask].expected(), best.expected()) << mask;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hands, BestHold,
    ::testing::Values(
        // A pat flush gives way to four to a royal flush, at every bet.
        BestHoldRow{"FourToARoyalInAPatFlushAtFive",
                    "AH KH QH JH 3H",
                    5,
                    {0, 1, 2, 3},
                    "Best: hold A\u2665 K\u2665 Q\u2665 J\u2665 (18.28)"},
        BestHoldRow{"FourToARoyalInAPatFlushAtOne",
                    "AH KH QH JH 3H",
                    1,
                    {0, 1, 2, 3},
                    "Best: hold A\u2665 K\u2665 Q\u2665 J\u2665 (6.57)"},
        // A low pair gives way to four to a flush.
        BestHoldRow{"FourToAFlushOverALowPair",
                    "2H 2S 7H 9H KH",
                    5,
                    {0, 2, 3, 4},
                    "Best: hold 2\u2665 7\u2665 9\u2665 K\u2665 (1.02)"},
        // Nothing worth keeping: five new cards.
        BestHoldRow{
            "NothingDrawsFive", "TH 9H 5H 8D 4D", 5, {}, "Best: hold nothing, draw five (0.36)"},
        // Four aces alone or with their kicker are worth exactly 25 a coin: the lower
        // mask, the four, wherever they lie.
        BestHoldRow{"FourAcesTieWithTheirKickerAtTheEnd",
                    "AH AD AS AC KH",
                    5,
                    {0, 1, 2, 3},
                    "Best: hold A\u2665 A\u2666 A\u2660 A\u2663 (25.00)"},
        BestHoldRow{"FourAcesTieWithTheirKickerInFront",
                    "KH AH AD AS AC",
                    5,
                    {1, 2, 3, 4},
                    "Best: hold A\u2665 A\u2666 A\u2660 A\u2663 (25.00)"},
        // A dealt royal flush: 4000 for five coins, 250 a coin below.
        BestHoldRow{"DealtRoyalFlushAtFive",
                    "TH JH QH KH AH",
                    5,
                    {0, 1, 2, 3, 4},
                    "Best: hold T\u2665 J\u2665 Q\u2665 K\u2665 A\u2665 (800.00)"},
        BestHoldRow{"DealtRoyalFlushAtOne",
                    "TS JS QS KS AS",
                    1,
                    {0, 1, 2, 3, 4},
                    "Best: hold T\u2660 J\u2660 Q\u2660 K\u2660 A\u2660 (250.00)"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BestHold, TiesAreResolvedTheSameWayEachTime) {
    for (const char* dealt : {"AH AD AS AC KH", "KH AH AD AS AC"}) {
        const HoldAdvice first = adviceFor(dealt, 5);
        for (int again = 0; again < 3; ++again) {
            const HoldAdvice next = adviceFor(dealt, 5);
            EXPECT_EQ(next.best(), first.best()) << dealt;
            EXPECT_EQ(next.bestLine(), first.bestLine()) << dealt;
        }
        // The other hold of the tie costs nothing: it is no mistake to keep it.
        EXPECT_FALSE(first.costs(0b11111)) << dealt;
    }
}

struct CostRow {
    const char* name;
    const char* dealt;
    int bet;
    std::vector<int> held;
    const char* line;
};

class HoldCost : public ::testing::TestWithParam<CostRow> {};

TEST_P(HoldCost, IsToldAgainstTheBest) {
    const CostRow& row = GetParam();
    const HoldAdvice advice = adviceFor(row.dealt, row.bet);
    EXPECT_TRUE(advice.costs(holds(row.held)));
    EXPECT_EQ(advice.costLine(holds(row.held)), row.line);
    EXPECT_LE(lineLength(advice.costLine(holds(row.held))), HoldAdvice::kLineLength);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, HoldCost,
    ::testing::Values(
        CostRow{"ThePatFlush",
                "AH KH QH JH 3H",
                5,
                {0, 1, 2, 3, 4},
                "Yours 5.00, costs 13.28 - DRAW again"},
        CostRow{"TheLowPair", "2H 2S 7H 9H KH", 5, {0, 1}, "Yours 0.81, costs 0.21 - DRAW again"},
        CostRow{"NothingHeldBesideFourToAFlush",
                "2H 2S 7H 9H KH",
                5,
                {},
                "Yours 0.35, costs 0.67 - DRAW again"},
        CostRow{"ADealtRoyalThrownAway",
                "TH JH QH KH AH",
                5,
                {},
                "Yours 0.29, costs 799.71 - DRAW again"},
        // Both round to 0.48, yet the lone jack is worth less than the three suited
        // cards: the fractions decide.
        CostRow{"WorthLessBeyondRounding",
                "7H 6H 4H 8D JS",
                5,
                {4},
                "Yours 0.48, costs <0.01 - DRAW again"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AdviceCards, AreRankAndSuitSymbol) {
    EXPECT_EQ(adviceCardName(*parseCard("JH")), "J\u2665");
    EXPECT_EQ(adviceCardName(*parseCard("TD")), "T\u2666");
    EXPECT_EQ(adviceCardName(*parseCard("AS")), "A\u2660");
    EXPECT_EQ(adviceCardName(*parseCard("2C")), "2\u2663");
    for (int code = 1; code <= kDeckSize; ++code) {
        const std::string name = adviceCardName(code);
        EXPECT_EQ(lineLength(name), 2u) << code;
        EXPECT_EQ(name[0], shortName(code)[0]) << code;
    }
}

// The analyser's own advice answers from the meters' cache, and only once its tables
// are there.
TEST(AnalyzerAdvice, AnswersOnlyOnceTheTablesAreBuilt) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const AnalyzerCache cache([released] {
        released.wait();
        return AnalyzerCache::Tables(std::shared_ptr<const StrategyAnalyzer>(), &analyzer());
    });
    const AnalyzerAdvice advice(cache);
    const auto dealt = hand("2H 2S 7H 9H KH");
    EXPECT_FALSE(advice.holdValues(dealt, 5)) << "nothing asked for the tables yet";
    advice.prepare();
    EXPECT_FALSE(advice.holdValues(dealt, 5)) << "still building";
    release.set_value();
    cache.analyzer();  // waits for the build
    const auto values = advice.holdValues(dealt, 5);
    ASSERT_TRUE(values);
    EXPECT_EQ(StrategyAnalyzer::bestHold(*values), holds({0, 2, 3, 4}));
}

TEST(AnalyzerAdvice, HasNoAnswerWhenTheTablesFailed) {
    const AnalyzerCache cache(
        []() -> AnalyzerCache::Tables { throw std::runtime_error("no memory for the tables"); });
    const AnalyzerAdvice advice(cache);
    advice.prepare();
    EXPECT_THROW(cache.analyzer(), std::runtime_error);
    EXPECT_FALSE(advice.holdValues(hand("2H 2S 7H 9H KH"), 5));
}

// Hands the analyser's values over at once, or has none yet.
class TestAdvice : public Advice {
public:
    void prepare() const override { ++prepared; }
    std::optional<HoldValues> holdValues(const std::array<CardCode, 5>& dealt,
                                         int bet) const override {
        if (!ready) {
            return std::nullopt;
        }
        return analyzer().holdValues(dealt, bet);
    }
    bool ready = true;
    mutable int prepared = 0;
};

// Counts the draws and what the advice reports of them.
class DrawCounter : public GameObserver {
public:
    void betPlaced(int) override {}
    void handDrawn(const std::array<CardCode, 5>& dealt, unsigned held, std::optional<Category>,
                   std::int32_t) override {
        draws.push_back({dealt, held});
    }
    void holdAdvised(bool corrected) override { advised.push_back(corrected); }
    void gambleTurnPlayed(bool, std::int32_t) override {}
    void gameEnded(std::int32_t, std::int32_t) override {}
    void gameAbandoned(std::int32_t, std::int32_t) override {}

    struct Draw {
        std::array<CardCode, 5> dealt;
        unsigned held;
    };
    std::vector<Draw> draws;
    std::vector<bool> advised;
};

const std::string kSignature = toolkit::Form1Model().Signatur.Caption();

class AdviceAtTheTable : public ::testing::Test {
protected:
    AdviceAtTheTable() {
        table.machine.setAdvice(advice);
        table.machine.addObserver(&counter);
        switchAdvice(true);
    }

    void switchAdvice(bool on) {
        table.changeSettings([on](Settings& settings) { settings.advice = on; });
    }
    // A deal of these cards at the bet, advised as its end advises when the advice
    // was on as it began.
    void deal(const char* dealt, int bet = 5) {
        const bool advised = table.machine.settings().advice;
        table.machine.placeBet(bet);
        const auto codes = hand(dealt);
        std::copy(codes.begin(), codes.end(), table.state().hand.begin());
        if (advised) {
            table.probe.adviseDeal();
        }
    }
    // DRAW as often as it takes, and a win taken: the coins take the next bet.
    void finish() {
        for (int press = 0; press < 2 && holding(); ++press) {
            table.machine.draw();
        }
        ASSERT_FALSE(holding());
        if (table.machine.phase() == Phase::Deciding) {
            table.machine.takeWin();
        }
    }
    void hold(std::initializer_list<int> positions) {
        for (const int k : positions) {
            table.machine.toggleHold(k);
        }
    }
    std::string line() const { return table.form.Signatur.Caption(); }
    bool lineShown() const { return table.form.Signatur.Visible(); }
    bool holding() const { return table.machine.phase() == Phase::Holding; }

    Table table;
    std::shared_ptr<TestAdvice> advice = std::make_shared<TestAdvice>();
    DrawCounter counter;
};

TEST_F(AdviceAtTheTable, TheDealsEndNamesTheBestHoldUntilTheDraw) {
    table.machine.placeBet(5);
    EXPECT_EQ(advice->prepared, 1) << "the deal asks the analyser to get ready";
    EXPECT_TRUE(lineShown()) << "shown again at the deal's end";
    EXPECT_EQ(
        line(),
        HoldAdvice(table.state().hand, 5, analyzer().holdValues(table.state().hand, 5)).bestLine());
    finish();
    counter.draws.clear();
    counter.advised.clear();

    deal("2H 2S 7H 9H KH");
    EXPECT_EQ(line(), "Best: hold 2\u2665 7\u2665 9\u2665 K\u2665 (1.02)");
    hold({0, 2, 3, 4});
    EXPECT_EQ(line(), "Best: hold 2\u2665 7\u2665 9\u2665 K\u2665 (1.02)")
        << "holds change nothing";
    table.machine.draw();
    EXPECT_FALSE(holding()) << "the best hold draws at once";
    EXPECT_EQ(counter.draws.size(), 1u);
    EXPECT_TRUE(counter.advised.empty()) << "nothing was held back";
    EXPECT_EQ(line(), kSignature) << "its usual words after the draw";
}

TEST_F(AdviceAtTheTable, TwoPressesWithAWorseHoldDrawOnce) {
    deal("2H 2S 7H 9H KH");
    hold({0, 1});  // the low pair
    const Hand dealt = table.state().hand;
    table.machine.draw();
    EXPECT_TRUE(holding()) << "the first press is held back";
    EXPECT_EQ(table.state().hand, dealt);
    EXPECT_TRUE(table.form.GIVE.Enabled());
    EXPECT_TRUE(lineShown());
    EXPECT_EQ(line(), "Yours 0.81, costs 0.21 - DRAW again");
    EXPECT_TRUE(counter.draws.empty());

    table.machine.draw();
    EXPECT_FALSE(holding()) << "the second press draws";
    ASSERT_EQ(counter.draws.size(), 1u);
    EXPECT_EQ(counter.draws[0].held, holds({0, 1}));
    EXPECT_EQ(counter.advised, std::vector<bool>{false}) << "kept against the advice";
    EXPECT_EQ(line(), kSignature);
}

TEST_F(AdviceAtTheTable, AChangeOfTheHoldsArmsTheCheckAgain) {
    deal("2H 2S 7H 9H KH");
    table.machine.draw();  // nothing held
    ASSERT_TRUE(holding());
    EXPECT_EQ(line(), "Yours 0.35, costs 0.67 - DRAW again");

    // Held and let go again: a change all the same.
    hold({1});
    EXPECT_EQ(line(), "Best: hold 2\u2665 7\u2665 9\u2665 K\u2665 (1.02)");
    hold({1});
    table.machine.draw();
    EXPECT_TRUE(holding()) << "checked again";
    EXPECT_EQ(line(), "Yours 0.35, costs 0.67 - DRAW again");

    // Another worse hold is checked on its own.
    hold({0, 1});
    table.machine.draw();
    EXPECT_TRUE(holding());
    EXPECT_EQ(line(), "Yours 0.81, costs 0.21 - DRAW again");

    // Corrected to the best: it draws at once.
    hold({1, 2, 3, 4});
    table.machine.draw();
    EXPECT_FALSE(holding());
    ASSERT_EQ(counter.draws.size(), 1u);
    EXPECT_EQ(counter.draws[0].held, holds({0, 2, 3, 4}));
    EXPECT_EQ(counter.advised, std::vector<bool>{true}) << "corrected after the advice";
}

TEST_F(AdviceAtTheTable, EitherHoldOfATieDrawsAtOnce) {
    for (const auto& kept : {holds({0, 1, 2, 3}), holds({0, 1, 2, 3, 4})}) {
        deal("AH AD AS AC KH");
        for (int k = 0; k < 5; ++k) {
            if ((kept & (1u << k)) != 0) {
                table.machine.toggleHold(k);
            }
        }
        table.machine.draw();
        EXPECT_FALSE(holding()) << kept;
        finish();
    }
    EXPECT_TRUE(counter.advised.empty());
}

// With the advice off, the game is the game without it, write for write.
TEST(AdviceSwitchedOff, LeavesEveryGameAsDesigned) {
    struct Run {
        Table table;
        DrawCounter counter;
    };
    auto play = [](Run& run) {
        for (int game = 0; game < 30; ++game) {
            run.table.machine.placeBet(1 + game % 5);
            if (game % 3 == 0) {
                run.table.machine.toggleHold(game % 5);
            }
            run.table.machine.draw();  // the first press always draws
            ASSERT_NE(run.table.machine.phase(), Phase::Holding) << game;
            if (run.table.machine.phase() == Phase::Deciding) {
                run.table.machine.takeWin();
            }
        }
    };
    Run without;
    without.table.machine.addObserver(&without.counter);
    play(without);

    Run off;
    auto advice = std::make_shared<TestAdvice>();
    off.table.machine.setAdvice(advice);
    off.table.machine.addObserver(&off.counter);
    play(off);

    EXPECT_EQ(advice->prepared, 0);
    EXPECT_EQ(off.counter.draws.size(), 30u);
    EXPECT_TRUE(off.counter.advised.empty());
    EXPECT_TRUE(off.table.recorder.changes() == without.table.recorder.changes())
        << "the same writes in the same order";
}

TEST_F(AdviceAtTheTable, ADealBeforeTheAnalyserIsReadyGetsNone) {
    advice->ready = false;
    table.recorder.clear();
    table.machine.placeBet(5);
    EXPECT_FALSE(lineShown()) << "hidden by the deal, as designed";
    EXPECT_TRUE(table.recorder.valuesOf("Signatur", toolkit::Property::Caption).empty());
    table.machine.draw();  // nothing held: worse than the best of almost every hand
    EXPECT_FALSE(holding()) << "drawn at once";
    EXPECT_EQ(line(), kSignature);
    finish();

    // Ready by the next deal.
    advice->ready = true;
    table.machine.placeBet(5);
    EXPECT_TRUE(lineShown());
    EXPECT_NE(line(), kSignature);
}

TEST_F(AdviceAtTheTable, SwitchingTakesEffectFromTheNextDeal) {
    switchAdvice(false);
    deal("2H 2S 7H 9H KH");
    switchAdvice(true);
    table.machine.draw();
    EXPECT_FALSE(holding()) << "this deal had no advice";
    EXPECT_EQ(line(), kSignature);
    finish();

    deal("2H 2S 7H 9H KH");
    switchAdvice(false);
    table.machine.draw();
    EXPECT_TRUE(holding()) << "this deal was advised";
    table.machine.draw();
    EXPECT_FALSE(holding());
}

TEST_F(AdviceAtTheTable, AGameGivenUpLeavesTheLineItsOwnWords) {
    deal("2H 2S 7H 9H KH");
    table.machine.draw();  // held back
    ASSERT_NE(line(), kSignature);
    table.machine.abandonGame();
    EXPECT_TRUE(lineShown()) << "the ending shows it";
    EXPECT_EQ(line(), kSignature);
    table.machine.placeBet(5);
    EXPECT_EQ(line().rfind("Best: hold ", 0), 0u) << "the next deal is advised afresh";
}

// The session's record of the advice: what the player did after a held-back press.
TEST_F(AdviceAtTheTable, TheSessionCountsHoldsCorrectedAndKeptAgainstTheAdvice) {
    SessionStatistics statistics([]() -> const StrategyAnalyzer& { return analyzer(); });
    table.machine.addObserver(&statistics);
    auto play = [this](std::initializer_list<int> first, std::initializer_list<int> change) {
        deal("2H 2S 7H 9H KH");
        hold(first);
        table.machine.draw();
        if (holding()) {
            hold(change);
        }
        finish();
    };
    play({0, 1}, {1, 2, 3, 4});  // corrected to the four hearts
    play({0, 1}, {});            // the pair kept
    play({}, {0, 1});            // changed, yet still worth less
    play({0, 2, 3, 4}, {});      // the best at once: no advice to heed
    EXPECT_EQ(statistics.strategy().correctedAfterAdvice, 1);
    EXPECT_EQ(statistics.strategy().keptAgainstAdvice, 2);
    EXPECT_EQ(statistics.strategy().gamesRated, 4);
    EXPECT_EQ(statistics.strategy().costlyHolds, 2) << "rated as the game was played";
    EXPECT_EQ(statistics.games(), 4);
    EXPECT_EQ(statistics.coinsBet(), 20);
}

}  // namespace
}  // namespace quorvel::engine
