// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/strategychartfile.h"

#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "cards.h"
#include "engine/strategyanalyzer.h"
#include "tools/strategychart.h"
#include "tools/strategychartpage.h"
#include "tools/toolwords.h"

namespace quorvel::review {
namespace {

using testing::hand;

// The help as the build lays it into the game folder.
const QDir kData(QStringLiteral(QUORVEL_DATA_DIR));

// The chart as the build's tool works it out, once for the whole run: a second or two.
const tools::Derivation& derivation() {
    // A function-local static set by a lambda called at once: the first test that asks pays for
    // the derivation, and every later call returns the same object by reference, so all tests
    // compare against one chart.
    static const tools::Derivation chart = [] {
        const engine::StrategyAnalyzer analyzer;
        const tools::ChartData data(analyzer);
        return tools::deriveChart(data);
    }();
    return chart;
}

const StrategyChart& builtChart() {
    // Reads the chart file from the build's data folder once. If reading fails, the EXPECT records
    // the reader's problem text in the first test that calls this, and an empty StrategyChart is
    // kept so later tests fail on their own size checks.
    static const StrategyChart chart = [] {
        QString problem;
        const auto read = readStrategyChart(strategyChartPath(kData.path()), &problem);
        EXPECT_TRUE(read.has_value()) << problem.toStdString();
        return read.value_or(StrategyChart{});
    }();
    return chart;
}

QString readPage(const QString& name) {
    QFile file(kData.filePath(name));
    // An unreadable page comes back as an empty string; tableRows then finds no rows, so the
    // callers' row-count assertions fail.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The rows of the page's table between two headings: each row's cells as text.
std::vector<QStringList> tableRows(const QString& page, const QString& from, const QString& to) {
    // Headings are found by their id attribute; the part runs from the first heading up to the
    // first occurrence of the second heading's id after it.
    const qsizetype begin = page.indexOf(QStringLiteral("id=\"%1\"").arg(from));
    const qsizetype end = page.indexOf(QStringLiteral("id=\"%1\"").arg(to), begin);
    const QString part = page.mid(begin, end - begin);
    // Non-greedy matches take one row and one cell at a time. A row must open with <td>, so header
    // rows written with <th> are not counted. Cells are captured raw, with any markup or entities
    // left in.
    const QRegularExpression row(QStringLiteral("<tr>(<td>.*?)</tr>"));
    const QRegularExpression cell(QStringLiteral("<td>(.*?)</td>"));
    std::vector<QStringList> rows;
    for (const auto& match : row.globalMatch(part)) {
        QStringList cells;
        for (const auto& each : cell.globalMatch(match.captured(1))) {
            cells << each.captured(1);
        }
        rows.push_back(cells);
    }
    return rows;
}

// The name follows whichever language tools::useLanguage last set, so the same entry can be
// compared with each language's page.
QString nameOf(const ChartEntry& entry) {
    return QString::fromStdString(tools::lineName(entry.key));
}

// The place of the line the chart names so; nullopt where it has none.
std::optional<std::size_t> placeNamed(const std::vector<ChartEntry>& lines, const QString& name) {
    // A linear scan that returns the first line with that name, so with duplicate names the
    // earlier place wins.
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (nameOf(lines[at]) == name) {
            return at;
        }
    }
    return std::nullopt;
}

// Compares the chart read from the file with the tool's lines, entry by entry and in order.
// ASSERT_EQ in this void helper ends only the helper, so the calling test goes on to its next
// check.
void expectSame(const std::vector<ChartEntry>& read, const std::vector<tools::ChartLine>& made,
                const char* stake) {
    SCOPED_TRACE(stake);
    ASSERT_EQ(read.size(), made.size());
    double shares = 0;
    for (std::size_t at = 0; at < made.size(); ++at) {
        // Each failure inside the loop carries the line's name as well as the stake.
        SCOPED_TRACE(tools::lineName(made[at].key));
        EXPECT_EQ(read[at].key, made[at].key);
        // Written to the last bit: the game shows what the help's figures were made of.
        EXPECT_EQ(read[at].value, made[at].value);
        // The doubles are compared exactly rather than with a tolerance, so any rounding on the
        // way through the file fails here.
        EXPECT_EQ(read[at].share, made[at].share);
        shares += read[at].share;
    }
    // The shares of one stake's lines must add up to one, allowing for floating-point summing
    // error.
    EXPECT_NEAR(shares, 1.0, 1e-12);
}

TEST(StrategyChartFile, HoldsTheToolsChartAtBothStakesToTheLastBit) {
    const tools::Derivation& made = derivation();
    const StrategyChart& chart = builtChart();
    // The file's five-coin list must equal the derivation's main lines, and its one-to-four-coin
    // list must equal fewerChart.
    expectSame(chart.fiveCoins, made.lines, "5 coins");
    expectSame(chart.fewerCoins, made.fewerChart, "1 to 4 coins");

    // The lines at one to four coins are the chart the tool plays there, and a line
    // that moves is worth there what the page says.
    ASSERT_EQ(made.fewerChart.size(), made.fewerLines.size());
    // fewerLines holds only the keys, in the same order as the lines of fewerChart.
    for (std::size_t at = 0; at < made.fewerLines.size(); ++at) {
        EXPECT_EQ(made.fewerChart[at].key, made.fewerLines[at]);
    }
    ASSERT_FALSE(made.changes.empty());
    // Each change's kept flag must agree with whether its key appears in fewerChart, and a kept
    // key must carry the change's value there.
    for (const tools::ChartChange& change : made.changes) {
        const auto same = [&](const tools::ChartLine& line) { return line.key == change.key; };
        const auto at = std::find_if(made.fewerChart.begin(), made.fewerChart.end(), same);
        EXPECT_EQ(at != made.fewerChart.end(), change.kept) << tools::lineName(change.key);
        if (change.kept && at != made.fewerChart.end()) {
            EXPECT_EQ(at->value, change.value) << tools::lineName(change.key);
        }
    }

    // forBet is compared by address: it returns the chart's own member list, five coins for bet 5
    // and the fewer-coin list for bets 1 to 4.
    EXPECT_EQ(&chart.forBet(5), &chart.fiveCoins);
    for (int bet = 1; bet <= 4; ++bet) {
        EXPECT_EQ(&chart.forBet(bet), &chart.fewerCoins) << bet;
    }
}

TEST(StrategyChartFile, ReadsAsTheHelpsPageWritesTheChart) {
    const StrategyChart& chart = builtChart();
    const QString page = readPage(QStringLiteral("strategy.html"));
    ASSERT_FALSE(page.isEmpty());

    const std::vector<QStringList> rows =
        tableRows(page, QStringLiteral("chart"), QStringLiteral("reading"));
    ASSERT_EQ(rows.size(), chart.fiveCoins.size());
    for (std::size_t at = 0; at < rows.size(); ++at) {
        ASSERT_GE(rows[at].size(), 2) << at;
        EXPECT_EQ(nameOf(chart.fiveCoins[at]), rows[at][0]) << at;
        // The page prints values to four decimals, so a value of 0.35 must appear as "0.3500".
        EXPECT_EQ(QString::number(chart.fiveCoins[at].value, 'f', 4), rows[at][1]) << at;
    }

    // At one to four coins the page names the lines that move, where they go and
    // their worth there, and those never kept.
    const QRegularExpression after(
        QStringLiteral("comes right after &ldquo;(.*)&rdquo; \\(value ([0-9.]+)\\)"));
    const QRegularExpression heads(QStringLiteral("heads the chart \\(value ([0-9.]+)\\)"));
    // Each row of the table between "fewer" and "making" has two cells: a line's name and what
    // happens to it at one to four coins.
    const std::vector<QStringList> changes =
        tableRows(page, QStringLiteral("fewer"), QStringLiteral("making"));
    ASSERT_FALSE(changes.empty());
    for (const QStringList& change : changes) {
        ASSERT_EQ(change.size(), 2);
        SCOPED_TRACE(change.join(QStringLiteral(" | ")).toStdString());
        const std::optional<std::size_t> place = placeNamed(chart.fewerCoins, change[0]);
        // A line never kept below five coins must be absent from the fewer-coin chart but still
        // present at five coins.
        if (change[1].startsWith(QStringLiteral("never kept"))) {
            EXPECT_FALSE(place.has_value());
            EXPECT_TRUE(placeNamed(chart.fiveCoins, change[0]).has_value());
            continue;
        }
        ASSERT_TRUE(place.has_value());
        const auto followed = after.match(change[1]);
        const auto headed = heads.match(change[1]);
        ASSERT_TRUE(followed.hasMatch() || headed.hasMatch());
        if (followed.hasMatch()) {
            // "comes right after X" means X sits just above the line, so the line cannot be first;
            // "heads the chart" means place 0.
            ASSERT_GT(*place, 0u);
            EXPECT_EQ(nameOf(chart.fewerCoins[*place - 1]), followed.captured(1));
        } else {
            EXPECT_EQ(*place, 0u);
        }
        // The value checked is the line's value in the fewer-coin chart, formatted as the page
        // formats it.
        EXPECT_EQ(QString::number(chart.fewerCoins[*place].value, 'f', 4),
                  followed.hasMatch() ? followed.captured(2) : headed.captured(1));
    }
}

// The player's language names the lines as that language's page does.
TEST(StrategyChartFile, NamesItsLinesAsEachLanguagesPageDoes) {
    const StrategyChart& chart = builtChart();
    for (const char* language : {"de", "fr"}) {
        SCOPED_TRACE(language);
        // The chosen language stays set for the rest of the process, which is why English is
        // restored after the loop.
        ASSERT_TRUE(tools::useLanguage(language));
        const std::vector<QStringList> rows =
            tableRows(readPage(QStringLiteral("%1/strategy.html").arg(QLatin1String(language))),
                      QStringLiteral("chart"), QStringLiteral("reading"));
        ASSERT_EQ(rows.size(), chart.fiveCoins.size());
        for (std::size_t at = 0; at < rows.size(); ++at) {
            // value(0) gives an empty string for a row with no cells, so a malformed row fails the
            // comparison instead of indexing out of range.
            EXPECT_EQ(nameOf(chart.fiveCoins[at]), rows[at].value(0)) << at;
        }
    }
    tools::useLanguage("en");
    // Confirms the switch back to English took effect, using the first five-coin line.
    EXPECT_EQ(nameOf(chart.fiveCoins.front()), QStringLiteral("royal flush"));
}

// A hold, the bet, and the line of the page that keeps it: none where the chart keeps
// no such hold at that stake.
struct PlacementRow {
    // Five cards separated by single spaces, as hand() and held() parse them.
    const char* cards;
    // The held cards as a subset of cards; an empty string holds nothing.
    const char* kept;
    int bet;
    // The expected line name in English, or nullptr when no line at that stake should keep the
    // hold.
    const char* line;
};

// The same deal appears at several bets where the expected line differs by stake, and the same
// deal with two different holds, to check that placement depends on both.
const PlacementRow kPlacements[] = {
    {"AH KH QH JH 9S", "AH KH QH JH", 5, "4 to a royal flush"},
    {"AH KH QH JH 9S", "AH KH QH JH", 1, "4 to a royal flush"},
    {"AH KH QH JH 9H", "AH KH QH JH 9H", 5, "flush"},
    {"AH KH QH JH 9H", "AH KH QH JH", 5, "4 to a royal flush"},
    {"KH QH JH 2H 7S", "KH QH JH", 5, "3 to a royal flush"},
    {"KH QH JH 2H 7S", "KH QH JH", 4, "3 to a royal flush"},
    {"KH QH JH 2H 7S", "KH QH JH 2H", 3, "4 to a flush"},
    {"JH JD 5S 6S 7S", "JH JD", 5, "high pair"},
    {"5S 6S 7S 2D 8H", "5S 6S 7S", 5, "3 to a straight flush, 3 points"},
    {"5S 6S 7S 2D 8H", "5S 6S 7S 8H", 2, "4 to an outside straight"},
    {"AS KH QD 7C 2H", "KH QD", 5, "2 unsuited high cards"},
    {"AS KH QD 7C 2H", "AS", 1, "1 high card alone"},
    {"9S 7H 5D 3C 2H", "", 5, "discard everything"},
    {"9S 7H 5D 3C 2H", "", 2, "discard everything"},
    // Kept at five coins, never below.
    {"JH TH 3S 4D 9C", "JH TH", 5, "J T suited"},
    {"JH TH 3S 4D 9C", "JH TH", 1, nullptr},
    {"KS TS 3H 4D 9C", "KS TS", 4, nullptr},
    // Holds no chart keeps: a kicker beside a pair, a low card alone.
    {"JH JD 5S 6S 7S", "JH JD 7S", 5, nullptr},
    {"KH QD 7S 4C 2H", "7S", 5, nullptr},
    {"KH QD 7S 4C 2H", "KH 7S", 1, nullptr},
};

// The positions of the named cards in a hand: "AH KH" of "AH KH QH JH 9S" -> 0b00011.
unsigned held(const std::array<engine::CardCode, 5>& dealt, const std::string& kept) {
    // Builds a bit per dealt position; for example, "KH QH" of "AH KH QH JH 9S" sets bits 1 and 2,
    // giving 0b00110. An empty string leaves the mask at 0.
    unsigned mask = 0;
    std::size_t from = 0;
    while (from < kept.size()) {
        // find returns npos for the last card, and min clamps it to the string's end; from = to +
        // 1 then passes the end and stops the loop.
        const std::size_t to = std::min(kept.find(' ', from), kept.size());
        const auto code = engine::parseCard(kept.substr(from, to - from));
        const auto at = std::find(dealt.begin(), dealt.end(), code.value_or(0));
        // A card that doesn't parse, or one not among the dealt cards, throws rather than yielding
        // a wrong mask. value_or(0) only keeps the find well-formed before that check.
        if (!code || at == dealt.end()) {
            throw std::invalid_argument(kept + " is not of the hand");
        }
        mask |= 1u << (at - dealt.begin());
        from = to + 1;
    }
    return mask;
}

TEST(StrategyChartFile, PlacesAHoldAtTheFirstLineThatKeepsItAtTheBetsStake) {
    const StrategyChart& chart = builtChart();
    const std::vector<QStringList> pageRows =
        tableRows(readPage(QStringLiteral("strategy.html")), QStringLiteral("chart"),
                  QStringLiteral("reading"));
    for (const PlacementRow& row : kPlacements) {
        SCOPED_TRACE(std::string(row.cards) + " keeping " + row.kept + " at bet " +
                     std::to_string(row.bet));
        const auto dealt = hand(row.cards);
        const auto& lines = chart.forBet(row.bet);
        // lineKeeping gives the place, in the stake's list, of the first line that keeps this hold
        // of this deal.
        const std::optional<std::size_t> place = lineKeeping(lines, dealt, held(dealt, row.kept));
        if (row.line == nullptr) {
            // On failure, the message names the line that was wrongly found.
            EXPECT_FALSE(place.has_value()) << (place ? nameOf(lines[*place]).toStdString() : "");
            continue;
        }
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(nameOf(lines[*place]), QString::fromUtf8(row.line));
        // The found place must also be the first line bearing that name, so the position, not just
        // the name, is checked.
        EXPECT_EQ(place, placeNamed(lines, QString::fromUtf8(row.line)));
        // Only five-coin placements are compared with the page, whose chart table lists the
        // five-coin lines in order.
        if (row.bet == 5) {
            // The place is the page's row.
            ASSERT_LT(*place, pageRows.size());
            EXPECT_EQ(pageRows[*place].value(0), QString::fromUtf8(row.line));
        }
    }
}

TEST(StrategyChartFile, PlacesNoHoldOfAHandThatIsNotFiveCards) {
    const StrategyChart& chart = builtChart();
    std::array<engine::CardCode, 5> twice = hand("AH KH QH JH 9S");
    // A deal with one card twice is refused even for a hold of the first four positions.
    twice[4] = twice[0];
    EXPECT_FALSE(lineKeeping(chart.fiveCoins, twice, 0b01111));
    std::array<engine::CardCode, 5> unknown = hand("AH KH QH JH 9S");
    // A card code of 0 in the deal is refused.
    unknown[2] = 0;
    EXPECT_FALSE(lineKeeping(chart.fiveCoins, unknown, 0b00011));
    // 32 is bit 5, a sixth position that no five-card deal has.
    EXPECT_FALSE(lineKeeping(chart.fiveCoins, hand("AH KH QH JH 9S"), 32));
    // An empty chart places nothing, even the hold of no cards.
    EXPECT_FALSE(lineKeeping({}, hand("9S 7H 5D 3C 2H"), 0));
}

// A line the reader takes: "discard everything".
const QByteArray kSoundLine =
    R"({"shape": 0, "cards": -1, "highCards": -1, "straights": -1, "points": -1, "ace": -1, "ranks": 0, "value": 0.35, "share": 1})";

// A chart of one line a stake, or of the lines given, under the head given.
QByteArray chartText(
    const QByteArray& five, const QByteArray& fewer = {},
    const QByteArray& head = R"("format": "quorvel-strategy-chart", "version": 1)") {
    // A null argument (as from {}) stands for one sound line, while an empty but non-null ""
    // writes an empty list; so chartText({}, "") gives an empty fewerCoins list.
    return "{" + head + R"(, "fiveCoins": [)" + (five.isNull() ? kSoundLine : five) +
           R"(], "fewerCoins": [)" + (fewer.isNull() ? kSoundLine : fewer) + "]}";
}

// A sound line with one field written as given, or left out (nullptr).
QByteArray withField(const char* field, const char* value) {
    // Matches the field and its value up to the next comma or closing brace. Passing nullptr swaps
    // the pair for "unused": 0, so the field is dropped while the JSON stays well-formed; for
    // example, ("shape", "16") yields "shape": 16.
    const QRegularExpression old(QStringLiteral("\"%1\": [^,}]+").arg(QLatin1String(field)));
    const QString replaced =
        QString::fromUtf8(kSoundLine)
            .replace(
                old,
                value == nullptr
                    ? QStringLiteral("\"unused\": 0")
                    : QStringLiteral("\"%1\": %2").arg(QLatin1String(field), QLatin1String(value)));
    return replaced.toUtf8();
}

struct DamagedRow {
    const char* what;
    // Written to the file exactly as bytes.
    QByteArray content;
    const char* problem;  // a part of the problem the player reads
};

TEST(StrategyChartFile, RefusesADamagedFileWithWhatIsWrong) {
    // Inserts 1 << 20 spaces after the opening brace: the JSON stays valid, so only the size is
    // wrong.
    const QByteArray tooLarge = [] {
        QByteArray text = chartText({});
        text.insert(1, QByteArray(1 << 20, ' '));
        return text;
    }();
    // 1001 copies of the sound line at five coins: only the count is wrong.
    const QByteArray tooLong = [] {
        QByteArrayList lines;
        for (int i = 0; i < 1001; ++i) {
            lines << kSoundLine;
        }
        return chartText(lines.join(", "));
    }();
    // Each row breaks one thing, and the expected text is a substring of the reader's problem.
    const DamagedRow rows[] = {
        {"empty", "", "not JSON"},
        {"cut short", chartText({}).left(60), "not JSON"},
        {"a list", "[]", "not a strategy chart"},
        {"another format", chartText({}, {}, R"("format": "quorvel-highscores", "version": 1)"),
         "not a strategy chart"},
        {"no format", chartText({}, {}, R"("version": 1)"), "not a strategy chart"},
        {"a newer version",
         chartText({}, {}, R"("format": "quorvel-strategy-chart", "version": 2)"), "version 2"},
        {"the version as text",
         chartText({}, {}, R"("format": "quorvel-strategy-chart", "version": "1")"),
         "not a strategy chart"},
        {"no list at five coins",
         R"({"format": "quorvel-strategy-chart", "version": 1, "fewerCoins": []})",
         "\"fiveCoins\" is missing or not a list"},
        {"an empty list", chartText({}, ""), "\"fewerCoins\" holds no lines"},
        {"a line that is a number", chartText("7"), "line 1 of \"fiveCoins\" is not an object"},
        {"a second line that is a list", chartText({}, withField("cards", "1") + ", []"),
         "line 2 of \"fewerCoins\" is not an object"},
        {"the shape of no line", chartText(withField("shape", "16")), "\"shape\""},
        {"an unknown shape", chartText(withField("shape", "99")), "\"shape\""},
        {"a negative shape", chartText(withField("shape", "-1")), "\"shape\""},
        {"a shape between two", chartText(withField("shape", "1.5")), "\"shape\""},
        {"no shape", chartText(withField("shape", nullptr)), "\"shape\""},
        {"cards as text", chartText(withField("cards", "\"4\"")), "\"cards\""},
        {"six cards", chartText(withField("cards", "6")), "\"cards\""},
        {"an ace of 2", chartText(withField("ace", "2")), "\"ace\""},
        {"ranks below the two", chartText(withField("ranks", "1")), "\"ranks\""},
        {"ranks above the ace", chartText(withField("ranks", "32768")), "\"ranks\""},
        {"no value", chartText(withField("value", nullptr)), "\"value\""},
        {"a negative value", chartText(withField("value", "-0.5")), "\"value\""},
        {"a value beyond the royal flush", chartText(withField("value", "801")), "\"value\""},
        {"a null share", chartText(withField("share", "null")), "\"share\""},
        {"a share above all deals", chartText({}, withField("share", "1.5")), "\"share\""},
        {"far too many lines", tooLong, "\"fiveCoins\" holds far too many lines"},
        {"far too large", tooLarge, "far too large"},
    };
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The file sits in a temporary folder that is removed when folder goes out of scope.
    const QString path = strategyChartPath(folder.path());
    for (const DamagedRow& row : rows) {
        SCOPED_TRACE(row.what);
        QFile file(path);
        // Truncate stops a longer earlier row from leaving trailing bytes behind a shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(row.content), row.content.size());
        file.close();
        QString problem;
        EXPECT_FALSE(readStrategyChart(path, &problem).has_value());
        EXPECT_TRUE(problem.contains(QString::fromUtf8(row.problem))) << problem.toStdString();
        // The problem names the file by its native path, as the player would see it.
        EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(path))) << problem.toStdString();
        // Passing nullptr for the problem is accepted and still refuses the file.
        EXPECT_FALSE(readStrategyChart(path, nullptr).has_value());
    }

    // The rows' own lines are sound: each row breaks only what it names.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The two lines withField builds for the damaged rows, written soundly, must be accepted,
    // proving each damaged row fails only for what it names.
    file.write(chartText({}, withField("cards", "1") + ", " + withField("shape", "1")));
    file.close();
    QString problem;
    const std::optional<StrategyChart> sound = readStrategyChart(path, &problem);
    ASSERT_TRUE(sound.has_value()) << problem.toStdString();
    EXPECT_EQ(sound->fiveCoins.size(), 1u);
    ASSERT_EQ(sound->fewerCoins.size(), 2u);
    EXPECT_EQ(sound->fewerCoins[0].key.cards, 1);
    // A shape of 1 reads back as RoyalFlush.
    EXPECT_EQ(sound->fewerCoins[1].key.shape, engine::HoldShape::RoyalFlush);
    EXPECT_EQ(sound->fiveCoins[0].value, 0.35);

    QFile::remove(path);
    // Once the file is gone, the same reader reports that it cannot be read.
    EXPECT_FALSE(readStrategyChart(path, &problem).has_value());
    EXPECT_TRUE(problem.contains(QStringLiteral("cannot be read"))) << problem.toStdString();
}

}  // namespace
}  // namespace quorvel::review
