// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategychart.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "engine/paytable.h"
#include "tools/toolwords.h"

namespace quorvel::tools {

using engine::HoldPattern;
using engine::HoldShape;

namespace {

// Sums over all deals differ in their last bits with the order they are added in.
constexpr double kRounding = 1e-12;

}  // namespace

// Widens a key by one distinction. Only a key of the shape the distinction splits has the matching
// field set to -1, as joined does for fields that differ; any other key comes back unchanged, so
// refine can pass every key through every undrawn distinction.
LineKey without(const LineKey& line, Distinction distinction) {
    LineKey wider = line;
    switch (distinction) {
        case Distinction::SuitedPairRanks:
            // Only two-card royal draws carry this split; both the ranks and the ace field go, so
            // all such pairs fall to one line.
            if (line.shape == HoldShape::RoyalDraw && line.cards == 2) {
                wider.ranks = 0;
                wider.ace = -1;
            }
            break;
        case Distinction::StraightFlushPoints:
            if (line.shape == HoldShape::StraightFlushDraw) {
                wider.points = -1;
            }
            break;
        case Distinction::StraightFlushGap:
            if (line.shape == HoldShape::StraightFlushDraw) {
                wider.straights = -1;
            }
            break;
        case Distinction::StraightGap:
            if (line.shape == HoldShape::StraightDraw) {
                wider.straights = -1;
            }
            break;
        case Distinction::StraightHighCards:
            if (line.shape == HoldShape::StraightDraw) {
                wider.highCards = -1;
            }
            break;
        case Distinction::HighCardAce:
            if (line.shape == HoldShape::HighCards) {
                wider.ace = -1;
            }
            break;
    }
    return wider;
}

// Returns the label through toolWords under the StrategyChart context; the empty string after the
// switch is reached only for a value outside the enumeration.
std::string describe(Distinction distinction) {
    switch (distinction) {
        case Distinction::SuitedPairRanks:
            return toolWords("StrategyChart",
                             "2 to a royal flush: a ten by the card beside it, the others with an "
                             "ace or not");
        case Distinction::StraightFlushPoints:
            return toolWords("StrategyChart", "3 to a straight flush: by points");
        case Distinction::StraightFlushGap:
            return toolWords("StrategyChart", "4 to a straight flush: outside or inside");
        case Distinction::StraightGap:
            return toolWords("StrategyChart", "4 to a straight: outside or inside");
        case Distinction::StraightHighCards:
            return toolWords("StrategyChart", "4 to a straight: by its high cards");
        case Distinction::HighCardAce:
            return toolWords("StrategyChart", "unsuited high cards: with an ace or not");
    }
    return {};
}

// A linear search: a key already present keeps its index, and new keys get indices in the order
// they are first seen.
std::uint16_t ChartData::lineIndex(const LineKey& key) {
    const auto found = std::find(lines_.begin(), lines_.end(), key);
    if (found != lines_.end()) {
        return static_cast<std::uint16_t>(found - lines_.begin());
    }
    lines_.push_back(key);
    return static_cast<std::uint16_t>(lines_.size() - 1);
}

// Keeps at most one candidate per line in each deal. slot_ is not cleared here between deals or
// between regroupings, so a stored index counts only when it lies in this deal's range (at or past
// deal.first, below the end) and points at a candidate of the same line; any stale value fails one
// of the three tests and starts a new candidate.
void ChartData::add(Deal& deal, const Candidate& candidate) {
    // slot_[line] holds the index of the line's hold if it is of this deal.
    if (slot_.size() <= candidate.line) {
        slot_.resize(candidate.line + 1u, 0);
    }
    std::uint32_t& at = slot_[candidate.line];
    if (at < deal.first || at >= candidates_.size() || candidates_[at].line != candidate.line) {
        at = static_cast<std::uint32_t>(candidates_.size());
        candidates_.push_back(candidate);
        ++deal.count;
        return;
    }
    Candidate& same = candidates_[at];
    // A second hold of the same line replaces the first when its ranks are numerically lower, or
    // equal with a lower mask, so the kept hold does not depend on the order holds arrive in.
    if (candidate.ranks < same.ranks ||
        (candidate.ranks == same.ranks && candidate.mask < same.mask)) {
        same = candidate;
    }
}

// Builds one Deal per suit-isomorphic class. All 32 holds are rated at both stakes, holds whose
// pattern is not Other become candidates through add, and each mask's line and ranks go into
// holdLines_ for playLines.
ChartData::ChartData(const engine::StrategyAnalyzer& analyzer) {
    const std::vector<engine::DealClass> classes = engine::suitIsomorphicDeals();
    deals_.reserve(classes.size());
    holdLines_.reserve(classes.size());
    candidates_.reserve(classes.size() * 14);
    // Patterns repeat across deals far more than lines do: look each up once, by every
    // field it has.
    std::unordered_map<std::uint64_t, std::uint16_t> known;
    std::array<double, 2> total{};
    for (const engine::DealClass& dealClass : classes) {
        std::array<engine::CardCode, 5> codes{};
        for (std::size_t k = 0; k < 5; ++k) {
            // Deal cards run 0..51; the analyser's card codes are those plus one.
            codes[k] = static_cast<engine::CardCode>(dealClass.cards[k] + 1);
        }
        // One bet gives every hold's hits; each stake's payouts follow from them.
        const auto values = analyzer.holdValues(codes, 1);
        Deal deal{};
        deal.cards = dealClass.cards;
        deal.weight = dealClass.weight;
        deal.first = static_cast<std::uint32_t>(candidates_.size());
        // Starts at -1 and then takes the largest value over all 32 masks, including holds
        // classified Other that no line keeps, so perfect play is measured against every hold, not
        // only charted ones.
        deal.best = {-1, -1};
        HoldLines& holds = holdLines_.emplace_back();
        holds.line.fill(kNoLine);
        for (unsigned mask = 0; mask < 32; ++mask) {
            const engine::HoldValue& hold = values[mask];
            std::array<double, 2> value{};
            for (Stake stake : kStakes) {
                const int bet = kStakeBet[stake];
                std::int64_t sum = 0;
                for (std::size_t c = 0; c < engine::kCategories.size(); ++c) {
                    sum += hold.hits[c] * engine::payout(engine::kCategories[c], bet);
                }
                // Return per coin bet: total payout over all draws, divided by the number of draws
                // and by the coins bet. For example, 3 draws paying 5, 0 and 10 at a five-coin bet
                // give 15 / 3 / 5 = 1.0.
                value[stake] = static_cast<double>(sum) / static_cast<double>(hold.draws) / bet;
                deal.best[stake] = std::max(deal.best[stake], value[stake]);
            }
            const HoldPattern pattern = engine::classifyHold(codes, mask);
            if (pattern.shape == HoldShape::Other) {
                continue;
            }
            // Packs each pattern field into its own bit range (shape from bit 0, cards from 5,
            // highCards from 8, straights from 11, ranks from 16, the penalties from 32 and 36);
            // distinct patterns get distinct keys only while each field fits its range.
            const std::uint64_t packed =
                static_cast<std::uint64_t>(pattern.shape) | std::uint64_t(pattern.cards) << 5 |
                std::uint64_t(pattern.highCards) << 8 | std::uint64_t(pattern.straights) << 11 |
                std::uint64_t(pattern.ranks) << 16 | std::uint64_t(pattern.flushPenalty) << 32 |
                std::uint64_t(pattern.straightPenalty) << 36;
            // lineOf may send many patterns to one line, and lineIndex merges those, so two packed
            // keys can share an index; the map only spares the search.
            auto [at, added] = known.emplace(packed, 0);
            if (added) {
                at->second = lineIndex(lineOf(pattern));
            }
            holds.line[mask] = at->second;
            holds.ranks[mask] = pattern.ranks;
            add(deal, {at->second, static_cast<std::uint8_t>(mask), pattern.ranks, value});
        }
        for (Stake stake : kStakes) {
            // deal.weight counts how many of the 2,598,960 deals the class stands for, so the
            // weighted sum over kAllDeals is the average over every deal.
            total[stake] += deal.weight * deal.best[stake];
        }
        deals_.push_back(deal);
    }
    for (Stake stake : kStakes) {
        perfectReturn_[stake] = total[stake] / kAllDeals;
    }
}

ChartData ChartData::regrouped(const std::function<LineKey(const LineKey&)>& map,
                               std::vector<std::uint16_t>* lineMap) const {
    ChartData out;
    regroupInto(out, map, lineMap);
    return out;
}

// Rebuilds out from this data. Lines are mapped and merged through lineIndex, and each deal's
// candidates pass through add again, so lines that became one keep a single hold per deal by the
// ranks-then-mask rule. out's holdLines_ is cleared and not refilled, so holdLines is empty on
// regrouped data. perfectReturn and each deal's best carry over, since the deals and their holds'
// values are the same.
void ChartData::regroupInto(ChartData& out, const std::function<LineKey(const LineKey&)>& map,
                            std::vector<std::uint16_t>* lineMap) const {
    out.lines_.clear();
    out.deals_.clear();
    out.candidates_.clear();
    out.holdLines_.clear();
    std::vector<std::uint16_t> to(lines_.size());
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        to[line] = out.lineIndex(map(lines_[line]));
    }
    if (lineMap != nullptr) {
        *lineMap = to;
    }
    out.perfectReturn_ = perfectReturn_;
    out.deals_.reserve(deals_.size());
    out.candidates_.reserve(candidates_.size());
    for (const Deal& deal : deals_) {
        Deal copy = deal;
        // The deal's candidates now start where out's list ends; count restarts at zero, and add
        // raises it once per surviving line.
        copy.first = static_cast<std::uint32_t>(out.candidates_.size());
        copy.count = 0;
        const Candidate* c = candidates(deal);
        for (std::uint32_t i = 0; i < deal.count; ++i) {
            Candidate moved = c[i];
            moved.line = to[c[i].line];
            out.add(copy, moved);
        }
        out.deals_.push_back(copy);
    }
}

