// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace quorvel::testing {
namespace {

// The help as the build lays it into the game folder.
const QDir kData(QStringLiteral(QUORVEL_DATA_DIR));

// Reads a file from the data folder as UTF-8; a file that cannot be opened gives an empty string,
// so a missing page and an empty one look the same to callers.
QString read(const QString& name) {
    QFile file(kData.filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Lists only regular files matching "*.html" directly in the data folder, sorted by name;
// subfolders are not searched.
QStringList pages() {
    return kData.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Both special pages must be present, and there must be at least five pages in all.
TEST(HelpPages, TheStartPageAndTheSearchPageAreThere) {
    const QStringList all = pages();
    EXPECT_TRUE(all.contains(QStringLiteral("index.html")));
    EXPECT_TRUE(all.contains(QStringLiteral("search.html")));
    EXPECT_GE(all.size(), 5);
}

// Every page is reachable from the start page, and every link and picture of
// every page points at a file that is there.
TEST(HelpPages, EveryLinkAndPictureResolves) {
    // Captures an href or src value up to the first quote, '#' or '?', so "playing.html#keys" is
    // checked as "playing.html"; a link that is only "#top" gives no match and is skipped.
    const QRegularExpression reference(QStringLiteral(R"((?:href|src)="([^"#?]+))"));
    const QRegularExpression sources(QStringLiteral(R"(srcset="([^"]+)\")"));
    for (const QString& page : pages()) {
        const QString html = read(page);
        // The first unreadable or empty page stops the whole test here.
        ASSERT_FALSE(html.isEmpty()) << page.toStdString();
        QStringList targets;
        for (const auto& match : reference.globalMatch(html)) {
            targets << match.captured(1);
        }
        for (const auto& match : sources.globalMatch(html)) {
            for (const QString& candidate : match.captured(1).split(QLatin1Char(','))) {
                targets << candidate.trimmed().section(QLatin1Char(' '), 0, 0);
            }
        }
        for (const QString& target : targets) {
            // Each target is resolved against the data folder, not against the page's own folder,
            // so only plain relative file names pass.
            EXPECT_TRUE(QFileInfo(kData.filePath(target)).isFile())
                << page.toStdString() << " -> " << target.toStdString();
        }
    }
    const QString start = read(QStringLiteral("index.html"));
    for (const QString& page : pages()) {
        if (page != QLatin1String("index.html")) {
            // The start page must hold the exact text href="name" for every other page; a link
            // carrying a fragment or written with other quoting does not count.
            EXPECT_TRUE(start.contains(QStringLiteral("href=\"%1\"").arg(page)))
                << page.toStdString();
        }
    }
}

// Each page needs an entry written as file: "name". The phrase must appear regardless of case, and
// no "<td" may remain, meaning table markup was stripped before indexing.
TEST(HelpPages, SearchIndexHoldsEveryPageAsPlainText) {
    const QString index = read(QStringLiteral("searchindex.js"));
    for (const QString& page : pages()) {
        EXPECT_TRUE(index.contains(QStringLiteral("file: \"%1\"").arg(page))) << page.toStdString();
    }
    EXPECT_TRUE(index.contains(QStringLiteral("royal flush"), Qt::CaseInsensitive));
    EXPECT_FALSE(index.contains(QStringLiteral("<td")));
}

// One page as the search page reads it from searchindex.js.
struct IndexedPage {
    QString file;
    QString title;
    QString text;
};

std::vector<IndexedPage> searchIndex() {
    // Matches entries laid out exactly as {file: "...", title: "...", text: "..."}. Title and text
    // allow backslash-escaped characters, so an escaped quote does not end them; an entry in any
    // other layout is silently skipped.
    const QRegularExpression entry(QStringLiteral(
        R"re(\{file: "([^"]+)", title: "((?:[^"\\]|\\.)*)", text: "((?:[^"\\]|\\.)*)"\})re"));
    const QRegularExpression escaped(QStringLiteral(R"(\\(.))"));
    std::vector<IndexedPage> indexed;
    for (const auto& match : entry.globalMatch(read(QStringLiteral("searchindex.js")))) {
        indexed.push_back({match.captured(1), QString(match.captured(2)).replace(escaped, "\\1"),
                           QString(match.captured(3)).replace(escaped, "\\1")});
    }
    return indexed;
}

// The pages the search page lists for a query: those whose title or text holds
// every word of it, in any letter case.
QStringList pagesFound(const std::vector<IndexedPage>& indexed, const QString& query) {
    // Lowercases the query and splits it on any run of characters other than a-z, digits and äöüß.
    // For example, "97.30" becomes "97" and "30", and "XDG_DATA_HOME" becomes "xdg", "data" and
    // "home". An empty query has no words, so all_of is true for every page.
    const QStringList words = query.toLower().split(
        QRegularExpression(QStringLiteral("[^a-z0-9äöüß]+")), Qt::SkipEmptyParts);
    QStringList found;
    for (const IndexedPage& page : indexed) {
        const bool all = std::all_of(words.begin(), words.end(), [&](const QString& word) {
            // This is a substring test, so a short word such as "in" matches inside any longer
            // word.
            return page.text.contains(word, Qt::CaseInsensitive) ||
                   page.title.contains(word, Qt::CaseInsensitive);
        });
        if (all) {
            found << page.file;
        }
    }
    return found;
}

// Words a player looks for, and the page that must come up for them.
struct SearchRow {
    const char* query;
    const char* page;
};

// Each row only requires its page to be among the hits; other pages may be listed too.
constexpr SearchRow kSearchRows[] = {
    {"Doublings", "statistics.html"},
    {"streak", "statistics.html"},
    {"Longest streak in one gamble", "statistics.html"},
    {"perfect play", "statistics.html"},
    {"Holds that cost value", "statistics.html"},
    {"97.30", "statistics.html"},
    {"96.06", "statistics.html"},
    {"high-score", "statistics.html"},
    {"All sessions", "statistics.html"},
    {"Save configuration", "saved.html"},
    {"Restore defaults", "saved.html"},
    {"quorvel.conf", "saved.html"},
    {"highscores.json", "saved.html"},
    {"XDG_DATA_HOME", "saved.html"},
    {"newer version", "saved.html"},
    {"Assign", "settings.html"},
    {"Reset", "settings.html"},
    {"double click folder", "settings.html"},
    {"Bilddatei", "settings.html"},
    {"lamp", "settings.html"},
    {"closes by itself", "settings.html"},
    {"seconds speed", "playing.html"},
    {"licence", "about.html"},
    {"GNU General Public License version 3", "about.html"},
    {"warranty", "about.html"},
    {"pictures sounds generators", "about.html"},
    {"strategy chart", "strategy.html"},
    {"4 to a royal flush", "strategy.html"},
    {"outside straight", "strategy.html"},
    {"discard everything", "strategy.html"},
    {"which cards to keep", "strategy.html"},
    {"Enter", "playing.html"},
    {"keys hold", "playing.html"},
    {"advise me before each draw", "statistics.html"},
    {"DRAW again", "statistics.html"},
    {"Holds corrected after advice", "statistics.html"},
    {"Review of mistakes", "mistakes.html"},
    {"Analyse a hand", "mistakes.html"},
    {"mistakes.json", "mistakes.html"},
    {"AH KH QH JH 9S", "mistakes.html"},
};

TEST(HelpPages, SearchFindsEachWordOnThePageThatExplainsIt) {
    const std::vector<IndexedPage> indexed = searchIndex();
    ASSERT_EQ(indexed.size(), static_cast<std::size_t>(pages().size()));
    for (const SearchRow& row : kSearchRows) {
        const QStringList found = pagesFound(indexed, QString::fromUtf8(row.query));
        EXPECT_TRUE(found.contains(QLatin1String(row.page)))
            << row.query << " -> " << found.join(QLatin1Char(' ')).toStdString();
    }
}

// The index holds text as the reader sees it: no entity is left for the search
// to miss, so "Back &gt;&gt;" is found as "Back >>".
TEST(HelpPages, SearchIndexHoldsNoHtmlEntities) {
    // Matches named and numeric entities alike, e.g. "&gt;", "&#62;" and, because x is a letter,
    // "&#x3E;". Only the text field is checked, and only the first hit per page is reported.
    const QRegularExpression entity(QStringLiteral("&#?[a-z0-9]+;"),
                                    QRegularExpression::CaseInsensitiveOption);
    const std::vector<IndexedPage> indexed = searchIndex();
    ASSERT_FALSE(indexed.empty());
    for (const IndexedPage& page : indexed) {
        const auto match = entity.match(page.text);
        EXPECT_FALSE(match.hasMatch())
            << page.file.toStdString() << ": " << match.captured().toStdString();
    }
}

TEST(HelpPages, PaytableShowsEveryBetAndTheRoyalFlushAtFive) {
    const QString html = read(QStringLiteral("paytable.html"));
    // Accepts only a name cell followed by exactly five numeric cells, with no whitespace between
    // tags; header rows and rows in any other layout are skipped.
    const QRegularExpression row(
        QStringLiteral(R"(<tr><td>([^<]+)</td>((?:<td[^>]*>\d+</td>){5})</tr>)"));
    const QRegularExpression cell(QStringLiteral(R"(<td[^>]*>(\d+)</td>)"));
    // These are payouts at bet 1; the cell at bet b must equal base times b. For example, a full
    // house at bet 3 gives 24, while a royal flush gives 1000 at bet 4 but 4000 at bet 5 instead
    // of 1250.
    const std::map<QString, int> base{{QStringLiteral("Royal flush"), 250},
                                      {QStringLiteral("Straight flush"), 50},
                                      {QStringLiteral("4 of a kind"), 25},
                                      {QStringLiteral("Full house"), 8},
                                      {QStringLiteral("Flush"), 5},
                                      {QStringLiteral("Straight"), 4},
                                      {QStringLiteral("3 of a kind"), 3},
                                      {QStringLiteral("Two pairs"), 2},
                                      {QStringLiteral("Pair, jacks or better"), 1}};
    int rows = 0;
    for (const auto& match : row.globalMatch(html)) {
        const auto found = base.find(match.captured(1));
        ASSERT_NE(found, base.end()) << match.captured(1).toStdString();
        // Counts columns from 1 to 5 in their order in the row.
        int bet = 1;
        for (const auto& value : cell.globalMatch(match.captured(2))) {
            const bool jackpot = found->first == QLatin1String("Royal flush") && bet == 5;
            EXPECT_EQ(value.captured(1).toInt(), jackpot ? 4000 : found->second * bet)
                << found->first.toStdString() << " at bet " << bet;
            ++bet;
        }
        ++rows;
    }
    // The number of matched rows must equal the nine hands in base.
    EXPECT_EQ(rows, static_cast<int>(base.size()));
}

}  // namespace
}  // namespace quorvel::testing
