// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvel-fairness: plays many games with the machine's own code and tests the
// outcomes the way gaming laboratories do, at the 99% level.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/handevaluator.h"
#include "engine/machine.h"
#include "toolkit/form1model.h"

#include "statistics.h"

namespace {

using quorvel::engine::CardCode;
using quorvel::engine::Category;

// The battery needs the game, not its pictures or sounds.
class AnyPicture : public quorvel::toolkit::PictureLoader {
public:
    // Named pictures come back as references by that name, while pictures asked for by file come
    // back empty, so the machine can build its screens without real artwork.
    quorvel::toolkit::PictureRef resource(std::string_view name) override {
        return quorvel::toolkit::PictureRef::resource(std::string(name));
    }
    quorvel::toolkit::PictureRef file(const std::string&) override { return {}; }
};

// Accepts any file name and reports every play as successful without producing sound.
class Silence : public quorvel::toolkit::MediaPlayer {
public:
    void setFileName(std::string_view) override {}
    bool play() override { return true; }
};

// A 52 by 52 table is indexed as (first code - 1) * 52 + (second code - 1) for codes 1 to 52; e.g.
// codes 3 then 10 land in cell 2 * 52 + 9 = 113.
constexpr std::size_t kCells = std::size_t{52} * 52;  // pairs of codes

struct Tally {
    std::array<std::array<long, 52>, 5> byPosition{};
    std::array<long, 52> replacements{};
    // Codes left runs from 42 to 47 in practice, and place from 0 to left - 1, so 48 rows of 47
    // places hold every case.
    std::array<std::array<long, 47>, 48> gamblePlaces{};          // [codes left][place among them]
    std::vector<long> pairs = std::vector<long>(kCells, 0);       // positions 1 and 2
    std::vector<long> successive = std::vector<long>(kCells, 0);  // position 1, game n and n+1
    std::array<long, 10> classes{};  // the nine categories, then nothing
    long identicalDeals = 0;         // as sets of cards
    long identicalInOrder = 0;
    long games = 0;
    // Runs of gamble colours, per stream; streams are independent so means and
    // variances add.
    double runs = 0;
    double runsMean = 0;
    double runsVariance = 0;
};

// Plays `games` games on a machine of its own and adds every count to `tally`, but sets runs,
// runsMean and runsVariance outright, so each Tally takes one call; main runs it once per thread
// on that thread's Tally.
void play(long games, std::uint64_t seed, Tally& tally) {
    quorvel::toolkit::Form1Model form;
    AnyPicture pictures;
    Silence player;
    // A clock that moves one millisecond per reading keeps the run repeatable.
    quorvel::engine::Random random(seed,
                                   [t = std::uint64_t{0}]() mutable { return t += 1'000'000; });
    quorvel::engine::Machine machine(form, player, pictures, random);
    quorvel::engine::Settings settings;
    settings.speed = quorvel::engine::Settings::kFast;
    settings.soundOn = false;
    machine.setSettings(settings);
    // A reference, so state.hand, state.result and state.gambleCard read below reflect the machine
    // after each call.
    const auto& state = machine.state();

    quorvel::engine::Hand previous{};
    std::vector<bool> colours;
    for (long game = 0; game < games; ++game) {
        machine.placeBet(1);
        // A copy of the deal, taken before holds and draw change state.hand.
        const auto deal = state.hand;
        for (std::size_t k = 0; k < 5; ++k) {
            ++tally.byPosition[k][static_cast<std::size_t>(deal[k] - 1)];
        }
        ++tally.pairs[static_cast<std::size_t>((deal[0] - 1) * 52 + deal[1] - 1)];
        const auto category = state.result;
        ++tally.classes[category ? static_cast<std::size_t>(*category) : 9];
        // The first game of a thread has no predecessor, which is why main expects games minus
        // threads comparisons.
        if (game > 0) {
            ++tally.successive[static_cast<std::size_t>((previous[0] - 1) * 52 + deal[0] - 1)];
            auto a = previous;
            auto b = deal;
            tally.identicalInOrder += a == b ? 1 : 0;
            // Sorting the first five codes compares deals as sets; e.g. 5 9 2 7 1 after 1 2 5 7 9
            // counts as identical here but not in order.
            std::sort(a.begin(), a.begin() + 5);
            std::sort(b.begin(), b.begin() + 5);
            tally.identicalDeals += a == b ? 1 : 0;
        }
        previous = deal;

        // Holds follow the game number, never the cards, so replacements stay exchangeable.
        const unsigned holds = static_cast<unsigned>(game % 32);
        for (int k = 0; k < 5; ++k) {
            if (holds & (1u << k)) {
                machine.toggleHold(k);
            }
        }
        machine.draw();
        // Only unheld positions are tallied, since held ones still show the dealt cards.
        for (std::size_t k = 0; k < 5; ++k) {
            if (!(holds & (1u << k))) {
                ++tally.replacements[static_cast<std::size_t>(state.hand[k] - 1)];
            }
        }
        // A gamble is tried only when the machine stands in Deciding after the draw; the colour
        // chosen, red one game in three, follows the game number like the holds.
        if (machine.phase() == quorvel::engine::Phase::Deciding) {
            machine.startGamble();
            machine.gambleTurn(game % 3 == 0 ? quorvel::engine::GambleChoice::Red
                                             : quorvel::engine::GambleChoice::Black);
            const CardCode card = state.gambleCard;
            // Left counts codes seen neither in the deal nor in the final hand, and place those of
            // them below the gamble card, giving its rank among the codes still unseen; e.g. 45
            // unseen codes with 12 below the card add to gamblePlaces[45][12].
            std::size_t left = 0;
            std::size_t place = 0;
            for (CardCode code = 1; code <= 52; ++code) {
                const bool seen =
                    std::find(deal.begin(), deal.begin() + 5, code) != deal.begin() + 5 ||
                    std::find(state.hand.begin(), state.hand.begin() + 5, code) !=
                        state.hand.begin() + 5;
                if (!seen) {
                    place += code < card ? 1 : 0;
                    ++left;
                }
            }
            ++tally.gamblePlaces[left][place];
            colours.push_back(quorvel::engine::isRed(card));
            // If the gamble leaves the machine in Gambling, the win is taken before the next bet.
            if (machine.phase() == quorvel::engine::Phase::Gambling) {
                machine.takeWin();
            }
        }
    }
    tally.games = games;

    // Runs test on the gamble colours: runs are one plus each change of colour. E.g. red red black
    // red gives 3 runs; with 3 reds and 1 black the mean is 2*3*1/4 + 1 = 2.5 and the variance
    // 6*(6-4)/(16*3) = 0.25.
    const double n = static_cast<double>(colours.size());
    const double reds = static_cast<double>(std::count(colours.begin(), colours.end(), true));
    const double blacks = n - reds;
    double runs = colours.empty() ? 0 : 1;
    for (std::size_t i = 1; i < colours.size(); ++i) {
        runs += colours[i] != colours[i - 1] ? 1 : 0;
    }
    tally.runs = runs;
    tally.runsMean = 2 * reds * blacks / n + 1;
    tally.runsVariance = 2 * reds * blacks * (2 * reds * blacks - n) / (n * n * (n - 1));
}

// Sums field by field; pairs and successive share the length kCells, so one loop covers both.
void merge(Tally& into, const Tally& from) {
    for (std::size_t k = 0; k < 5; ++k) {
        for (std::size_t c = 0; c < 52; ++c) {
            into.byPosition[k][c] += from.byPosition[k][c];
        }
    }
    for (std::size_t c = 0; c < 52; ++c) {
        into.replacements[c] += from.replacements[c];
    }
    for (std::size_t l = 0; l < 48; ++l) {
        for (std::size_t p = 0; p < 47; ++p) {
            into.gamblePlaces[l][p] += from.gamblePlaces[l][p];
        }
    }
    for (std::size_t i = 0; i < into.pairs.size(); ++i) {
        into.pairs[i] += from.pairs[i];
        into.successive[i] += from.successive[i];
    }
    for (std::size_t c = 0; c < 10; ++c) {
        into.classes[c] += from.classes[c];
    }
    into.identicalDeals += from.identicalDeals;
    into.identicalInOrder += from.identicalInOrder;
    into.games += from.games;
    into.runs += from.runs;
    into.runsMean += from.runsMean;
    into.runsVariance += from.runsVariance;
}

struct Result {
    std::string name;
    double statistic;
    double df;
    double p;
};

// Cells expecting 0 are dropped by chiSquareTest, so they add neither to the statistic nor to df.
Result chiSquare(std::string name, const std::vector<long>& observed,
                 const std::vector<double>& expected) {
    const quorvel::tools::ChiSquare test = quorvel::tools::chiSquareTest(observed, expected);
    return {std::move(name), test.statistic, test.df, test.p};
}

template <typename Container>
Result uniform(std::string name, const Container& counts, std::size_t size) {
    const quorvel::tools::ChiSquare test =
        quorvel::tools::chiSquareUniform(std::span<const long>(counts).first(size));
    return {std::move(name), test.statistic, test.df, test.p};
}

}  // namespace