// Weighted mean of a line's value over the deals that have a hold of it; a line with no weight
// scores 0. stable_sort leaves lines of equal mean in index order, so the starting chart is
// repeatable.
Order linesByValue(const ChartData& data, Stake stake) {
    std::vector<double> sum(data.lines().size());
    std::vector<double> weight(data.lines().size());
    for (const ChartData::Deal& deal : data.deals()) {
        const ChartData::Candidate* c = data.candidates(deal);
        for (std::uint32_t i = 0; i < deal.count; ++i) {
            sum[c[i].line] += deal.weight * c[i].value[stake];
            weight[c[i].line] += deal.weight;
        }
    }
    Order order(data.lines().size());
    std::iota(order.begin(), order.end(), std::uint16_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::uint16_t a, std::uint16_t b) {
        const double averageA = weight[a] > 0 ? sum[a] / weight[a] : 0;
        const double averageB = weight[b] > 0 ? sum[b] / weight[b] : 0;
        return averageA > averageB;
    });
    return order;
}

// Local search over orders. Each pass tries every line at every place and moves it to the place
// that gains most, and passes repeat until one moves nothing. Lines absent from start get a
// position equal to the order's length and are never placed. A single move can only change which
// of a deal's two highest holds decides, so those two per deal are all that is tracked.
Order rankLines(const ChartData& data, Stake stake, Order order) {
    const std::size_t lines = order.size();
    const std::vector<ChartData::Deal>& deals = data.deals();
    // Each line's deals, with its hold in each.
    struct Occurrence {
        std::uint32_t deal;
        std::uint32_t hold;  // its index among the deal's holds
    };
    // Counted first and reserved, so the per-line lists fill without reallocating.
    std::vector<std::vector<Occurrence>> occurrences(data.lines().size());
    {
        std::vector<std::size_t> count(data.lines().size());
        for (const ChartData::Deal& deal : deals) {
            const ChartData::Candidate* c = data.candidates(deal);
            for (std::uint32_t i = 0; i < deal.count; ++i) {
                ++count[c[i].line];
            }
        }
        for (std::size_t line = 0; line < count.size(); ++line) {
            occurrences[line].reserve(count[line]);
        }
    }
    for (std::uint32_t d = 0; d < deals.size(); ++d) {
        const ChartData::Candidate* c = data.candidates(deals[d]);
        for (std::uint32_t i = 0; i < deals[d].count; ++i) {
            occurrences[c[i].line].push_back({d, i});
        }
    }
    // Each line's place in the chart, or the chart's length for lines not in it.
    std::vector<std::size_t> position(data.lines().size(), lines);
    auto place = [&] {
        for (std::size_t p = 0; p < lines; ++p) {
            position[order[p]] = p;
        }
    };
    place();
    // The two holds of each deal whose lines stand highest. A move changes them only
    // in the deals of the line that moved: the others keep their order.
    std::vector<std::array<const ChartData::Candidate*, 2>> top(deals.size());
    // Scans a deal's candidates for the two whose lines stand highest, skipping lines outside the
    // chart; an entry stays null when the deal has fewer placed lines.
    auto findTop = [&](std::uint32_t d) {
        std::array<const ChartData::Candidate*, 2> two{};
        const ChartData::Candidate* c = data.candidates(deals[d]);
        for (std::uint32_t i = 0; i < deals[d].count; ++i) {
            const std::size_t at = position[c[i].line];
            if (at == lines) {
                continue;
            }
            if (two[0] == nullptr || at < position[two[0]->line]) {
                two[1] = two[0];
                two[0] = &c[i];
            } else if (two[1] == nullptr || at < position[two[1]->line]) {
                two[1] = &c[i];
            }
        }
        top[d] = two;
    };
    for (std::uint32_t d = 0; d < deals.size(); ++d) {
        findTop(d);
    }
    std::vector<double> gainAt(lines + 1);
    for (bool moved = true; moved;) {
        moved = false;
        // Iterates over a copy, because order changes inside the loop when a line moves.
        for (std::uint16_t line : Order(order)) {
            // Take the line out: in each of its deals another line decides, at some
            // place q of the rest. Put back at a place p <= q, the line decides instead.
            std::fill(gainAt.begin(), gainAt.end(), 0.0);
            const std::size_t at = position[line];
            for (const Occurrence& occurrence : occurrences[line]) {
                const ChartData::Deal& deal = deals[occurrence.deal];
                const ChartData::Candidate* own = data.candidates(deal) + occurrence.hold;
                const auto& two = top[occurrence.deal];
                // If this line is the deal's top, its rival is the runner-up; otherwise the top
                // is. A deal with no rival is skipped: there the line decides wherever it stands,
                // so the gain is equal at every place and changes no choice.
                const ChartData::Candidate* other = two[0] == own ? two[1] : two[0];
                if (other == nullptr || at == lines) {
                    continue;
                }
                // Places are counted with the line removed, so a rival below it moves up one.
                // Example: line at 3, rival at 5 gives q = 4 and the gain lands in gainAt[4]; a
                // rival at 1 keeps q = 1.
                const std::size_t first = position[other->line];
                gainAt[first > at ? first - 1 : first] +=
                    deal.weight * (own->value[stake] - other->value[stake]);
            }
            // Suffix sums: gainAt[p] becomes the total gain over deals whose rival sits at some q
            // >= p, which is what the line earns over its rivals when inserted at p. gainAt[at] is
            // its present earning.
            for (std::size_t p = lines; p-- > 0;) {
                gainAt[p] += gainAt[p + 1];
            }
            std::size_t best = at;
            for (std::size_t p = 0; p < lines; ++p) {
                // A move must beat staying by more than kRounding times the total weight, since
                // gains are summed over weighted deals, so moves that only reshuffle summation
                // noise are not taken.
                if (gainAt[p] > gainAt[best] + kRounding * kAllDeals) {
                    best = p;
                }
            }
            if (best != at) {
                // best is a place in the order without the line, matching how q was counted, so
                // erasing and then inserting lands the line there.
                order.erase(order.begin() + static_cast<std::ptrdiff_t>(at));
                order.insert(order.begin() + static_cast<std::ptrdiff_t>(best), line);
                // Other lines keep their relative order, so only the moved line's deals need their
                // top two found again.
                place();
                for (const Occurrence& occurrence : occurrences[line]) {
                    findTop(occurrence.deal);
                }
                moved = true;
            }
        }
    }
    return order;
}

