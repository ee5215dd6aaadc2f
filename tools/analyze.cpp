// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvel-analyze: the exact value of every hold of a hand, or the return of perfect
// play over the whole game, under Quorvel's paytable.
#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/strategyanalyzer.h"
#include "tools/toolwords.h"

namespace {

using quorvel::engine::CardCode;
using quorvel::engine::StrategyAnalyzer;
using quorvel::tools::arg;
using quorvel::tools::toolWords;

// Left or right in a column as wide as width characters.
std::string left(const std::string& text, std::size_t width) {
    // Pads with spaces after the text when it is shorter than width. Length is measured with
    // tools::characters rather than size(). Text that is already wider is returned uncut.
    const std::size_t used = quorvel::tools::characters(text);
    return text + std::string(used < width ? width - used : 0, ' ');
}
std::string right(const std::string& text, std::size_t width) {
    const std::size_t used = quorvel::tools::characters(text);
    return std::string(used < width ? width - used : 0, ' ') + text;
}

// Prints the problem (if any) and then the usage text, both to stderr. Returns 2, which main
// passes on as the exit status, and --help returns 2 as well.
int usage(const std::string& problem) {
    if (!problem.empty()) {
        std::fprintf(stderr, "quorvel-analyze: %s\n", problem.c_str());
    }
    //: The command line's usage, printed by --help. The option and the card letters
    //: stay as they are: they are what the tool reads in every language.
    std::fputs(toolWords("quorvel-analyze",
                         "usage: quorvel-analyze [--bet N] [CARD x5]\n"
                         "  With five cards (e.g. AH KH QH JH TH, ranks A K Q J T 9..2, suits H D "
                         "S C),\n"
                         "  prints the 32 holds by expected payout at bet N (1..5, default 5).\n"
                         "  Without cards, prints the return of perfect play at 1 to 4 coins and "
                         "at 5.\n")
                   .c_str(),
               stderr);
    return 2;
}

void printHand(const std::array<CardCode, 5>& dealt, int bet, const StrategyAnalyzer& analyzer) {
    auto values = analyzer.holdValues(dealt, bet);
    std::vector<quorvel::engine::HoldValue> sorted(values.begin(), values.end());
    // Compares payoutSum / draws without dividing: a/b > c/d is tested as a*d > c*b. For example,
    // 3/2 comes before 4/3 because 9 > 8. The stable sort keeps the analyzer's own order among
    // equal holds.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.payoutSum * b.draws > b.payoutSum * a.draws;
    });
    std::string cards;
    for (CardCode code : dealt) {
        cards += (cards.empty() ? "" : " ") + quorvel::engine::shortName(code);
    }
    //: %1 the five cards ("AH KH QH JH TH"), %2 the bet.
    std::printf("%s\n\n", arg(toolWords("quorvel-analyze", "Holds of %1 at bet %2, best first:"),
                              {cards, std::to_string(bet)})
                              .c_str());
    std::printf("  %s %s %s   %s\n", left(toolWords("quorvel-analyze", "hold"), 16).c_str(),
                right(toolWords("quorvel-analyze", "credits"), 12).c_str(),
                right(toolWords("quorvel-analyze", "per coin"), 12).c_str(),
                toolWords("quorvel-analyze", "exact per coin").c_str());
    for (const auto& value : sorted) {
        std::string held;
        for (std::size_t k = 0; k < 5; ++k) {
            // Bit k of the mask means card k is held; unheld cards print as "--". Mask 0b00011 on
            // AH KH QH JH TH prints "AH KH -- -- --".
            held += (value.mask & (1u << k)) ? quorvel::engine::shortName(dealt[k]) : "--";
            held += k < 4 ? " " : "";
        }
        // The exact value per coin is payoutSum / (draws * bet), reduced by the gcd. A payout sum
        // of 12 over 8 draws at bet 2 gives 12/16, which becomes 3/4.
        const long long divisor = std::gcd(value.payoutSum, value.draws * bet);
        std::printf("  %s %s %s   %lld/%lld\n", left(held, 16).c_str(),
                    right(quorvel::tools::decimal(value.expected(), 6), 12).c_str(),
                    right(quorvel::tools::decimal(value.expected() / bet, 6), 12).c_str(),
                    static_cast<long long>(value.payoutSum) / divisor,
                    static_cast<long long>(value.draws * bet) / divisor);
    }
}

