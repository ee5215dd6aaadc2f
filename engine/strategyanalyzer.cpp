// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategyanalyzer.h"

#include <algorithm>
#include <bit>
#include <thread>

#include "handrank.h"

namespace quorvel::engine {
namespace {

constexpr int kCards = 52;
constexpr int kCategoryCount = 9;
using Counts = std::array<std::int64_t, kCategoryCount>;

// Pascal's triangle for n = 0..52 and k = 0..5, built at compile time. Row 0 keeps c[0][k] = 0 for
// k > 0, so every choose(n, k) with k > n is 0. Example: c[4][2] = c[3][1] + c[3][2] = 3 + 3 = 6.
struct Binomials {
    std::array<std::array<std::int64_t, 6>, kCards + 1> c{};
    constexpr Binomials() {
        for (std::size_t n = 0; n < c.size(); ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 5; ++k) {
                c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
            }
        }
    }
};
constexpr Binomials kBinomials;

// No bounds check: n must lie in 0..52 and k in 0..5.
std::int64_t choose(int n, int k) {
    return kBinomials.c[n][k];
}

// Position of a set of cards (ascending) among all sets of its size: the colex rank.
template <std::size_t K>
std::size_t subsetIndex(const std::array<int, K>& sorted) {
    // Sums C(card_i, i + 1) over the ascending cards, so the indices run densely from 0 to C(52,
    // K) - 1 and can index vectors of that size directly. Example: {0,1,2} gives 0 + 0 + 0 = 0,
    // and {0,1,3} gives 0 + 0 + C(3,3) = 1. The zeros for k > n keep the ranking dense.
    std::size_t index = 0;
    for (std::size_t i = 0; i < K; ++i) {
        index += static_cast<std::size_t>(choose(sorted[i], static_cast<int>(i) + 1));
    }
    return index;
}

// Inserts card into an ascending set and keeps it ascending. The card must not already be in the
// set, or it appears twice. Example: {3,9} with 5 gives {3,5,9}.
template <std::size_t K>
std::array<int, K + 1> withCard(const std::array<int, K>& sorted, int card) {
    std::array<int, K + 1> out{};
    std::size_t j = 0;
    bool placed = false;
    for (std::size_t i = 0; i < K; ++i) {
        if (!placed && card < sorted[i]) {
            out[j++] = card;
            placed = true;
        }
        out[j++] = sorted[i];
    }
    // The card is larger than every card of the set, so it goes last: {3,9} with 12 gives
    // {3,9,12}.
    if (!placed) {
        out[j] = card;
    }
    return out;
}

}  // namespace

// For every set of k = 0..4 cards, how many five-card hands containing it end in each
// paying category. Sets of four hold at most 48 hands, three 1176, two 19600: the
// narrowest type that fits keeps the whole at about 3 MB.
struct StrategyAnalyzer::Tables {
    // Each row is indexed by subsetIndex of its set, and each column by a category's number.
    std::vector<std::array<std::uint8_t, kCategoryCount>> four;
    std::vector<std::array<std::uint16_t, kCategoryCount>> three;
    std::vector<std::array<std::uint16_t, kCategoryCount>> two;
    std::vector<std::array<std::uint32_t, kCategoryCount>> one;
    // The counts for the empty set: every paying five-card hand in the deck.
    std::array<std::uint32_t, kCategoryCount> none{};

    Tables();
    template <std::size_t K>
    Counts lookup(const std::array<int, K>& sorted) const;
    // The counts for the first n cards of an ascending array.
    Counts lookupFirst(const std::array<int, 5>& sorted, std::size_t n) const;

    template <std::size_t K, typename From, typename To>
    static void widen(const From& larger, To& smaller);
};

// Sums the (K+1)-set rows for every card outside a K-set. A hand containing the K-set is reached
// once through each of its 5 - K other cards, so the division is exact. Example, K = 3: a hand
// {a,b,c,d,e} holding {a,b,c} is counted through d and through e, and the sum is halved.
template <std::size_t K, typename From, typename To>
void StrategyAnalyzer::Tables::widen(const From& larger, To& smaller) {
    // Each hand containing a set of K cards contains 5 - K sets of K + 1 of them.
    std::array<int, K> set{};
    // Enumerates the K-sets recursively. depth is the position being filled and first is the
    // lowest card still allowed, so every set comes out ascending, as subsetIndex needs. For K = 0
    // the lambda runs once with the empty set.
    auto visit = [&](auto&& self, std::size_t depth, int first) -> void {
        if (depth == K) {
            Counts sum{};
            for (int card = 0; card < kCards; ++card) {
                // A card already in the set would make withCard produce a duplicate.
                if (std::find(set.begin(), set.end(), card) != set.end()) {
                    continue;
                }
                const auto& row = larger[subsetIndex(withCard(set, card))];
                for (int c = 0; c < kCategoryCount; ++c) {
                    sum[c] += row[c];
                }
            }
            auto& out = smaller[subsetIndex(set)];
            for (int c = 0; c < kCategoryCount; ++c) {
                out[c] = static_cast<std::remove_reference_t<decltype(out[c])>>(sum[c] / (5 - K));
            }
            return;
        }
        for (int card = first; card < kCards; ++card) {
            set[depth] = card;
            self(self, depth + 1, card + 1);
        }
    };
    visit(visit, 0, 0);
}