// Each deal is played by its candidate whose line stands highest in order; lines not in the order
// never decide. A skipped deal still counts in kAllDeals and adds zero to the return.
ChartPlay playChart(const ChartData& data, Stake stake, const Order& order) {
    std::vector<std::size_t> position(data.lines().size(), order.size());
    for (std::size_t p = 0; p < order.size(); ++p) {
        position[order[p]] = p;
    }
    ChartPlay play;
    play.lines.resize(data.lines().size());
    std::vector<int> exampleWeight(data.lines().size(), 0);
    double total = 0;
    for (std::size_t d = 0; d < data.deals().size(); ++d) {
        const ChartData::Deal& deal = data.deals()[d];
        const ChartData::Candidate* c = data.candidates(deal);
        const ChartData::Candidate* chosen = nullptr;
        for (std::uint32_t i = 0; i < deal.count; ++i) {
            if (position[c[i].line] < order.size() &&
                (chosen == nullptr || position[c[i].line] < position[chosen->line])) {
                chosen = &c[i];
            }
        }
        if (chosen == nullptr) {
            continue;  // a chart without "discard everything" leaves a deal unplayed
        }
        LinePlay& line = play.lines[chosen->line];
        line.weight += deal.weight;
        line.value += deal.weight * chosen->value[stake];
        // Accumulates, weighted, how far the chosen hold falls short of the deal's best over all
        // 32 holds.
        line.loss += deal.weight * (deal.best[stake] - chosen->value[stake]);
        // The example is the deal of largest weight the line decides; the strict test keeps the
        // first such deal on ties.
        if (deal.weight > exampleWeight[chosen->line]) {
            exampleWeight[chosen->line] = deal.weight;
            line.example = d;
            line.exampleMask = chosen->mask;
        }
        total += deal.weight * chosen->value[stake];
    }
    play.returnRate = total / kAllDeals;
    return play;
}

