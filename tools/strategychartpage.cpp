// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategychartpage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/toolwords.h"

namespace quorvel::tools {
namespace {

// Renders a derived chart both as the help's HTML page and as the JSON the game reads. chartPage
// builds the page from top to bottom, calling chartTable, readingList, fewerCoins and howItWasMade
// in turn, each appending to the same string. Texts pass through toolWords and numbers through
// decimal or grouped, so the language set beforehand with useLanguage decides the wording and the
// number format. navigationFor cuts the contents bar out of a start page and marks the chart's
// link as current. chartFile writes the lines of both stakes with exact, so the game reads back
// the very same doubles.
std::string fixed(double value, int decimals) {
    return decimal(value, decimals);
}

// Turns a fraction into per cent with four decimals: 0.9954 becomes 99.5400 % in English.
std::string percent(double rate) {
    //: A rate in per cent; %1 is the number, written as the language writes it.
    return arg(toolWords("StrategyPage", "%1 %"), {decimal(rate * 100, 4)});
}

std::string quoted(const std::string& text) {
    //: A chart line named in a sentence, between the language's quotation marks.
    return arg(toolWords("StrategyPage", "&ldquo;%1&rdquo;"), {text});
}

// True when a refinement step that was drawn added this distinction. The page explains outside and
// inside straights, or points, only when the chart's lines use them.
bool drawn(const Derivation& chart, Distinction distinction) {
    return std::any_of(
        chart.refinements.begin(), chart.refinements.end(),
        [&](const Refinement& step) { return step.drawn && step.distinction == distinction; });
}

void chartTable(std::string& page, const Derivation& chart) {
    page += "        <table class=\"numbers\">\n            <thead><tr><th>" +
            toolWords("StrategyPage", "Keep") + "</th><th>" + toolWords("StrategyPage", "Value") +
            "</th><th>" + toolWords("StrategyPage", "Deals") + "</th><th>" +
            toolWords("StrategyPage", "For example") +
            "</th></tr></thead>\n"
            "            <tbody>\n";
    for (const ChartLine& line : chart.lines) {
        // The deal count is the line's share of all deals, rounded to a whole number and grouped:
        // a share of 0.01 gives 25,990.
        page += "                <tr><td>" + lineName(line.key) + "</td><td>" +
                fixed(line.value, 4) + "</td><td>" + grouped(std::llround(line.share * kAllDeals)) +
                "</td><td>" + handText(line.example, line.exampleMask) + "</td></tr>\n";
    }
    page +=
        "            </tbody>\n"
        "        </table>\n";
}

void readingList(std::string& page, const Derivation& chart) {
    page += "        <h2 id=\"reading\">" + toolWords("StrategyPage", "Reading the chart") +
            "</h2>\n        <ul>\n            <li>" +
            toolWords("StrategyPage",
                      "<b>High cards</b> are jacks, queens, kings and aces; T is the ten. A "
                      "<b>high pair</b> is a pair of jacks or better, which pays as it is; a "
                      "<b>low pair</b> is twos to tens.") +
            "</li>\n            <li>" +
            toolWords("StrategyPage",
                      "<b>Suited</b> cards are all of one suit, <b>unsuited</b> ones are not.") +
            "</li>\n            <li>" +
            toolWords("StrategyPage",
                      "<b>4 to a royal flush</b>, <b>3 to a straight flush</b> and the like: "
                      "that many of the cards the hand needs, kept to draw for the rest.") +
            "</li>\n";
    // Either straight gap distinction makes the outside and inside straight explanation needed.
    if (drawn(chart, Distinction::StraightGap) || drawn(chart, Distinction::StraightFlushGap)) {
        page += "            <li>" +
                toolWords("StrategyPage",
                          "An <b>outside</b> straight is four cards in a row that a card at "
                          "either end completes, such as 5 6 7 8 or T J Q K. An <b>inside</b> "
                          "straight is completed by one rank only: 5 6 8 9, A 2 3 4 or J Q K "
                          "A.") +
                "</li>\n";
    }
    if (drawn(chart, Distinction::StraightFlushPoints)) {
        page += "            <li>" +
                toolWords("StrategyPage",
                          "The <b>points</b> of 3 to a straight flush: one for each high card "
                          "among the three, and one for each straight the three fit in. 5♥ 6♥ "
                          "7♥ fit 3 to 7, 4 to 8 and 5 to 9: 3 points. 9♠ J♠ Q♠ fit 8 to Q and "
                          "9 to K and hold two high cards: 4 points.") +
                "</li>\n";
    }
    page += "            <li>" +
            toolWords("StrategyPage",
                      "Where a line fits your cards more than one way, keep the lowest cards: "
                      "with A♠ K♥ Q♦ 7♣ 2♥, for two unsuited high cards keep K♥ Q♦.") +
            "</li>\n        </ul>\n";
}

void fewerCoins(std::string& page, const Derivation& chart) {
    page += "        <h2 id=\"fewer\">" + toolWords("StrategyPage", "At 1 to 4 coins") +
            "</h2>\n        <p>" +
            toolWords("StrategyPage",
                      "Below 5 coins the royal flush pays 250 a coin instead of 800, and a draw "
                      "to it is worth less. Play the chart above with these changes:") +
            "</p>\n        <table>\n            <thead><tr><th>" +
            toolWords("StrategyPage", "Line") + "</th><th>" +
            toolWords("StrategyPage", "At 1 to 4 coins") +
            "</th></tr></thead>\n"
            "            <tbody>\n";
    for (const ChartChange& change : chart.changes) {
        std::string where;
        // There are three cases: the line is never kept at fewer coins, it now heads the chart
        // (first), or it comes right after the line named by below, shown with its value.
        if (!change.kept) {
            where = toolWords("StrategyPage", "never kept: go on down the chart");
        } else if (change.first) {
            //: %1 is the line's value.
            where = arg(toolWords("StrategyPage", "heads the chart (value %1)"),
                        {fixed(change.value, 4)});
        } else {
            //: %1 the line it follows, quoted; %2 its value.
            where = arg(toolWords("StrategyPage", "comes right after %1 (value %2)"),
                        {quoted(lineName(change.below)), fixed(change.value, 4)});
        }
        page += "                <tr><td>" + lineName(change.key) + "</td><td>" + where +
                "</td></tr>\n";
    }
    page +=
        "            </tbody>\n"
        "        </table>\n";
}

// The text gives the number of deals and the tolerance. The table then lists the chart's return
// after each refinement step, the first row being the chart sorted by kind and number of cards
// alone.
void howItWasMade(std::string& page, const Derivation& chart) {
    page += "        <h2 id=\"making\">" + toolWords("StrategyPage", "How the chart was made") +
            "</h2>\n        <p>" +
            arg(toolWords("StrategyPage",
                          "For each of the %1 deals, the analysis works out the exact value of "
                          "all 32 ways to hold the five cards. Each hold is sorted into a line by "
                          "what it is: 4 to a flush, a low pair, 2 unsuited high cards. The lines "
                          "are put in the order that returns the most when every deal is played "
                          "by its first fitting line: each line is moved to the place where it "
                          "gains most, until no move gains. A line is split into finer ones only "
                          "where the figures need it, the split that gains most first, until the "
                          "chart comes within %2 percentage points of perfect play:"),
                {grouped(std::llround(kAllDeals)), fixed(0.02, 2)}) +
            "</p>\n        <table class=\"numbers\">\n            <thead><tr><th>" +
            toolWords("StrategyPage", "Lines told apart") + "</th><th>" +
            toolWords("StrategyPage", "Return of the chart") +
            "</th></tr></thead>\n"
            "            <tbody>\n";
    for (const Refinement& step : chart.refinements) {
        //: A step of the chart's making: %1 what its lines were told apart by.
        const std::string what =
            step.drawn ? arg(toolWords("StrategyPage", "and %1"), {describe(step.distinction)})
                       : toolWords("StrategyPage", "by kind and number of cards");
        page += "                <tr><td>" + what + "</td><td>" + percent(step.returnRate) +
                "</td></tr>\n";
    }
    page += "            </tbody>\n        </table>\n        <p>" +
            toolWords("StrategyPage",
                      "Lines of one kind that stand together and lose nothing as one are shown "
                      "as one. The build writes this page afresh from the analysis, so the chart "
                      "always belongs to the game's own paytable.") +
            "</p>\n";
}

// A number that reads back as the same double.
std::string exact(double value) {
    char text[32];
    // Seventeen significant digits are enough for any double to read back as the same value, so
    // each value and share reaches the game unchanged.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Writes one JSON array under name, one object per line, with the key's fields as integers and the
// line's value and share. A comma follows every object but the last, since JSON allows no trailing
// comma.
void lineList(std::string& file, const char* name, const std::vector<ChartLine>& lines) {
    file += "    \"" + std::string(name) + "\": [\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineKey& key = lines[i].key;
        file += "        {\"shape\": " + std::to_string(static_cast<int>(key.shape)) +
                ", \"cards\": " + std::to_string(key.cards) +
                ", \"highCards\": " + std::to_string(key.highCards) +
                ", \"straights\": " + std::to_string(key.straights) +
                ", \"points\": " + std::to_string(key.points) +
                ", \"ace\": " + std::to_string(key.ace) +
                ", \"ranks\": " + std::to_string(key.ranks) +
                ", \"value\": " + exact(lines[i].value) + ", \"share\": " + exact(lines[i].share) +
                "}" + (i + 1 < lines.size() ? ",\n" : "\n");
    }
    file += "    ]";
}

}  // namespace

// The object holds format and version, then fiveCoins from chart.lines and fewerCoins from
// chart.fewerChart. The comma between the two arrays is added here.
std::string chartFile(const Derivation& chart) {
    std::string file = "{\n    \"format\": \"" + std::string(kChartFormat) +
                       "\",\n    \"version\": " + std::to_string(kChartVersion) + ",\n";
    lineList(file, "fiveCoins", chart.lines);
    file += ",\n";
    lineList(file, "fewerCoins", chart.fewerChart);
    file += "\n}\n";
    return file;
}

std::string cardText(int card) {
    static constexpr std::string_view kRanks = "AKQJT98765432";
    static constexpr std::array<std::string_view, 4> kSuits = {"♥", "♦", "♠", "♣"};
    // A card from 0 to 51 splits into a rank, card % 13, counted from the ace down, and a suit,
    // card / 13, in the order of kSuits. Card 14 gives rank 1 and suit 1, that is K♦.
    const auto rank = static_cast<std::size_t>(card % 13);
    const auto suit = static_cast<std::size_t>(card / 13);
    return std::string(1, kRanks[rank]) + std::string(kSuits[suit]);
}

std::string handText(const std::array<int, 5>& cards, std::uint8_t mask) {
    std::vector<std::pair<int, int>> kept;  // rank from the ace down, then the card
    std::vector<std::pair<int, int>> thrown;
    // Bit k of mask marks cards[k] as kept: mask 0b00011 keeps the first two cards.
    for (std::size_t k = 0; k < 5; ++k) {
        ((mask >> k) & 1u ? kept : thrown).emplace_back(cards[k] % 13, cards[k]);
    }
    // Pairs sort by rank index first, so cards run from the ace down. Cards of one rank sort by
    // number, that is by suit in the order ♥ ♦ ♠ ♣.
    std::sort(kept.begin(), kept.end());
    std::sort(thrown.begin(), thrown.end());
    auto words = [](const std::vector<std::pair<int, int>>& list) {
        std::string out;
        for (const auto& [rank, card] : list) {
            out += (out.empty() ? "" : " ") + cardText(card);
        }
        return out;
    };
    std::string text;
    // With nothing kept there is no bold part and the text starts with the thrown cards; with all
    // five kept, nothing follows the bold part.
    if (!kept.empty()) {
        text = "<b>" + words(kept) + "</b>";
    }
    if (!thrown.empty()) {
        text += (text.empty() ? "" : " ") + words(thrown);
    }
    return text;
}

std::string navigationFor(std::string_view startPage) {
    const std::size_t begin = startPage.find("<nav>");
    // end is searched from begin, so the closing tag after the bar's opening is found. A start
    // page lacking either tag gives an empty bar.
    const std::size_t end = startPage.find("</nav>", begin);
    if (begin == std::string_view::npos || end == std::string_view::npos) {
        return {};
    }
    // end + 6 takes in the six characters of </nav>.
    std::string nav(startPage.substr(begin, end + 6 - begin));
    const std::string current = " aria-current=\"page\"";
    // Every current-page marker is removed, since the start page marks its own link as current.
    for (std::size_t at; (at = nav.find(current)) != std::string::npos;) {
        nav.erase(at, current.size());
    }
    const std::string link = "<a href=\"" + std::string(kChartPage) + "\"";
    // The chart's link matches only as an anchor whose href is its only attribute. The marker is
    // inserted right after the address, before the >.
    if (const std::size_t at = nav.find(link + ">"); at != std::string::npos) {
        nav.insert(at + link.size(), current);
        return nav;
    }
    const std::string own = link + current + ">" + toolWords("StrategyPage", "Strategy") + "</a>";
    // A bar without the chart's link gets one, placed before the search link or, if there is none,
    // just before </nav>.
    if (const std::size_t search = nav.find("<a href=\"search.html\"");
        search != std::string::npos) {
        nav.insert(search, own + " ");
    } else {
        // nav.size() - 6 is where the closing </nav> starts.
        nav.insert(nav.size() - 6, " " + own);
    }
    return nav;
}

std::string chartPage(const Derivation& chart, std::string_view navigation,
                      std::string_view release) {
    // What the chart gives up against perfect play, as a fraction of the bet; times 100 it is the
    // credits lost per 100 bet. Perfect play at 0.9954 and the chart at 0.9950 give 0.0400.
    const double given = chart.perfectReturn - chart.chartReturn;
    // A page in another language lies in a folder of its own below the English ones,
    // whose style it shares.
    const std::string shared = language() == "en" ? "" : "../";
    std::string page =
        "<!DOCTYPE html>\n"
        "<!-- SPDX-FileCopyrightText: 2026 The Quorvel developers -->\n"
        "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
        "<!-- Written by the build (quorvel-strategychart) from the exact analysis. -->\n"
        "<html lang=\"" +
        language() +
        "\">\n"
        "<head>\n"
        "    <meta charset=\"utf-8\">\n"
        "    <title>" +
        //: The page's title, as the help's other pages end theirs.
        toolWords("StrategyPage", "Strategy chart - Quorvel Help") +
        "</title>\n"
        "    <link rel=\"stylesheet\" href=\"" +
        shared +
        "help.css\">\n"
        "</head>\n"
        "<body>\n"
        "    <header><p class=\"brand\">" +
        toolWords("StrategyPage", "Quorvel Video Poker") + "</p><h1>" +
        toolWords("StrategyPage", "Strategy chart") + "</h1></header>\n";
    // An empty navigation, whether the start page had no bar or none was given, leaves the page
    // without a contents bar.
    if (!navigation.empty()) {
        page += "    " + std::string(navigation) + "\n";
    }
    page += "    <main>\n        <p>" +
            toolWords("StrategyPage",
                      "Which cards should you keep? Go down the chart from the top: the first "
                      "line that fits your five cards says what to keep, and the others are "
                      "discarded. The chart is worked out by the game's own exact analysis, the "
                      "one that rates your holds in the <a href=\"statistics.html#strategy\">"
                      "statistics window</a>, for this paytable at a bet of 5, where the royal "
                      "flush pays 4000.") +
            "</p>\n        <p class=\"note\">" +
            //: %1 the number of deals; %2 and %3 the returns of the chart and of perfect
            //: play at 5 coins; %4 the credits the chart gives away of every 100 bet;
            //: %5 and %6 perfect play and the chart at 1 to 4 coins.
            arg(toolWords("StrategyPage",
                          "Played on every one of the %1 possible deals, the chart returns "
                          "<b>%2</b> of what is bet. Perfect play, the best hold of every deal, "
                          "returns <b>%3</b> at 5 coins: the chart gives away %4 credits of every "
                          "100 bet. At 1 to 4 coins perfect play returns <b>%5</b>, and the chart "
                          "with the changes below <b>%6</b>."),
                {grouped(std::llround(kAllDeals)), percent(chart.chartReturn),
                 percent(chart.perfectReturn), fixed(given * 100, 4),
                 percent(chart.fewerPerfectReturn), percent(chart.fewerChartReturn)}) +
            "</p>\n\n        <h2 id=\"chart\">" +
            toolWords("StrategyPage", "The chart at 5 coins") + "</h2>\n";
    // The sections follow in this order, each appended to page by its own function.
    chartTable(page, chart);
    page += "        <p>" +
            arg(toolWords("StrategyPage",
                          "<b>Value</b> is what the line's hold is worth: its exact expected "
                          "return in credits for each credit bet, averaged over the deals in "
                          "which the line is the first that fits. %1 gives the bet back. "
                          "<b>Deals</b> counts those deals among all %2. The value does not set a "
                          "line's place: a line stands above another when, in the hands that fit "
                          "both, its hold is worth more."),
                {fixed(1.0, 4), grouped(std::llround(kAllDeals))}) +
            "</p>\n\n";
    readingList(page, chart);
    page += "\n";
    fewerCoins(page, chart);
    page += "\n";
    howItWasMade(page, chart);
    page +=
        "    </main>\n    <footer>" +
        //: The help pages' footer; %1 is the release.
        arg(toolWords("StrategyPage", "Quorvel %1 &middot; play credits only, no money involved."),
            {std::string(release)}) +
        "</footer>\n</body>\n</html>\n";
    return page;
}

}  // namespace quorvel::tools