// The rows number C(52,4) = 270725, C(52,3) = 22100, C(52,2) = 1326 and 52.
StrategyAnalyzer::Tables::Tables()
    : four(static_cast<std::size_t>(choose(kCards, 4))),
      three(static_cast<std::size_t>(choose(kCards, 3))),
      two(static_cast<std::size_t>(choose(kCards, 2))),
      one(kCards) {
    // Visits each of the C(52,5) hands once, in ascending order hand[0] < ... < hand[4]. Each
    // lower bound equals its position, so no loop starts empty.
    std::array<int, 5> hand{};
    for (hand[4] = 4; hand[4] < kCards; ++hand[4]) {
        for (hand[3] = 3; hand[3] < hand[4]; ++hand[3]) {
            for (hand[2] = 2; hand[2] < hand[3]; ++hand[2]) {
                for (hand[1] = 1; hand[1] < hand[2]; ++hand[1]) {
                    for (hand[0] = 0; hand[0] < hand[1]; ++hand[0]) {
                        // Non-paying hands are counted nowhere. The chance of nothing is later
                        // taken as the remainder.
                        const std::optional<Category> category = rankFiveCards(hand);
                        if (!category) {
                            continue;
                        }
                        const auto c = static_cast<std::size_t>(*category);
                        // Each paying hand is credited to each of its five four-card subsets, once
                        // per subset.
                        for (std::size_t skip = 0; skip < 5; ++skip) {
                            std::array<int, 4> set{};
                            for (std::size_t i = 0, j = 0; i < 5; ++i) {
                                if (i != skip) {
                                    set[j++] = hand[i];
                                }
                            }
                            ++four[subsetIndex(set)][c];
                        }
                    }
                }
            }
        }
    }
    // The order is required: each widen reads the table that the call before it filled.
    widen<3>(four, three);
    widen<2>(three, two);
    widen<1>(two, one);
    // The empty set is given a one-row table so that widen can index it at subsetIndex of the
    // empty array, which is 0.
    std::array<std::array<std::uint32_t, kCategoryCount>, 1> noneTable{};
    widen<0>(one, noneTable);
    none = noneTable[0];
}

// K picks the table at compile time. For K = 5 there is no table: the held hand is itself the only
// final hand, so its count is 1 in its category when it pays and 0 everywhere otherwise.
template <std::size_t K>
Counts StrategyAnalyzer::Tables::lookup(const std::array<int, K>& sorted) const {
    Counts counts{};
    auto copy = [&](const auto& row) {
        for (int c = 0; c < kCategoryCount; ++c) {
            counts[c] = row[c];
        }
    };
    if constexpr (K == 0) {
        copy(none);
    } else if constexpr (K == 1) {
        copy(one[subsetIndex(sorted)]);
    } else if constexpr (K == 2) {
        copy(two[subsetIndex(sorted)]);
    } else if constexpr (K == 3) {
        copy(three[subsetIndex(sorted)]);
    } else if constexpr (K == 4) {
        copy(four[subsetIndex(sorted)]);
    } else {
        if (const auto category = rankFiveCards(sorted)) {
            counts[static_cast<std::size_t>(*category)] = 1;
        }
    }
    return counts;
}

// Copies the leading K cards. When the array is ascending, the prefix is ascending too.
template <std::size_t K>
std::array<int, K> firstCards(const std::array<int, 5>& sorted) {
    std::array<int, K> set{};
    std::copy_n(sorted.begin(), K, set.begin());
    return set;
}

// Turns the runtime card count n into the compile-time K. Any n of 5 or more uses all five cards.
Counts StrategyAnalyzer::Tables::lookupFirst(const std::array<int, 5>& sorted,
                                             std::size_t n) const {
    switch (n) {
        case 0:
            return lookup(firstCards<0>(sorted));
        case 1:
            return lookup(firstCards<1>(sorted));
        case 2:
            return lookup(firstCards<2>(sorted));
        case 3:
            return lookup(firstCards<3>(sorted));
        case 4:
            return lookup(firstCards<4>(sorted));
        default:
            return lookup(sorted);
    }
}