namespace {

bool sameKind(const LineKey& a, const LineKey& b) {
    return a.shape == b.shape && a.cards == b.cards;
}

// The narrowest line that covers both.
LineKey joined(const LineKey& a, const LineKey& b) {
    // Fields that agree are kept and fields that differ become -1. Ranks keep only the bits both
    // have: 0b1100 with 0b1010 gives 0b1000.
    auto field = [](int x, int y) { return x == y ? x : -1; };
    LineKey line = a;
    line.highCards = field(a.highCards, b.highCards);
    line.straights = field(a.straights, b.straights);
    line.points = field(a.points, b.points);
    line.ace = field(a.ace, b.ace);
    line.ranks = a.ranks & b.ranks;
    if (a.ranks != b.ranks) {
        line.ace = -1;  // lines told by their ranks and lines told by an ace become one
    }
    return line;
}

// An order through a map of lines; a line already placed stays where it first came.
Order mapped(const Order& order, const std::vector<std::uint16_t>& lineMap) {
    Order out;
    for (std::uint16_t line : order) {
        // After a join, several old lines map to one index, and only the highest of them sets its
        // place.
        if (std::find(out.begin(), out.end(), lineMap[line]) == out.end()) {
            out.push_back(lineMap[line]);
        }
    }
    return out;
}

// Drops the lines of the order that decide no deal at this stake and keeps the rest in order;
// these are the lines a page lists.
Order used(const ChartData& data, Stake stake, const Order& order) {
    const ChartPlay play = playChart(data, stake, order);
    Order out;
    for (std::uint16_t line : order) {
        if (play.lines[line].weight > 0) {
            out.push_back(line);
        }
    }
    return out;
}

// Lines of one kind that stand next to each other and lose nothing as one line
// become one: the chart is shorter and says the same.
void joinNeighbours(ChartData& data, Order& order, Stake stake) {
    // The rate of the chart as it stands. A join is kept when the joined chart returns no less
    // than this, within kRounding, and the rate is then updated.
    double current = playChart(data, stake, order).returnRate;
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        const Order shown = used(data, stake, order);
        // The loop stops at the first accepted join and the outer loop starts over, because
        // regrouping renumbers the lines and shown must be rebuilt.
        for (std::size_t i = 0; i + 1 < shown.size() && !joinedAny; ++i) {
            const LineKey a = data.lines()[shown[i]];
            const LineKey b = data.lines()[shown[i + 1]];
            if (!sameKind(a, b)) {
                continue;
            }
            // As the chart reads, the first fitting line first: the joined line takes
            // the lines it covers from its place down, and leaves those above.
            const LineKey both = joined(a, b);
            const auto from = std::find(order.begin(), order.end(), shown[i]);
            // Holds the key at shown[i] and every key after it in order, including lines that
            // decide nothing; only these may fold into the joined line.
            std::vector<LineKey> below;
            for (auto at = from; at != order.end(); ++at) {
                below.push_back(data.lines()[*at]);
            }
            std::vector<std::uint16_t> lineMap(data.lines().size());
            ChartData trial = data.regrouped(
                [&](const LineKey& key) {
                    const bool taken = covers(both, key) &&
                                       std::find(below.begin(), below.end(), key) != below.end();
                    return taken ? both : key;
                },
                &lineMap);
            Order trialOrder = mapped(order, lineMap);
            const double rate = playChart(trial, stake, trialOrder).returnRate;
            // Accepts a join that loses at most kRounding against the current chart.
            if (rate >= current - kRounding) {
                data = std::move(trial);
                order = std::move(trialOrder);
                current = rate;
                joinedAny = true;
            }
        }
    }
}