int main(int argc, char** argv) {
    long games = 10'000'000;
    std::uint64_t seed = 20261213;
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Arguments come as flag and value pairs; an unknown flag prints usage and exits with status
    // 2.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--games") {
            games = std::atol(argv[i + 1]);
        } else if (arg == "--seed") {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (arg == "--threads") {
            threads = std::max(1, std::atoi(argv[i + 1]));
        } else {
            std::fprintf(stderr, "usage: quorvel-fairness [--games N] [--seed S] [--threads T]\n");
            return 2;
        }
    }
    // Fewer than 1000 games are refused with exit status 2.
    if (games < 1000) {
        std::fprintf(stderr, "quorvel-fairness: at least 1000 games are needed\n");
        return 2;
    }

    std::vector<Tally> tallies(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // Splits games as evenly as possible, the first games % threads threads taking one more;
        // e.g. 10 games on 4 threads give 3, 3, 2, 2. Seeds are offset by t * 7919 so no two
        // threads start from the same seed.
        const long share = games / threads + (t < games % threads ? 1 : 0);
        workers.emplace_back(play, share, seed + static_cast<std::uint64_t>(t) * 7919,
                             std::ref(tallies[static_cast<std::size_t>(t)]));
    }
    for (auto& worker : workers) {
        worker.join();
    }
    // A default Tally starts at zero, so merging every thread's Tally into it gives the totals.
    Tally all;
    for (const Tally& tally : tallies) {
        merge(all, tally);
    }

    std::vector<Result> results;
    for (std::size_t k = 0; k < 5; ++k) {
        results.push_back(uniform("deal position " + std::to_string(k + 1), all.byPosition[k], 52));
    }
    results.push_back(uniform("replacement cards", all.replacements, 52));
    // A game sees between 5 and 10 distinct codes (the deal plus its replacements), so left runs
    // from 42 to 47; a row is tested only if its place 0 was ever counted.
    for (std::size_t left = 42; left <= 47; ++left) {
        if (all.gamblePlaces[left][0] > 0) {
            results.push_back(uniform("gamble card, " + std::to_string(left) + " codes left",
                                      all.gamblePlaces[left], left));
        }
    }
    {
        // The diagonal, a code paired with itself, expects 0 and is dropped, leaving 52 * 51 =
        // 2652 cells that each expect games / 2652, and df 2651.
        std::vector<double> expected(kCells, 0);
        for (std::size_t a = 0; a < 52; ++a) {
            for (std::size_t b = 0; b < 52; ++b) {
                expected[a * 52 + b] = a == b ? 0 : static_cast<double>(all.games) / (52 * 51);
            }
        }
        results.push_back(chiSquare("positions 1 and 2 of a deal", all.pairs, expected));
        // There are games - threads consecutive pairs, and a code may follow itself, so all 2704
        // cells count with an equal share.
        const double perCell = static_cast<double>(all.games - threads) / (52 * 52);
        results.push_back(chiSquare("position 1, game n and n+1", all.successive,
                                    std::vector<double>(kCells, perCell)));
    }
    {
        // Exact counts of each category among all 2,598,960 hands.
        constexpr std::array<double, 10> exact = {4,     36,    624,    3744,   5108,
                                                  10200, 54912, 123552, 337920, 2062860};
        // The ten exact counts sum to 2,598,960, so the expected counts sum to games; the last
        // cell is for hands with no category, matching tally index 9.
        std::vector<double> expected;
        expected.reserve(exact.size());
        for (double count : exact) {
            expected.push_back(count / 2598960.0 * static_cast<double>(all.games));
        }
        results.push_back(chiSquare("hand classes of the deal",
                                    std::vector<long>(all.classes.begin(), all.classes.end()),
                                    expected));
    }
    // The summed runs, means and variances across threads give one z; normalTwoSided turns it into
    // a p-value, and df is printed as 0.
    const double z = (all.runs - all.runsMean) / std::sqrt(all.runsVariance);
    results.push_back({"runs of gamble colours (z)", z, 0, quorvel::tools::normalTwoSided(z)});
    // Two consecutive deals share a set with chance 1 / 2,598,960, so over games - threads pairs
    // the count is treated as Poisson with this mean; p is the chance of at least as many.
    const double sameSet = static_cast<double>(all.games - threads) / 2598960.0;
    results.push_back({"identical consecutive deals", static_cast<double>(all.identicalDeals), 0,
                       quorvel::tools::poissonAtLeast(all.identicalDeals, sameSet)});

    std::printf("Fairness battery: %ld games, seed %llu, %d threads\n\n", all.games,
                static_cast<unsigned long long>(seed), threads);
    std::printf("  %-34s %14s %8s %10s  %s\n", "test", "statistic", "df", "p-value", "at 99%");
    int failed = 0;
    for (const Result& r : results) {
        // A test fails when its p-value falls below 0.01.
        const bool pass = r.p >= 0.01;
        failed += pass ? 0 : 1;
        std::printf("  %-34s %14.3f %8.0f %10.4f  %s\n", r.name.c_str(), r.statistic, r.df, r.p,
                    pass ? "pass" : "FAIL");
    }
    // Same-order repeats are only printed, not tested.
    std::printf("\n  identical consecutive deals in the same order: %ld\n", all.identicalInOrder);
    std::printf("\n%zu passed, %d failed\n", results.size() - static_cast<std::size_t>(failed),
                failed);
    // Exit status 0 if every test passed and 1 if any failed, as 2 is kept for bad arguments.
    return failed == 0 ? 0 : 1;
}