// The "1 to 4 coins" column is filled from fullGame(1), and the "5 coins" column from fullGame(5).
void printGame(const StrategyAnalyzer& analyzer) {
    const auto low = analyzer.fullGame(1);
    const auto high = analyzer.fullGame(5);
    //: %1 the number of deals, "2,598,960".
    std::printf("%s\n\n", arg(toolWords("quorvel-analyze", "Perfect play over all %1 deals"),
                              {quorvel::tools::grouped(2598960)})
                              .c_str());
    // The names column is as wide as the language's longest name, so the figures stay
    // in line however long a hand's name is in it.
    std::vector<std::pair<std::string, std::array<std::string, 2>>> rows;
    // One row per category in kCategories order, with the name translated under the "Paytable"
    // context. The "nothing" row follows, then the return row is printed apart from the others.
    for (std::size_t c = 0; c < quorvel::engine::kCategories.size(); ++c) {
        const std::string name(quorvel::engine::categoryName(quorvel::engine::kCategories[c]));
        rows.push_back({toolWords("Paytable", name.c_str()),
                        {quorvel::tools::decimal(low.probabilities[c], 10),
                         quorvel::tools::decimal(high.probabilities[c], 10)}});
    }
    rows.push_back({toolWords("quorvel-analyze", "nothing"),
                    {quorvel::tools::decimal(low.nothingProbability, 10),
                     quorvel::tools::decimal(high.nothingProbability, 10)}});
    // A return rate of 0.995 becomes 99.5 before being formatted to four decimals and placed in
    // the translated percent pattern.
    const auto rate = [](double returnRate) {
        //: A rate in per cent; %1 is the number.
        return arg(toolWords("quorvel-analyze", "%1%"),
                   {quorvel::tools::decimal(returnRate * 100, 4)});
    };
    const std::pair<std::string, std::array<std::string, 2>> returns{
        toolWords("quorvel-analyze", "return"), {rate(low.returnRate), rate(high.returnRate)}};
    const std::string heading = toolWords("quorvel-analyze", "final hand");
    // The names column is at least 16 characters wide and grows to fit the heading, every row name
    // and the return label.
    std::size_t width = std::max<std::size_t>(16, quorvel::tools::characters(heading));
    for (const auto& row : rows) {
        width = std::max(width, quorvel::tools::characters(row.first));
    }
    width = std::max(width, quorvel::tools::characters(returns.first));

    std::printf("  %s %s %s\n", left(heading, width).c_str(),
                right(toolWords("quorvel-analyze", "1 to 4 coins"), 14).c_str(),
                right(toolWords("quorvel-analyze", "5 coins"), 14).c_str());
    const auto print = [width](const auto& row) {
        std::printf("  %s %s %s\n", left(row.first, width).c_str(),
                    right(row.second[0], 14).c_str(), right(row.second[1], 14).c_str());
    };
    std::for_each(rows.begin(), rows.end(), print);
    std::printf("\n");
    // The return row is printed after a blank line, in the same column layout as the probability
    // rows.
    print(returns);
}

}  // namespace

int main(int argc, char** argv) {
    quorvel::tools::useDesktopLanguage();
    int bet = 5;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--bet") {
            if (i + 1 >= argc) {
                return usage(toolWords("quorvel-analyze", "--bet needs a number from 1 to 5"));
            }
            const std::string value = argv[++i];
            // Accepts exactly one character from '1' to '5', so "10", "05" and "" are all refused.
            if (value.size() != 1 || value[0] < '1' || value[0] > '5') {
                return usage(toolWords("quorvel-analyze", "--bet needs a number from 1 to 5"));
            }
            bet = value[0] - '0';
        } else if (arg == "-h" || arg == "--help") {
            return usage({});
        } else {
            std::istringstream split(arg);  // "AH KH QH JH TH" as one argument works too
            for (std::string word; split >> word;) {
                words.push_back(word);
            }
        }
    }

    const StrategyAnalyzer analyzer;
    // With no card words at all, the tool prints the whole-game table and exits with 0.
    if (words.empty()) {
        printGame(analyzer);
        return 0;
    }
    // The count is checked after splitting, so "AH KH" given alone reports 2 cards.
    if (words.size() != 5) {
        //: %1 is the number of cards given.
        return usage(arg(toolWords("quorvel-analyze", "a hand has five cards, not %1"),
                         {std::to_string(words.size())}));
    }
    std::array<CardCode, 5> dealt{};
    std::set<CardCode> seen;
    for (std::size_t k = 0; k < 5; ++k) {
        const auto code = quorvel::engine::parseCard(words[k]);
        if (!code) {
            //: %1 is what was given in place of a card.
            return usage(arg(toolWords("quorvel-analyze", "not a card: \"%1\""), {words[k]}));
        }
        // Inserting into the set returns false in .second when the card was already seen, which
        // catches a duplicate such as AH given twice.
        if (!seen.insert(*code).second) {
            //: %1 is the card, "AH".
            return usage(arg(toolWords("quorvel-analyze", "card given twice: %1"), {words[k]}));
        }
        dealt[k] = *code;
    }
    printHand(dealt, bet, analyzer);
    return 0;
}