// The longest run of lines that two orders share in the same order.
std::vector<bool> inCommon(const Order& a, const Order& b) {
    // run[i][j] is the length of the longest common subsequence of a from i and b from j, filled
    // from the ends backward.
    std::vector<std::vector<int>> run(a.size() + 1, std::vector<int>(b.size() + 1));
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;) {
            run[i][j] =
                a[i] == b[j] ? run[i + 1][j + 1] + 1 : std::max(run[i + 1][j], run[i][j + 1]);
        }
    }
    std::vector<bool> common(b.size());
    // Walks the table forward and marks the entries of b on one longest common subsequence,
    // advancing in a on ties. Example: a = 1 2 3, b = 2 1 3. At (0,0) both options give 2, so i
    // advances; 2 matches b[0]; 3 against 1 advances j; 3 matches b[2]. The result is true, false,
    // true.
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i] == b[j]) {
            common[j] = true;
            ++i;
            ++j;
        } else if (run[i + 1][j] >= run[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return common;
}

}  // namespace

// For each line, finds the nearest line above it of the same kind; kin stops just after that line.
// The move is kept only when the return stays within kRounding of the starting chart's, so the
// chart reads grouped without changing its play.
Order gatherLines(const ChartData& data, Stake stake, Order order) {
    const double rate = playChart(data, stake, order).returnRate;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const LineKey& key = data.lines()[order[i]];
        std::size_t kin = i;
        while (kin > 0 && !sameKind(data.lines()[order[kin - 1]], key)) {
            --kin;
        }
        if (kin == 0 || kin == i) {
            continue;  // none above, or already beside it
        }
        Order trial = order;
        const std::uint16_t line = trial[i];
        trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(i));
        trial.insert(trial.begin() + static_cast<std::ptrdiff_t>(kin), line);
        if (std::abs(playChart(data, stake, trial).returnRate - rate) <= kRounding) {
            order = std::move(trial);
        }
    }
    return order;
}

