// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/holdpattern.h"
#include "engine/strategyanalyzer.h"
#include "tools/chartlines.h"

namespace quorvel::tools {

// The two paytables a chart is made for: five coins, where the royal flush pays 4000,
// and one to four coins, where it pays 250 a coin.
enum Stake : std::size_t { kFiveCoins = 0, kFewerCoins = 1 };
inline constexpr std::array<Stake, 2> kStakes = {kFiveCoins, kFewerCoins};
inline constexpr std::array<int, 2> kStakeBet = {5, 1};

inline constexpr double kAllDeals = 2'598'960.0;

// The distinctions lineOf draws within a kind of hold, and the same key without one.
enum class Distinction {
    SuitedPairRanks,      // 2 to a royal flush: with a ten by its ranks, else with an ace or not
    StraightFlushPoints,  // 3 to a straight flush: by points
    StraightFlushGap,     // 4 to a straight flush: outside or inside
    StraightGap,          // 4 to a straight: outside or inside
    StraightHighCards,    // 4 to a straight: by its high cards
    HighCardAce,          // unsuited high cards: with an ace or not
};
inline constexpr std::array<Distinction, 6> kDistinctions = {
    Distinction::SuitedPairRanks, Distinction::StraightFlushPoints, Distinction::StraightFlushGap,
    Distinction::StraightGap,     Distinction::StraightHighCards,   Distinction::HighCardAce,
};
LineKey without(const LineKey& line, Distinction distinction);
std::string describe(Distinction distinction);

// Every deal with the hold each line keeps in it, and the value of each at both stakes.
class ChartData {
public:
    // Plays through one deal of each class of deals equal up to a renaming of suits.
    explicit ChartData(const engine::StrategyAnalyzer& analyzer);
    // The same deals with the lines mapped to others; holds of lines that become one
    // are chosen between again. lineMap, if given, receives each line's new index.
    ChartData regrouped(const std::function<LineKey(const LineKey&)>& map,
                        std::vector<std::uint16_t>* lineMap = nullptr) const;
    // The same into `out`, whose memory is used again.
    void regroupInto(ChartData& out, const std::function<LineKey(const LineKey&)>& map,
                     std::vector<std::uint16_t>* lineMap = nullptr) const;

    // One line's hold in one deal. Where a line fits a hand more than one way, the
    // chart keeps the lowest cards: ranks compared from the highest down.
    struct Candidate {
        std::uint16_t line;
        std::uint8_t mask;
        std::uint16_t ranks;
        std::array<double, 2> value;  // expected return per coin bet, at each stake
    };
    struct Deal {
        std::array<int, 5> cards;  // 0..51
        int weight;                // deals of this class among all 2,598,960
        std::uint32_t first;       // its candidates
        std::uint32_t count;
        std::array<double, 2> best;  // the value of perfect play, per coin bet
    };

    // Every hold of a deal by its mask: its line (kNoLine for holds no chart keeps)
    // and its ranks. Only the data made from the analyser has them.
    static constexpr std::uint16_t kNoLine = 0xFFFF;
    struct HoldLines {
        std::array<std::uint16_t, 32> line;
        std::array<std::uint16_t, 32> ranks;
    };

    const std::vector<LineKey>& lines() const { return lines_; }
    const HoldLines& holdLines(std::size_t deal) const { return holdLines_[deal]; }
    const std::vector<Deal>& deals() const { return deals_; }
    const Candidate* candidates(const Deal& deal) const { return &candidates_[deal.first]; }
    // Perfect play's return per coin bet over every deal.
    double perfectReturn(Stake stake) const { return perfectReturn_[stake]; }

private:
    ChartData() = default;
    std::uint16_t lineIndex(const LineKey& key);
    void add(Deal& deal, const Candidate& candidate);

    std::vector<LineKey> lines_;
    std::vector<Deal> deals_;
    std::vector<Candidate> candidates_;
    std::vector<HoldLines> holdLines_;
    std::vector<std::uint32_t> slot_;  // while adding: where each line's hold is
    std::array<double, 2> perfectReturn_{};
};

// A chart: lines by index into ChartData::lines(), the first that fits a hand decides.
using Order = std::vector<std::uint16_t>;

// Lines by their average value over the deals they occur in, the best first.
Order linesByValue(const ChartData& data, Stake stake);
// The order that returns the most, reached from `start` by moving one line at a time
// to the place where it gains most, until no move gains.
Order rankLines(const ChartData& data, Stake stake, Order start);
// Moves that neither gain nor lose: each line goes up beside the nearest line above it
// of the same kind and size when that changes no deal's value.
Order gatherLines(const ChartData& data, Stake stake, Order order);

struct LinePlay {
    double weight = 0;        // deals in which this line decides
    double value = 0;         // the total of its holds' values in them
    double loss = 0;          // what perfect play gets more in them
    std::size_t example = 0;  // the deal of most weight it decides, first found
    std::uint8_t exampleMask = 0;
};
struct ChartPlay {
    double returnRate = 0;        // per coin bet over all deals
    std::vector<LinePlay> lines;  // by line index
};
// Plays every deal by the first line of the chart that fits it.
ChartPlay playChart(const ChartData& data, Stake stake, const Order& order);

// Plays every deal by the lines as chartHold reads them: the return per coin bet at the
// stake. Negative if a deal's hold is not among those the data rated, which would make
// the figures wrong. The data must be the analyser's own, not regrouped.
double playLines(const ChartData& data, Stake stake, const std::vector<LineKey>& lines);

// One line as the page shows it.
struct ChartLine {
    LineKey key;
    double share = 0;  // of all deals, those it decides
    double value = 0;  // average value per coin bet of its holds there
    std::array<int, 5> example{};
    std::uint8_t exampleMask = 0;
};
// A line that stands elsewhere at one to four coins.
struct ChartChange {
    LineKey key;
    bool kept = true;    // false: never kept at one to four coins
    LineKey below;       // the line it comes right after there
    bool first = false;  // true: it heads the chart there
    double value = 0;    // its average value per coin bet there
};
// One step of refining the chart: the distinction drawn (none for the first step, the
// lines by kind and size alone) and what the chart then returns.
struct Refinement {
    bool drawn = false;
    Distinction distinction{};
    double returnRate = 0;
};
struct Derivation {
    std::vector<ChartLine> lines;     // the five-coin chart, in order
    std::vector<LineKey> fewerLines;  // the chart at one to four coins
    // The same lines with their figures at one to four coins, which the page shows only
    // for the lines that move; the game shows them for any.
    std::vector<ChartLine> fewerChart;
    // Both returns are those of playing every deal by chartHold on the lines.
    double chartReturn = 0;
    double perfectReturn = 0;
    std::vector<ChartChange> changes;  // at one to four coins
    double fewerChartReturn = 0;
    double fewerPerfectReturn = 0;
    std::vector<Refinement> refinements;
    bool closeEnough = false;  // the chart is within the tolerance of perfect play
};

// The most a chart may lose against perfect play at five coins, per coin bet.
inline constexpr double kChartTolerance = 0.0002;

// The chart for this paytable: from lines by kind and size alone, it draws the
// distinction that gains most, then the next, until it returns within the tolerance
// of perfect play at five coins; then the same chart's changes at one to four coins.
Derivation deriveChart(const ChartData& data);

}  // namespace quorvel::tools
