// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvel-analyze: the exact value of every hold of a hand, or the return of perfect
// play over the whole game, under Quorvel's paytable.
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/strategyanalyzer.h"

namespace {

using quorvel::engine::CardCode;
using quorvel::engine::StrategyAnalyzer;

int usage(const char* problem) {
    if (problem != nullptr) {
        std::fprintf(stderr, "quorvel-analyze: %s\n", problem);
    }
    std::fputs(
        "usage: quorvel-analyze [--bet N] [CARD x5]\n"
        "  With five cards (e.g. AH KH QH JH TH, ranks A K Q J T 9..2, suits H D S C),\n"
        "  prints the 32 holds by expected payout at bet N (1..5, default 5).\n"
        "  Without cards, prints the return of perfect play at 1 to 4 coins and at 5.\n",
        stderr);
    return 2;
}

void printHand(const std::array<CardCode, 5>& dealt, int bet, const StrategyAnalyzer& analyzer) {
    auto values = analyzer.holdValues(dealt, bet);
    std::vector<quorvel::engine::HoldValue> sorted(values.begin(), values.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.payoutSum * b.draws > b.payoutSum * a.draws;
    });
    std::printf("Holds of");
    for (CardCode code : dealt) {
        std::printf(" %s", quorvel::engine::shortName(code).c_str());
    }
    std::printf(" at bet %d, best first:\n\n  %-16s %12s %12s   %s\n", bet, "hold", "credits",
                "per coin", "exact per coin");
    for (const auto& value : sorted) {
        std::string held;
        for (std::size_t k = 0; k < 5; ++k) {
            held += (value.mask & (1u << k)) ? quorvel::engine::shortName(dealt[k]) : "--";
            held += k < 4 ? " " : "";
        }
        const long long divisor = std::gcd(value.payoutSum, value.draws * bet);
        std::printf("  %-16s %12.6f %12.6f   %lld/%lld\n", held.c_str(), value.expected(),
                    value.expected() / bet, static_cast<long long>(value.payoutSum) / divisor,
                    static_cast<long long>(value.draws * bet) / divisor);
    }
}

void printGame(const StrategyAnalyzer& analyzer) {
    const auto low = analyzer.fullGame(1);
    const auto high = analyzer.fullGame(5);
    std::printf("Perfect play over all 2,598,960 deals\n\n  %-16s %14s %14s\n", "final hand",
                "1 to 4 coins", "5 coins");
    for (std::size_t c = 0; c < quorvel::engine::kCategories.size(); ++c) {
        const std::string name(quorvel::engine::categoryName(quorvel::engine::kCategories[c]));
        std::printf("  %-16s %14.10f %14.10f\n", name.c_str(), low.probabilities[c],
                    high.probabilities[c]);
    }
    std::printf("  %-16s %14.10f %14.10f\n\n  %-16s %13.4f%% %13.4f%%\n", "nothing",
                low.nothingProbability, high.nothingProbability, "return", low.returnRate * 100,
                high.returnRate * 100);
}

}  // namespace

int main(int argc, char** argv) {
    int bet = 5;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--bet") {
            if (i + 1 >= argc) {
                return usage("--bet needs a number from 1 to 5");
            }
            const std::string value = argv[++i];
            if (value.size() != 1 || value[0] < '1' || value[0] > '5') {
                return usage("--bet needs a number from 1 to 5");
            }
            bet = value[0] - '0';
        } else if (arg == "-h" || arg == "--help") {
            return usage(nullptr);
        } else {
            std::istringstream split(arg);  // "AH KH QH JH TH" as one argument works too
            for (std::string word; split >> word;) {
                words.push_back(word);
            }
        }
    }

    const StrategyAnalyzer analyzer;
    if (words.empty()) {
        printGame(analyzer);
        return 0;
    }
    if (words.size() != 5) {
        return usage(("a hand has five cards, not " + std::to_string(words.size())).c_str());
    }
    std::array<CardCode, 5> dealt{};
    std::set<CardCode> seen;
    for (std::size_t k = 0; k < 5; ++k) {
        const auto code = quorvel::engine::parseCard(words[k]);
        if (!code) {
            return usage(("not a card: \"" + words[k] + "\"").c_str());
        }
        if (!seen.insert(*code).second) {
            return usage(("card given twice: " + words[k]).c_str());
        }
        dealt[k] = *code;
    }
    printHand(dealt, bet, analyzer);
    return 0;
}