// Plays the data by a list of keys. In each deal, the chosen hold is the mask whose line is
// covered earliest in the list, with ties going to lower ranks and then, by scan order, to the
// lower mask. Its value comes from the deal's rated candidates, so the list, read from the cards,
// must pick the same holds the data kept.
double playLines(const ChartData& data, Stake stake, const std::vector<LineKey>& lines) {
    // The first of the lines that covers each line of the data: a hold of that line
    // fits the chart there first.
    std::vector<std::size_t> firstCovering(data.lines().size(), lines.size());
    for (std::size_t line = 0; line < data.lines().size(); ++line) {
        for (std::size_t at = 0; at < lines.size() && firstCovering[line] == lines.size(); ++at) {
            if (covers(lines[at], data.lines()[line])) {
                firstCovering[line] = at;
            }
        }
    }
    double total = 0;
    for (std::size_t d = 0; d < data.deals().size(); ++d) {
        const ChartData::Deal& deal = data.deals()[d];
        const ChartData::HoldLines& holds = data.holdLines(d);
        std::size_t first = lines.size();
        // kept starts at mask 0 and first at the list's length, so any covered mask replaces them.
        unsigned kept = 0;
        for (unsigned mask = 0; mask < 32; ++mask) {
            if (holds.line[mask] == ChartData::kNoLine) {
                continue;
            }
            const std::size_t at = firstCovering[holds.line[mask]];
            if (at < first || (at == first && holds.ranks[mask] < holds.ranks[kept])) {
                first = at;
                kept = mask;
            }
        }
        const ChartData::Candidate* c = data.candidates(deal);
        const ChartData::Candidate* end = c + deal.count;
        const ChartData::Candidate* rated = std::find_if(
            c, end, [&](const ChartData::Candidate& candidate) { return candidate.mask == kept; });
        // A deal with no covering line, or whose pick is not the hold the data kept for its line,
        // makes the whole result -1.
        if (first == lines.size() || rated == end) {
            return -1;
        }
        total += deal.weight * rated->value[stake];
    }
    return total / kAllDeals;
}

