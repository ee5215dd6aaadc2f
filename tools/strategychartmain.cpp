// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvel-strategychart: works out the strategy chart of Quorvel's paytable from the
// exact analyser, plays every deal by it, and writes the help's page for it and the
// chart's data for the game. Fails when the chart falls short of perfect play by more
// than the tolerance.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "strategychart.h"
#include "strategychartpage.h"
#include "toolwords.h"

namespace {

using namespace quorvel::tools;

// Builds the strategy chart once from the exact analyser, then checks it and writes it out. main
// turns the arguments into Page entries, with the --output page placed first as English. It reads
// each page's start page into startPages, keyed by output path, before the slow derivation, so a
// bad path fails at once. After deriveChart it prints a summary and exits with 1 if either return
// is negative or the chart is not close enough. Only then does it write the JSON data and each
// page through writeFile, setting the tool's language before each page. usage and any failure to
// read or write give exit code 2.
int usage(const std::string& problem) {
    if (!problem.empty()) {
        std::fprintf(stderr, "quorvel-strategychart: %s\n", problem.c_str());
    }
    std::fputs(
        "usage: quorvel-strategychart [--contents index.html] [--release R] [--output FILE]\n"
        "                             [--page LANGUAGE index.html FILE ...] [--data FILE]\n"
        "  Works out the strategy chart for five coins and its changes at one to four,\n"
        "  and plays all 2,598,960 deals by it. With --output, writes the help page\n"
        "  there, its contents bar taken from the help's start page given by --contents;\n"
        "  each --page writes the page in a language (de, fr), its contents bar from that\n"
        "  language's start page; with neither (nor --data), prints the chart. --data\n"
        "  writes the chart at both stakes, every line with its value, as JSON for the\n"
        "  game to read. Exits with 1 if the chart returns more than 0.02 percentage\n"
        "  points less than perfect play.\n",
        stderr);
    return 2;
}

// Reads the whole file as bytes into text. Returns false if the file cannot be opened or the
// stream went bad while reading; an empty file gives an empty text and true.
bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return !in.bad();
}

// The page or the data appears whole or not at all.
bool writeFile(const std::string& path, const std::string& text) {
    // The text goes to a .part file beside the target, which is then renamed over the target, so a
    // reader never sees a half-written file. A failed write or rename removes the temporary and
    // leaves any older file in place.
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing before the check makes a failed final flush count as a failed write.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

// Prints to standard output the five-coin lines, the changes at one to four coins and the return
// after each refinement step. share times kAllDeals turns a line's fraction of the deals back into
// a count: a share of 0.01 prints 25990.
void printChart(const Derivation& chart) {
    std::printf("%-48s %10s %10s\n", "Keep (5 coins)", "value", "deals");
    for (const ChartLine& line : chart.lines) {
        std::printf("%-48s %10.4f %10.0f\n", lineName(line.key).c_str(), line.value,
                    line.share * kAllDeals);
    }
    std::printf("\nAt 1 to 4 coins:\n");
    for (const ChartChange& change : chart.changes) {
        if (!change.kept) {
            std::printf("  %s: never kept\n", lineName(change.key).c_str());
        } else {
            std::printf("  %s: after %s (%.4f)\n", lineName(change.key).c_str(),
                        change.first ? "nothing" : lineName(change.below).c_str(), change.value);
        }
    }
    std::printf("\nRefinements:\n");
    // A step with drawn false is the starting chart, sorted by kind and size alone; each later
    // step names the distinction it added, with the chart's return in per cent.
    for (const Refinement& step : chart.refinements) {
        std::printf("  %-74s %.4f %%\n",
                    step.drawn ? describe(step.distinction).c_str() : "by kind and size alone",
                    step.returnRate * 100);
    }
    std::printf("\n");
}

}  // namespace

// One page to write: its language, the start page its contents bar comes from, and
// where it goes.
struct Page {
    std::string language;
    std::string contents;
    std::string output;
};

