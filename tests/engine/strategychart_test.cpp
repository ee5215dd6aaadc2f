// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <sstream>
#include <string>
#include <vector>

#include "cards.h"
#include "engine/holdpattern.h"
#include "tools/strategychart.h"
#include "tools/strategychartpage.h"

namespace quorvel::tools {
namespace {

using engine::HoldShape;
using testing::hand;

// The positions of the named cards in a hand: "AH KH" of "AH KH QH JH 9S" -> 0b00011.
unsigned held(const std::string& cards, const std::string& kept) {
    // hand() yields the deal in dealt order, and a card's index in it becomes its bit, so the mask
    // follows the order of the deal, not the ranks.
    const auto dealt = hand(cards);
    std::istringstream words(kept);
    unsigned mask = 0;
    for (std::string word; words >> word;) {
        // A word that fails to parse is looked up as code 0 and, unless that code was dealt,
        // throws like a card missing from the hand; an empty kept string never enters the loop and
        // gives mask 0.
        const auto code = engine::parseCard(word);
        const auto at = std::find(dealt.begin(), dealt.end(), code.value_or(0));
        if (at == dealt.end()) {
            throw std::invalid_argument(word + " is not in " + cards);
        }
        // Naming a card twice sets the same bit again, so repeated words leave the mask unchanged.
        mask |= 1u << (at - dealt.begin());
    }
    return mask;
}

// One expected classification: a deal, the cards kept from it, and the shape and counts that
// classifyHold should report for that hold.
struct PatternRow {
    const char* cards;
    const char* kept;
    HoldShape shape;
    int highCards;
    // straights, flushPenalty and straightPenalty are compared only for draw and high-card shapes;
    // made hands carry zeros here that the test never reads.
    int straights;
    int flushPenalty;
    int straightPenalty;
};

// The same deal appears with different holds because the shape depends on what is kept: keeping
// all five of four aces and a deuce is Other, not FourOfAKind, and keeping the jacks and the 9 of
// a two-pair deal is Other too.
const PatternRow kPatterns[] = {
    {"AH KH QH JH TH", "AH KH QH JH TH", HoldShape::RoyalFlush, 4, 0, 0, 0},
    {"9H KH QH JH TH", "9H KH QH JH TH", HoldShape::StraightFlush, 3, 0, 0, 0},
    {"AH AD AS AC 2H", "AH AD AS AC", HoldShape::FourOfAKind, 4, 0, 0, 0},
    {"AH AD AS AC 2H", "AH AD AS AC 2H", HoldShape::Other, 4, 0, 0, 0},
    {"KH KD KS 2C 2H", "KH KD KS 2C 2H", HoldShape::FullHouse, 3, 0, 0, 0},
    {"KH KD KS 2C 2H", "KH KD KS", HoldShape::ThreeOfAKind, 3, 0, 0, 0},
    {"KH KD KS 2C 2H", "KH KD KS 2C", HoldShape::Other, 3, 0, 0, 0},
    {"2H 7H 9H JH KH", "2H 7H 9H JH KH", HoldShape::Flush, 2, 0, 0, 0},
    {"AC 2D 3H 4S 5C", "AC 2D 3H 4S 5C", HoldShape::Straight, 1, 0, 0, 0},
    {"JH JD 5S 5C 9H", "JH JD 5S 5C", HoldShape::TwoPairs, 2, 0, 0, 0},
    {"JH JD 5S 5C 9H", "JH JD", HoldShape::HighPair, 2, 0, 0, 0},
    {"JH JD 5S 5C 9H", "5S 5C", HoldShape::LowPair, 0, 0, 0, 0},
    {"JH JD 5S 5C 9H", "JH JD 9H", HoldShape::Other, 2, 0, 0, 0},
    // Four suited cards of a royal flush are not also four to a flush.
    {"AH KH QH JH 9H", "AH KH QH JH", HoldShape::RoyalDraw, 4, 1, 1, 0},
    {"JH TH 3S 4D 9H", "JH TH", HoldShape::RoyalDraw, 1, 4, 1, 1},
    {"7H 9H JH KH 2H", "7H 9H JH KH", HoldShape::FlushDraw, 2, 0, 1, 0},
    {"5S 6S 8S 9S KD", "5S 6S 8S 9S", HoldShape::StraightFlushDraw, 0, 1, 0, 0},
    {"5S 6S 7S 2D 8H", "5S 6S 7S", HoldShape::StraightFlushDraw, 0, 3, 0, 1},
    {"9S JS QS 3D 4C", "9S JS QS", HoldShape::StraightFlushDraw, 2, 2, 0, 0},
    {"AD 2D 3D 9C KS", "AD 2D 3D", HoldShape::StraightFlushDraw, 1, 1, 0, 0},
    {"TH JD QS KC 2H", "TH JD QS KC", HoldShape::StraightDraw, 3, 2, 0, 0},
    {"AH KD QS JC 9H", "AH KD QS JC", HoldShape::StraightDraw, 4, 1, 0, 0},
    {"AC 2D 3H 4S 9C", "AC 2D 3H 4S", HoldShape::StraightDraw, 1, 1, 0, 0},
    {"TH 9D 8S 7C 2H", "TH 9D 8S", HoldShape::StraightDraw, 0, 3, 0, 1},
    {"AS KH QD 7C 2H", "AS KH QD", HoldShape::HighCards, 3, 1, 0, 0},
    // The ace could still make a straight with the king and queen; the king, queen
    // and two with the ace.
    {"AS KH QD 7C 2H", "KH QD", HoldShape::HighCards, 2, 2, 0, 1},
    {"AS KH QD 7C 2H", "AS", HoldShape::HighCards, 1, 2, 0, 3},
    {"KH QH 7S 4D 2C", "KH 7S", HoldShape::Other, 1, 0, 0, 0},
    {"KH QH 7S 4D 2C", "7S", HoldShape::Other, 0, 0, 0, 0},
    {"2H 2D 2S 5C 9D", "", HoldShape::DiscardAll, 0, 0, 0, 0},
};

TEST(HoldPattern, TellsWhatAHoldIsAsAChartNamesIt) {
    for (const PatternRow& row : kPatterns) {
        SCOPED_TRACE(std::string(row.cards) + " keeping " + row.kept);
        const unsigned mask = held(row.cards, row.kept);
        // classifyHold gets the dealt codes and the position mask from held(), so each row's kept
        // cards must come from its own deal or held() throws.
        const engine::HoldPattern pattern = engine::classifyHold(hand(row.cards), mask);
        EXPECT_EQ(pattern.shape, row.shape);
        // The card count must equal the number of kept cards, for example 4 for "AH KH QH JH".
        EXPECT_EQ(pattern.cards, std::popcount(mask));
        EXPECT_EQ(pattern.highCards, row.highCards);
        // Relies on HoldShape's declared order: shapes from RoyalDraw on, apart from Other, have
        // their straight and penalty counts checked, and for the rest the table's zeros are
        // skipped.
        if (pattern.shape >= HoldShape::RoyalDraw && pattern.shape != HoldShape::Other) {
            EXPECT_EQ(pattern.straights, row.straights);
            EXPECT_EQ(pattern.flushPenalty, row.flushPenalty);
            EXPECT_EQ(pattern.straightPenalty, row.straightPenalty);
        }
    }
}

TEST(HoldPattern, CountsTheStraightsThatHoldTheRanks) {
    // Builds a rank mask with bit n for pip n and the ace as 14, so all pips fit in 16 bits.
    auto ranks = [](std::initializer_list<int> pips) {
        std::uint16_t mask = 0;
        for (int pip : pips) {
            mask = static_cast<std::uint16_t>(mask | (1u << pip));
        }
        return mask;
    };
    // With no ranks required, every one of the ten straights, five-high through ace-high, holds
    // them.
    EXPECT_EQ(engine::straightsHolding(0), 10);
    EXPECT_EQ(engine::straightsHolding(ranks({14})), 2);  // the wheel and the royal run
    // A 5 lies in A-5, 2-6, 3-7, 4-8 and 5-9: five straights.
    EXPECT_EQ(engine::straightsHolding(ranks({5})), 5);
    EXPECT_EQ(engine::straightsHolding(ranks({14, 2, 3, 4, 5})), 1);
    EXPECT_EQ(engine::straightsHolding(ranks({10, 11, 12, 13, 14})), 1);
    // 9 and K are four apart, so only 9-K holds both; 2 and 7 are five apart and fit in none.
    EXPECT_EQ(engine::straightsHolding(ranks({9, 13})), 1);
    EXPECT_EQ(engine::straightsHolding(ranks({2, 7})), 0);
    EXPECT_EQ(engine::straightsHolding(ranks({13, 14, 2})), 0);  // no straight turns the corner
}

TEST(ChartLines, ReadAsAChartWritesThem) {
    struct Row {
        LineKey key;
        const char* name;
    };
    // The second argument is the card count that the name starts with ("4 to ..."); each field set
    // afterwards narrows the line.
    LineKey outside{HoldShape::StraightDraw, 4};
    // straights 2 reads as "outside" and 1 as "inside"; highCards 3 adds "with 3 high cards".
    outside.straights = 2;
    outside.highCards = 3;
    LineKey inside{HoldShape::StraightDraw, 4};
    inside.straights = 1;
    LineKey suitedTen{HoldShape::RoyalDraw, 2};
    // ranks uses bit n for pip n, as straightsHolding does, so bits 11 and 10 are J and T; with
    // only bit 10 set the name becomes "T and a high card".
    suitedTen.ranks = (1u << 11) | (1u << 10);
    LineKey anyTen{HoldShape::RoyalDraw, 2};
    anyTen.ranks = 1u << 10;
    LineKey noAce{HoldShape::RoyalDraw, 2};
    // ace = 0 adds "no ace" to two suited high cards, and turns one high card into "J, Q or K
    // alone".
    noAce.ace = 0;
    LineKey onePoint{HoldShape::StraightFlushDraw, 3};
    onePoint.points = 1;
    LineKey lowHigh{HoldShape::HighCards, 1};
    lowHigh.ace = 0;
    LineKey kqj{HoldShape::HighCards, 3};
    kqj.ace = 0;
    const Row rows[] = {
        {outside, "4 to an outside straight with 3 high cards"},
        {inside, "4 to an inside straight"},
        {LineKey{HoldShape::StraightFlushDraw, 4}, "4 to a straight flush"},
        {suitedTen, "J T suited"},
        {anyTen, "T and a high card, suited"},
        {noAce, "2 suited high cards, no ace"},
        {LineKey{HoldShape::RoyalDraw, 3}, "3 to a royal flush"},
        {onePoint, "3 to a straight flush, 1 point"},
        {lowHigh, "J, Q or K alone"},
        {kqj, "K Q J unsuited"},
        {LineKey{HoldShape::HighCards, 2}, "2 unsuited high cards"},
        {LineKey{HoldShape::DiscardAll}, "discard everything"},
    };
    // The names must match exactly, because the chart test below finds lines by comparing these
    // strings.
    for (const Row& row : rows) {
        EXPECT_EQ(lineName(row.key), row.name);
    }
}

TEST(ChartLines, AWiderLineCoversTheLinesItLeavesUntold) {
    LineKey outside3{HoldShape::StraightDraw, 4};
    outside3.straights = 2;
    outside3.highCards = 3;
    LineKey outside{HoldShape::StraightDraw, 4};
    outside.straights = 2;
    // outside leaves the high-card count open, so it covers the narrower outside3 but not the
    // other way round.
    EXPECT_TRUE(covers(outside, outside3));
    EXPECT_FALSE(covers(outside3, outside));
    // without() clears one distinction: dropping StraightHighCards from outside3 gives exactly
    // outside, while a distinction the key does not use leaves it as it was.
    EXPECT_TRUE(covers(without(outside3, Distinction::StraightHighCards), outside3));
    EXPECT_EQ(without(outside3, Distinction::StraightHighCards), outside);
    EXPECT_EQ(without(outside3, Distinction::HighCardAce), outside3);  // not its distinction

    LineKey jackTen{HoldShape::RoyalDraw, 2};
    jackTen.ranks = (1u << 11) | (1u << 10);
    LineKey anyTen{HoldShape::RoyalDraw, 2};
    anyTen.ranks = 1u << 10;
    LineKey noAce{HoldShape::RoyalDraw, 2};
    noAce.ace = 0;
    // anyTen names only the T, so it covers the J T line; noAce is expected not to cover jackTen
    // either.
    EXPECT_TRUE(covers(anyTen, jackTen));
    EXPECT_FALSE(covers(jackTen, anyTen));
    EXPECT_FALSE(covers(noAce, jackTen));
    // A 4-card flush-draw line does not cover the 3-card one, even though the shape is the same.
    EXPECT_FALSE(covers(LineKey{HoldShape::FlushDraw, 4}, LineKey{HoldShape::FlushDraw, 3}));
}

// The first line that fits decides; of its holds, the lowest cards are kept.
TEST(ChartHold, KeepsTheHoldOfTheFirstFittingLine) {
    // Order is priority: the high pair sits above the four-card flush draw, which sits above the
    // low pair.
    const std::vector<LineKey> chart = {
        LineKey{HoldShape::HighPair},     LineKey{HoldShape::FlushDraw, 4},
        LineKey{HoldShape::LowPair},      LineKey{HoldShape::HighCards, 2},
        LineKey{HoldShape::HighCards, 1}, LineKey{HoldShape::DiscardAll},
    };
    struct Row {
        const char* cards;
        const char* kept;
        std::size_t line;
    };
    const Row rows[] = {
        {"JH JD 2H 5H 9H", "JH JD", 0}, {"3H 3D 2H 5H 9H", "3H 2H 5H 9H", 1},
        {"3H 3D 2C 5H 9S", "3H 3D", 2}, {"AS KH QD 7C 2H", "KH QD", 3},
        {"AS 9H 6D 4C 2H", "AS", 4},    {"9S 7H 5D 3C 2H", "", 5},
    };
    for (const Row& row : rows) {
        const ChartHold hold = chartHold(chart, hand(row.cards));
        EXPECT_EQ(hold.mask, held(row.cards, row.kept)) << row.cards;
        EXPECT_EQ(hold.line, row.line) << row.cards;
    }
    const std::vector<LineKey> nothingFits = {LineKey{HoldShape::RoyalFlush}};
    // When no line fits, line equals the chart's size, one past its last index.
    EXPECT_EQ(chartHold(nothingFits, hand("9S 7H 5D 3C 2H")).line, 1u);
}

TEST(ChartPage, WritesCardsAsTheTableDoes) {
    // cardText takes the card code minus one, the zero-based form the page works in.
    EXPECT_EQ(cardText(*engine::parseCard("AH") - 1), "A♥");
    EXPECT_EQ(cardText(*engine::parseCard("TS") - 1), "T♠");
    EXPECT_EQ(cardText(*engine::parseCard("9D") - 1), "9♦");
    EXPECT_EQ(cardText(*engine::parseCard("2C") - 1), "2♣");
    // Dealt out of order: the page sorts them from the ace down.
    std::array<int, 5> cards{};
    const auto dealt = hand("7S QH 2C KH 4D");
    // Converts the dealt codes to that zero-based form before handing them to handText.
    std::transform(dealt.begin(), dealt.end(), cards.begin(), [](int code) { return code - 1; });
    // Mask bits follow dealt order: 0b01010 is positions 1 and 3, QH and KH. Held cards are bolded
    // and written first, and each group is sorted from the ace down.
    EXPECT_EQ(handText(cards, 0b01010), "<b>K♥ Q♥</b> 7♠ 4♦ 2♣");
    EXPECT_EQ(handText(cards, 0), "K♥ Q♥ 7♠ 4♦ 2♣");
    // 0b10100 picks 2C and 4D, so the two low cards lead in bold ahead of the rest.
    EXPECT_EQ(handText(cards, 0b10100), "<b>4♦ 2♣</b> K♥ Q♥ 7♠");
    EXPECT_EQ(handText(cards, 0b11111), "<b>K♥ Q♥ 7♠ 4♦ 2♣</b>");
}

TEST(ChartPage, WearsTheStartPagesContentsBarWithItsOwnLinkCurrent) {
    const std::string start =
        "<body><nav><a href=\"index.html\" aria-current=\"page\">Contents</a> <a "
        "href=\"menu.html\">The menu</a> <a href=\"search.html\">Search</a></nav><main>";
    // The start page's nav is copied with its aria-current removed and a Strategy link added and
    // marked current, here between The menu and Search.
    EXPECT_EQ(navigationFor(start),
              "<nav><a href=\"index.html\">Contents</a> <a href=\"menu.html\">The menu</a> <a "
              "href=\"strategy.html\" aria-current=\"page\">Strategy</a> <a "
              "href=\"search.html\">Search</a></nav>");
    const std::string linked =
        "<nav><a href=\"index.html\" aria-current=\"page\">Contents</a> <a "
        "href=\"strategy.html\">Strategy chart</a></nav>";
    // A bar that already links strategy.html keeps that link and its text; only the current mark
    // moves to it.
    EXPECT_EQ(navigationFor(linked),
              "<nav><a href=\"index.html\">Contents</a> <a href=\"strategy.html\" "
              "aria-current=\"page\">Strategy chart</a></nav>");
    // With only Contents in the bar, the new link goes last.
    EXPECT_EQ(navigationFor("<nav><a href=\"index.html\">Contents</a></nav>"),
              "<nav><a href=\"index.html\">Contents</a> <a href=\"strategy.html\" "
              "aria-current=\"page\">Strategy</a></nav>");
    // A page with no nav element yields an empty string rather than a bar.
    EXPECT_EQ(navigationFor("<body><main>no bar</main></body>"), "");
}

std::size_t placeOf(const Derivation& chart, const std::string& name) {
    for (std::size_t at = 0; at < chart.lines.size(); ++at) {
        if (lineName(chart.lines[at].key) == name) {
            return at;
        }
    }
    // A missing name records a non-fatal failure and returns lines.size(), past every real index,
    // so the test keeps running.
    ADD_FAILURE() << "no line " << name;
    return chart.lines.size();
}

// The whole derivation takes a second or two: one test looks at all it gives.
TEST(StrategyChart, PlaysWithinTheToleranceOfPerfectPlayAndAgreesWithTheAnalyser) {
    const engine::StrategyAnalyzer analyzer;
    const ChartData data(analyzer);
    const Derivation chart = deriveChart(data);

    // Returns are fractions of the stake; times 100 they are the percentages the page prints to
    // four places, hence the 0.00005 tolerance.
    EXPECT_NEAR(chart.perfectReturn * 100, 97.2984, 0.00005);
    EXPECT_NEAR(chart.fewerPerfectReturn * 100, 96.0635, 0.00005);
    EXPECT_TRUE(chart.closeEnough);
    EXPECT_LE(chart.chartReturn, chart.perfectReturn);
    // The chart may fall short of perfect play, but by at most kChartTolerance.
    EXPECT_GE(chart.chartReturn, chart.perfectReturn - kChartTolerance);
    EXPECT_LE(chart.fewerChartReturn, chart.fewerPerfectReturn);
    // Play with fewer coins is allowed a shortfall of up to, but strictly under, twice the
    // tolerance.
    EXPECT_GT(chart.fewerChartReturn, chart.fewerPerfectReturn - 2 * kChartTolerance);

    // Each distinction drawn gains, and the last step is the chart's return.
    ASSERT_FALSE(chart.refinements.empty());
    // The first refinement is the starting chart with no distinction drawn; each later step draws
    // one and must raise the return strictly.
    EXPECT_FALSE(chart.refinements.front().drawn);
    for (std::size_t step = 1; step < chart.refinements.size(); ++step) {
        EXPECT_TRUE(chart.refinements[step].drawn);
        EXPECT_GT(chart.refinements[step].returnRate, chart.refinements[step - 1].returnRate);
    }
    EXPECT_NEAR(chart.refinements.back().returnRate, chart.chartReturn, 1e-12);

    // What players know of this paytable.
    ASSERT_GE(chart.lines.size(), 10u);
    EXPECT_EQ(lineName(chart.lines.front().key), "royal flush");
    EXPECT_EQ(lineName(chart.lines.back().key), "discard everything");
    // These orderings are the well-known ranks of holds for this paytable: a four-card royal beats
    // a made flush and a high pair, and a three-card royal beats four to a flush.
    EXPECT_LT(placeOf(chart, "4 to a royal flush"), placeOf(chart, "flush"));
    EXPECT_LT(placeOf(chart, "4 to a royal flush"), placeOf(chart, "high pair"));
    EXPECT_LT(placeOf(chart, "high pair"), placeOf(chart, "3 to a royal flush"));
    EXPECT_LT(placeOf(chart, "3 to a royal flush"), placeOf(chart, "4 to a flush"));
    EXPECT_LT(placeOf(chart, "4 to a flush"), placeOf(chart, "low pair"));
    // A share is the part of all deals that a line decides; each line must decide some, and
    // together they must cover every deal.
    double shares = 0;
    for (const ChartLine& line : chart.lines) {
        EXPECT_GT(line.share, 0) << lineName(line.key);
        shares += line.share;
        const unsigned mask = line.exampleMask;
        std::array<engine::CardCode, 5> example{};
        // Examples are stored zero-based like the page's cards; adding one gives the codes that
        // chartHold takes.
        for (std::size_t k = 0; k < 5; ++k) {
            example[k] = static_cast<engine::CardCode>(line.example[k] + 1);
        }
        // Each line's example is a deal the line decides.
        std::vector<LineKey> keys;
        for (const ChartLine& each : chart.lines) {
            keys.push_back(each.key);
        }
        // Reading the whole chart from the top, the example must stop at its own line, not an
        // earlier one, and keep exactly its stored mask.
        const ChartHold hold = chartHold(keys, example);
        EXPECT_EQ(lineName(keys[hold.line]), lineName(line.key));
        EXPECT_EQ(hold.mask, mask) << lineName(line.key);
    }
    EXPECT_NEAR(shares, 1.0, 1e-12);

    // The chart keeps the analyser's best hold in hands whose lines players argue over,
    // and changes its mind below five coins where the analyser does.
    std::vector<LineKey> five;
    for (const ChartLine& line : chart.lines) {
        five.push_back(line.key);
    }
    for (const char* cards :
         {"AS KS QS JS JD", "TC JC QC KC 3H", "8S 9S TS JS JD", "3H 3D 2H 5H 9H", "JH JD 5S 6S 7S",
          "KH QH JH 2H 7S", "AS KH QD 7C 2H", "9S 7H 5D 3C 2H"}) {
        const auto dealt = hand(cards);
        // bestHold picks the analyser's best mask from holdValues for that coin count, and the
        // chart must keep the same cards on each of these deals at 5 coins and at 1.
        EXPECT_EQ(chartHold(five, dealt).mask,
                  engine::StrategyAnalyzer::bestHold(analyzer.holdValues(dealt, 5)))
            << cards << " at 5 coins";
        EXPECT_EQ(chartHold(chart.fewerLines, dealt).mask,
                  engine::StrategyAnalyzer::bestHold(analyzer.holdValues(dealt, 1)))
            << cards << " at 1 coin";
    }
    // "KH QH JH 2H 7S" is a deal on which the two charts keep different cards.
    EXPECT_NE(chartHold(five, hand("KH QH JH 2H 7S")).mask,
              chartHold(chart.fewerLines, hand("KH QH JH 2H 7S")).mask);

    // The page names every line and states the returns.
    const std::string page = chartPage(chart, "<nav>bar</nav>", "9.99z");
    EXPECT_NE(page.find("<title>Strategy chart - Quorvel Help</title>"), std::string::npos);
    EXPECT_NE(page.find("<nav>bar</nav>"), std::string::npos);
    EXPECT_NE(page.find("Quorvel 9.99z &middot;"), std::string::npos);
    for (const char* figure : {"97.2984 %", "96.0635 %"}) {
        EXPECT_NE(page.find(figure), std::string::npos) << figure;
    }
    // Every line, and every change between the two charts, is a table row that opens with its name
    // cell.
    for (const ChartLine& line : chart.lines) {
        EXPECT_NE(page.find("<tr><td>" + lineName(line.key) + "</td>"), std::string::npos)
            << lineName(line.key);
    }
    for (const ChartChange& change : chart.changes) {
        EXPECT_NE(page.find("<tr><td>" + lineName(change.key) + "</td>"), std::string::npos)
            << lineName(change.key);
    }
}

}  // namespace
}  // namespace quorvel::tools