namespace {

// The data with only the drawn distinctions, into `data`, which keeps its memory from
// one trial to the next; its best order; the return of that.
double refine(const ChartData& fine, const std::vector<Distinction>& drawn, ChartData& data,
              Order& order) {
    // Every distinction not in drawn is removed from each key, so keys differ only by kind, size
    // and the drawn splits.
    fine.regroupInto(data, [&](const LineKey& key) {
        LineKey wider = key;
        for (Distinction distinction : kDistinctions) {
            if (std::find(drawn.begin(), drawn.end(), distinction) == drawn.end()) {
                wider = without(wider, distinction);
            }
        }
        return wider;
    });
    // Charts are ranked and scored at five coins only; the fewer-coin chart comes later from the
    // final one.
    order = rankLines(data, kFiveCoins, linesByValue(data, kFiveCoins));
    return playChart(data, kFiveCoins, order).returnRate;
}

// A line as the page shows it, from the play of a chart it is in.
ChartLine chartLine(const ChartData& data, const ChartPlay& play, std::uint16_t line) {
    const LinePlay& figures = play.lines[line];
    ChartLine out;
    out.key = data.lines()[line];
    // figures.weight is positive for every line given here, because only lines from used reach
    // this function.
    out.share = figures.weight / kAllDeals;
    out.value = figures.value / figures.weight;
    out.example = data.deals()[figures.example].cards;
    out.exampleMask = figures.exampleMask;
    return out;
}

}  // namespace