int main(int argc, char** argv) {
    std::string contents;
    std::string release = "@QUORVEL_RELEASE@";
    std::string output;
    std::string dataFile;
    std::vector<Page> pages;
    std::map<std::string, std::string> startPages;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the next argument into into and moves i past it. Returns false when no argument
        // is left, so every option that takes a value is checked here.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--contents") {
            if (!value(contents)) {
                return usage("--contents needs the help's start page");
            }
        } else if (arg == "--release") {
            if (!value(release)) {
                return usage("--release needs the release's name");
            }
        } else if (arg == "--output") {
            if (!value(output)) {
                return usage("--output needs a file name");
            }
        } else if (arg == "--data") {
            if (!value(dataFile)) {
                return usage("--data needs a file name");
            }
        } else if (arg == "--page") {
            Page page;
            if (!value(page.language) || !value(page.contents) || !value(page.output)) {
                return usage("--page needs a language, its start page and a file name");
            }
            pages.push_back(page);
        } else if (arg == "-h" || arg == "--help") {
            return usage("");
        } else {
            return usage("unknown argument: " + arg);
        }
    }
    // The --output page goes first, in English, with the --contents start page; without --output,
    // no page reads --contents.
    if (!output.empty()) {
        pages.insert(pages.begin(), Page{"en", contents, output});
    }
    for (const Page& page : pages) {
        // A page without a start page makes no entry here. The later lookup then creates an empty
        // string, and navigationFor gives no contents bar for it.
        if (!page.contents.empty() && !readFile(page.contents, startPages[page.output])) {
            std::fprintf(stderr, "quorvel-strategychart: cannot read %s\n", page.contents.c_str());
            return 2;
        }
    }

    const auto start = std::chrono::steady_clock::now();
    const quorvel::engine::StrategyAnalyzer analyzer;
    const ChartData data(analyzer);
    const Derivation chart = deriveChart(data);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The chart is printed only when nothing is to be written; the summary line below is printed
    // every time.
    if (pages.empty() && dataFile.empty()) {
        printChart(chart);
    }
    std::printf(
        "strategy chart: %zu lines; 5 coins %.4f %% (perfect play %.4f %%), 1 to 4 coins "
        "%.4f %% (%.4f %%); %.1f s\n",
        chart.lines.size(), chart.chartReturn * 100, chart.perfectReturn * 100,
        chart.fewerChartReturn * 100, chart.fewerPerfectReturn * 100, seconds);
    // Both checks come before any file is written, so a chart that fails leaves the data and the
    // pages already on disk untouched.
    if (chart.chartReturn < 0 || chart.fewerChartReturn < 0) {
        std::fprintf(stderr,
                     "quorvel-strategychart: the chart as written does not play as the lines "
                     "it was made of\n");
        return 1;
    }
    if (!chart.closeEnough) {
        std::fprintf(stderr,
                     "quorvel-strategychart: the chart returns %.4f %%, more than %.2f "
                     "percentage points below perfect play (%.4f %%): its lines need finer "
                     "distinctions\n",
                     chart.chartReturn * 100, kChartTolerance * 100, chart.perfectReturn * 100);
        return 1;
    }
    if (!dataFile.empty() && !writeFile(dataFile, chartFile(chart))) {
        std::fprintf(stderr, "quorvel-strategychart: cannot write %s\n", dataFile.c_str());
        return 2;
    }
    for (const Page& page : pages) {
        // The language must be set before navigationFor and chartPage run, because they take their
        // words, number formats, the page's lang and the style path from it. Pages are made in the
        // order given, English first.
        if (!quorvel::tools::useLanguage(page.language)) {
            std::fprintf(stderr, "quorvel-strategychart: no catalogue for the language %s\n",
                         page.language.c_str());
            return 2;
        }
        if (!writeFile(page.output,
                       chartPage(chart, navigationFor(startPages[page.output]), release))) {
            std::fprintf(stderr, "quorvel-strategychart: cannot write %s\n", page.output.c_str());
            return 2;
        }
    }
    return 0;
}