// The tables are built as the analyzer is made, which ranks all 2,598,960 hands once.
StrategyAnalyzer::StrategyAnalyzer() : tables_(std::make_unique<Tables>()) {}
StrategyAnalyzer::~StrategyAnalyzer() = default;

// Counts only the row payloads and none, not the vectors' own bookkeeping.
std::size_t StrategyAnalyzer::tableBytes() const {
    return tables_->four.size() * sizeof(tables_->four[0]) +
           tables_->three.size() * sizeof(tables_->three[0]) +
           tables_->two.size() * sizeof(tables_->two[0]) +
           tables_->one.size() * sizeof(tables_->one[0]) + sizeof(tables_->none);
}

std::array<HoldValue, 32> StrategyAnalyzer::holdValues(const std::array<CardCode, 5>& dealt,
                                                       int bet) const {
    std::array<int, 5> cards{};
    for (std::size_t k = 0; k < 5; ++k) {
        // Codes 1..52 become cards 0..51. fullGame adds 1 on the way in for the same reason.
        cards[k] = dealt[k] - 1;
    }
    // counts[m]: hands containing the held set m, whatever else they hold.
    std::array<Counts, 32> counts{};
    // At first, counts[m] holds every five-card hand containing the held cards, including hands
    // that still hold discarded dealt cards.
    for (unsigned m = 0; m < 32; ++m) {
        std::array<int, 5> chosen{};
        std::size_t n = 0;
        for (std::size_t k = 0; k < 5; ++k) {
            if (m & (1u << k)) {
                chosen[n++] = cards[k];
            }
        }
        // At most five cards: an insertion sort, which also keeps the compiler from
        // seeing a general sort's larger threshold run past the array.
        for (std::size_t i = 1; i < n; ++i) {
            for (std::size_t j = i; j > 0 && chosen[j - 1] > chosen[j]; --j) {
                std::swap(chosen[j - 1], chosen[j]);
            }
        }
        // Only the first n entries of chosen are set, and they have just been sorted.
        counts[m] = tables_->lookupFirst(chosen, n);
    }
    // Inclusion-exclusion: keep only the hands that hold none of the discarded cards.
    for (unsigned bit = 1; bit < 32; bit <<= 1) {
        // For a fixed bit, a mask without that bit subtracts the mask with it. The mask with the
        // bit is never changed in the same pass, so the update can be done in place. After all
        // five bits, counts[m] holds only hands with none of the discarded dealt cards, which are
        // exactly the draws possible from the 47 unseen cards.
        for (unsigned m = 0; m < 32; ++m) {
            if (!(m & bit)) {
                for (int c = 0; c < kCategoryCount; ++c) {
                    counts[m][c] -= counts[m | bit][c];
                }
            }
        }
    }
    std::array<HoldValue, 32> values{};
    for (unsigned m = 0; m < 32; ++m) {
        HoldValue& value = values[m];
        value.mask = m;
        value.hits = counts[m];
        // Draws come from the 47 unseen cards. Holding two cards gives C(47,3) = 16215 draws,
        // holding none gives C(47,5) = 1533939, and holding all five gives 1.
        value.draws = choose(kCards - 5, 5 - std::popcount(m));
        for (int c = 0; c < kCategoryCount; ++c) {
            value.payoutSum += counts[m][c] * payout(kCategories[static_cast<std::size_t>(c)], bet);
        }
    }
    return values;
}

// Compares payoutSum / draws by cross-multiplying in integers, which avoids floating-point
// rounding. draws is positive, so the direction holds. The strict > keeps the lowest mask on ties.
unsigned StrategyAnalyzer::bestHold(const std::array<HoldValue, 32>& values) {
    unsigned best = 0;
    for (unsigned m = 1; m < 32; ++m) {
        const HoldValue& a = values[m];
        const HoldValue& b = values[best];
        if (a.payoutSum * b.draws > b.payoutSum * a.draws) {
            best = m;
        }
    }
    return best;
}