// Greedy refinement. It starts from keys with every distinction removed. Each round tries every
// undrawn distinction and draws the one whose chart returns most. It stops once the chart is
// within kChartTolerance of perfect play or no distinction is left. For example, a perfect return
// of 0.9950 against a chart at 0.9947 leaves 0.0003, above the 0.0002 tolerance, so another round
// runs.
Derivation deriveChart(const ChartData& fine) {
    Derivation out;
    out.perfectReturn = fine.perfectReturn(kFiveCoins);
    out.fewerPerfectReturn = fine.perfectReturn(kFewerCoins);

    std::vector<Distinction> drawn;
    // data needs a starting value and the default constructor is private; the identity regrouping
    // gives one, which refine then overwrites while keeping its memory.
    ChartData data = fine.regrouped([](const LineKey& key) { return key; });
    Order order;
    double rate = refine(fine, drawn, data, order);
    out.refinements.push_back({false, {}, rate});
    while (out.perfectReturn - rate > kChartTolerance && drawn.size() < kDistinctions.size()) {
        std::optional<Distinction> best;
        double bestRate = 0;
        for (Distinction distinction : kDistinctions) {
            if (std::find(drawn.begin(), drawn.end(), distinction) != drawn.end()) {
                continue;
            }
            std::vector<Distinction> trial = drawn;
            trial.push_back(distinction);
            const double trialRate = refine(fine, trial, data, order);
            // A later distinction wins only by more than kRounding, so near ties go to the earlier
            // one in kDistinctions. best is always set, because the loop runs only while some
            // distinction is undrawn.
            if (!best || trialRate > bestRate + kRounding) {
                best = distinction;
                bestRate = trialRate;
            }
        }
        drawn.push_back(*best);
        rate = bestRate;
        out.refinements.push_back({true, *best, rate});
    }
    // The last trial left data and order for some other set, so the winning set is refined again.
    refine(fine, drawn, data, order);

    order = gatherLines(data, kFiveCoins, order);
    joinNeighbours(data, order, kFiveCoins);
    const ChartPlay five = playChart(data, kFiveCoins, order);
    const Order shown = used(data, kFiveCoins, order);
    std::vector<LineKey> fiveLines;
    for (std::uint16_t line : shown) {
        fiveLines.push_back(data.lines()[line]);
    }
    // The chart as the page writes it, played deal by deal: it must return what the
    // lines it was made of do.
    out.chartReturn = playLines(fine, kFiveCoins, fiveLines);
    // -1 marks a chart whose written lines, played from the cards, do not reproduce the return of
    // the ranked order.
    if (std::abs(out.chartReturn - five.returnRate) > kRounding) {
        out.chartReturn = -1;
    }
    for (std::uint16_t line : shown) {
        out.lines.push_back(chartLine(data, five, line));
    }

    // At one to four coins: the same chart, with the moves that gain there.
    const Order fewerOrder = rankLines(data, kFewerCoins, order);
    const ChartPlay fewer = playChart(data, kFewerCoins, fewerOrder);
    const Order fewerShown = used(data, kFewerCoins, fewerOrder);
    for (std::uint16_t line : fewerShown) {
        out.fewerLines.push_back(data.lines()[line]);
        out.fewerChart.push_back(chartLine(data, fewer, line));
    }
    out.fewerChartReturn = playLines(fine, kFewerCoins, out.fewerLines);
    if (std::abs(out.fewerChartReturn - fewer.returnRate) > kRounding) {
        out.fewerChartReturn = -1;
    }
    // Lines that both charts show in the same relative order are not changes. Every other
    // fewer-coin line is reported with the line right above it, or as the head.
    const std::vector<bool> common = inCommon(shown, fewerShown);
    for (std::size_t j = 0; j < fewerShown.size(); ++j) {
        if (common[j]) {
            continue;
        }
        ChartChange change;
        change.key = data.lines()[fewerShown[j]];
        change.first = j == 0;
        if (j > 0) {
            change.below = data.lines()[fewerShown[j - 1]];
        }
        change.value = out.fewerChart[j].value;
        out.changes.push_back(change);
    }
    // Lines on the five-coin chart that decide no deal at one to four coins are reported as not
    // kept.
    for (std::uint16_t line : shown) {
        if (std::find(fewerShown.begin(), fewerShown.end(), line) == fewerShown.end()) {
            ChartChange change;
            change.key = data.lines()[line];
            change.kept = false;
            out.changes.push_back(change);
        }
    }
    // Requires both list checks to have passed and the five-coin chart to be within tolerance of
    // perfect play.
    out.closeEnough = out.chartReturn >= 0 && out.fewerChartReturn >= 0 &&
                      out.perfectReturn - out.chartReturn <= kChartTolerance;
    return out;
}

}  // namespace quorvel::tools
