// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A million games on the engine with a fixed seed: the dealt and drawn cards and the
// gamble cards follow the rules and every code is equally likely.
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "tools/statistics.h"

#include "fakes.h"

namespace quorvel::engine {
namespace {

using testing::Table;

// Each count is tested at the 0.1% level: with the seed fixed, a pass stays a pass,
// and a generator or rule that favours a code shows far beyond it.
constexpr double kSignificance = 0.001;

// Whether counts spread evenly over their cells pass Pearson's chi-square test.
::testing::AssertionResult even(std::span<const long> counts) {
    const tools::ChiSquare test = tools::chiSquareUniform(counts);
    if (test.p >= kSignificance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "chi-square " << test.statistic << " on " << test.df
                                         << " degrees of freedom, p = " << test.p;
}

// The codes 1..52 of a count indexed by code.
std::span<const long> codes(const std::array<long, 53>& counts) {
    return std::span<const long>(counts).subspan(1);
}

TEST(Fairness, AMillionGamesFollowTheRulesAndFavourNoCard) {
    Table table;
    table.form.setPresenter(nullptr);  // a million games need no recording
    table.changeSettings([](engine::Settings& s) { s.soundOn = false; });
    table.changeSettings([](engine::Settings& s) { s.speed = 100; });

    std::array<std::array<long, 53>, 5> dealt{};
    std::array<long, 53> replacements{};
    // The gamble card is uniform over the codes not in the game, so it is counted by
    // its place among those codes, separately for each number of codes left (42..47).
    std::array<std::array<long, 47>, 48> gamblePlaces{};
    long redWins = 0;
    long blackWins = 0;
    constexpr long kGames = 1'000'000;

    for (long game = 0; game < kGames; ++game) {
        table.machine.placeBet(1);
        const auto deal = table.state().hand;
        for (int k = 0; k < 5; ++k) {
            ++dealt[static_cast<std::size_t>(k)][static_cast<std::size_t>(deal[k])];
        }
        // Hold a varying pattern so every position is replaced in some games.
        const int holds = static_cast<int>(game % 32);
        for (int k = 0; k < 5; ++k) {
            if ((holds >> k) & 1) {
                table.machine.toggleHold(k);
            }
        }
        table.machine.draw();
        const auto& final = table.state().hand;
        std::set<int> seen(deal.begin(), deal.begin() + 5);
        for (int k = 0; k < 5; ++k) {
            if (!((holds >> k) & 1)) {
                ASSERT_TRUE(seen.insert(final[k]).second) << "game " << game;
                ++replacements[static_cast<std::size_t>(final[k])];
            } else {
                ASSERT_EQ(final[k], deal[k]);
            }
        }
        if (table.machine.phase() != Phase::Deciding) {
            continue;
        }
        table.machine.startGamble();
        const GambleChoice choice = game % 2 == 0 ? GambleChoice::Red : GambleChoice::Black;
        const std::int32_t before = table.state().winAmount;
        table.machine.gambleTurn(choice);
        const CardCode card = table.state().gambleCard;
        ASSERT_EQ(seen.count(card), 0u) << "gamble card among the game's cards, game " << game;
        std::size_t place = 0;
        std::size_t left = 0;
        for (int code = 1; code <= 52; ++code) {
            if (seen.count(code) == 0) {
                place += code < card ? 1 : 0;
                ++left;
            }
        }
        ++gamblePlaces[left][place];
        const bool won = table.state().winAmount == 2 * before;
        ASSERT_EQ(won, choice == GambleChoice::Red ? card <= 26 : card >= 27);
        (choice == GambleChoice::Red ? redWins : blackWins) += won ? 1 : 0;
        if (won) {
            table.machine.takeWin();
        }
    }

    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(even(codes(dealt[static_cast<std::size_t>(k)]))) << "position " << k;
    }
    EXPECT_TRUE(even(codes(replacements))) << "replacement cards";
    for (std::size_t left = 42; left <= 47; ++left) {
        EXPECT_TRUE(even(std::span<const long>(gamblePlaces[left]).first(left)))
            << left << " codes left";
    }
    EXPECT_GT(redWins, 0);
    EXPECT_GT(blackWins, 0);
}

}  // namespace
}  // namespace quorvel::engine
