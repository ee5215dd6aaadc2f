// A million games on the engine with a fixed seed: the dealt and drawn cards and the
// gamble cards follow the rules and every code is equally likely.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "fakes.h"

namespace quorvel::engine {
namespace {

using testing::Table;

// The chi-square value that df degrees of freedom exceed with probability 0.001
// (Wilson-Hilferty; within 0.2% of the tables for df >= 30).
double chiSquareLimit(int df) {
    const double z = 3.0902;
    const double a = 2.0 / (9.0 * df);
    const double c = 1 - a + z * std::sqrt(a);
    return df * c * c * c;
}

// Pearson's statistic of counts[first..last] against equal expectation.
template <std::size_t N>
double chiSquare(const std::array<long, N>& counts, std::size_t first, std::size_t last) {
    long total = 0;
    for (std::size_t i = first; i <= last; ++i) {
        total += counts[i];
    }
    const double expected = static_cast<double>(total) / static_cast<double>(last - first + 1);
    double sum = 0;
    for (std::size_t i = first; i <= last; ++i) {
        const double d = static_cast<double>(counts[i]) - expected;
        sum += d * d / expected;
    }
    return sum;
}

double chiSquareOfCodes(const std::array<long, 53>& counts) {
    return chiSquare(counts, 1, 52);
}

TEST(Fairness, AMillionGamesFollowTheRulesAndFavourNoCard) {
    Table table;
    table.form.setPresenter(nullptr);  // a million games need no recording
    table.form.SoundCO.setEnabled(false);
    table.form.gamespeed.setCaption("100");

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
        const auto deal = table.machine.state().hand;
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
        const auto& final = table.machine.state().hand;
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
        const std::int32_t before = table.machine.state().winAmount;
        table.machine.gambleTurn(choice);
        const CardCode card = table.machine.state().gambleCard;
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
        const bool won = table.machine.state().winAmount == 2 * before;
        ASSERT_EQ(won, choice == GambleChoice::Red ? card <= 26 : card >= 27);
        (choice == GambleChoice::Red ? redWins : blackWins) += won ? 1 : 0;
        if (won) {
            table.machine.takeWin();
        }
    }

    for (int k = 0; k < 5; ++k) {
        EXPECT_LT(chiSquareOfCodes(dealt[static_cast<std::size_t>(k)]), chiSquareLimit(51))
            << "position " << k;
    }
    EXPECT_LT(chiSquareOfCodes(replacements), chiSquareLimit(51));
    for (std::size_t left = 42; left <= 47; ++left) {
        EXPECT_LT(chiSquare(gamblePlaces[left], 0, left - 1),
                  chiSquareLimit(static_cast<int>(left) - 1))
            << left << " codes left";
    }
    EXPECT_GT(redWins, 0);
    EXPECT_GT(blackWins, 0);
}

}  // namespace
}  // namespace quorvel::engine