GameReturn StrategyAnalyzer::fullGame(int bet, int threads) const {
    const std::vector<DealClass> deals = suitIsomorphicDeals();
    threads = std::max(1, threads);
    struct Partial {
        double payout = 0;
        std::array<double, 9> hits{};
    };
    // Each thread writes only its own Partial, so no locking is needed. The partials are added
    // after the joins.
    std::vector<Partial> partials(static_cast<std::size_t>(threads));
    auto work = [&](std::size_t part) {
        Partial& out = partials[part];
        // A strided split: thread t takes deals t, t + threads, t + 2·threads, and so on.
        for (std::size_t i = part; i < deals.size(); i += static_cast<std::size_t>(threads)) {
            std::array<CardCode, 5> codes{};
            for (std::size_t k = 0; k < 5; ++k) {
                codes[k] = static_cast<CardCode>(deals[i].cards[k] + 1);
            }
            const auto values = holdValues(codes, bet);
            const HoldValue& best = values[bestHold(values)];
            // The class size divided by the draws makes weight × payoutSum equal the class size ×
            // the expected payout. The hits are weighted the same way, giving expected numbers of
            // deals ending in each category.
            const double weight = deals[i].weight / static_cast<double>(best.draws);
            out.payout += weight * static_cast<double>(best.payoutSum);
            for (std::size_t c = 0; c < 9; ++c) {
                out.hits[c] += weight * static_cast<double>(best.hits[c]);
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(work, static_cast<std::size_t>(t));
    }
    // The calling thread does part 0 itself. With threads = 1, no thread is started.
    work(0);
    for (std::thread& thread : pool) {
        thread.join();
    }

    GameReturn result;
    result.bet = bet;
    // The class weights add up to this count, C(52,5) = 2598960, so dividing by it gives per-deal
    // averages.
    const double deals52 = static_cast<double>(choose(kCards, 5));
    double payoutTotal = 0;
    double hitTotal = 0;
    for (const Partial& partial : partials) {
        payoutTotal += partial.payout;
        for (std::size_t c = 0; c < 9; ++c) {
            result.probabilities[c] += partial.hits[c] / deals52;
        }
    }
    for (double p : result.probabilities) {
        hitTotal += p;
    }
    result.nothingProbability = 1 - hitTotal;
    result.returnRate = payoutTotal / deals52 / bet;
    return result;
}

std::vector<DealClass> suitIsomorphicDeals() {
    // A deal is four rank sets, one per suit; renaming suits permutes them. Each class
    // is listed once with its sets in a fixed order: larger sets first, equal sizes by
    // descending mask. Its weight is the number of distinct orders of the four sets.
    std::vector<std::array<std::vector<unsigned>, 6>> bySize(1);
    // All rank masks over 13 ranks with at most five cards, grouped by card count.
    for (unsigned mask = 0; mask < (1u << 13); ++mask) {
        if (std::popcount(mask) <= 5) {
            bySize[0][static_cast<std::size_t>(std::popcount(mask))].push_back(mask);
        }
    }
    const auto& masks = bySize[0];
    // The six ways to split five cards over four suits, largest suit first.
    constexpr std::array<std::array<int, 4>, 6> kShapes = {
        {{5, 0, 0, 0}, {4, 1, 0, 0}, {3, 2, 0, 0}, {3, 1, 1, 0}, {2, 2, 1, 0}, {2, 1, 1, 1}}};
    std::vector<DealClass> deals;
    deals.reserve(134'459);
    std::array<unsigned, 4> chosen{};
    for (const auto& shape : kShapes) {
        auto place = [&](auto&& self, std::size_t suit) -> void {
            if (suit == 4) {
                DealClass deal{};
                std::size_t n = 0;
                for (std::size_t s = 0; s < 4; ++s) {
                    for (int rank = 0; rank < 13; ++rank) {
                        if (chosen[s] & (1u << rank)) {
                            // Card number = suit × 13 + rank. Suits and ranks are walked in order,
                            // so deal.cards comes out ascending. The shape adds up to five, so n
                            // stays within the array.
                            deal.cards[n++] = static_cast<int>(s) * 13 + rank;
                        }
                    }
                }
                // 4! orders of the suits, divided by the factorial of each run of equal sets.
                // Example: shape {5,0,0,0} has three equal empty sets, so 24 / 3! = 4. Shape
                // {4,1,0,0} gives 24 / 2! = 12.
                int weight = 24;
                for (std::size_t s = 0; s < 4;) {
                    std::size_t same = s + 1;
                    while (same < 4 && chosen[same] == chosen[s]) {
                        ++same;
                    }
                    for (std::size_t f = 2; f <= same - s; ++f) {
                        weight /= static_cast<int>(f);
                    }
                    s = same;
                }
                deal.weight = weight;
                deals.push_back(deal);
                return;
            }
            const auto size = static_cast<std::size_t>(shape[suit]);
            for (unsigned mask : masks[size]) {
                // Among suits of equal size, only non-increasing masks are allowed, so each class
                // is listed once. Equal masks stay, and the weight accounts for them. Equal masks
                // can only sit side by side.
                if (suit > 0 && shape[suit - 1] == shape[suit] && mask > chosen[suit - 1]) {
                    continue;
                }
                chosen[suit] = mask;
                self(self, suit + 1);
            }
        };
        place(place, 0);
    }
    return deals;
}

}  // namespace quorvel::engine
