#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace quorvel::testing {
namespace {

// The help as the build lays it into the game folder.
const QDir kData(QStringLiteral(QUORVEL_DATA_DIR));

QString read(const QString& name) {
    QFile file(kData.filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList pages() {
    return kData.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

TEST(HelpPages, TheStartPageAndTheSearchPageAreThere) {
    const QStringList all = pages();
    EXPECT_TRUE(all.contains(QStringLiteral("index.html")));
    EXPECT_TRUE(all.contains(QStringLiteral("search.html")));
    EXPECT_GE(all.size(), 5);
}

// Every page is reachable from the start page, and every link and picture of
// every page points at a file that is there.
TEST(HelpPages, EveryLinkAndPictureResolves) {
    const QRegularExpression reference(QStringLiteral(R"((?:href|src)="([^"#?]+))"));
    const QRegularExpression sources(QStringLiteral(R"(srcset="([^"]+)\")"));
    for (const QString& page : pages()) {
        const QString html = read(page);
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
            EXPECT_TRUE(QFileInfo(kData.filePath(target)).isFile())
                << page.toStdString() << " -> " << target.toStdString();
        }
    }
    const QString start = read(QStringLiteral("index.html"));
    for (const QString& page : pages()) {
        if (page != QLatin1String("index.html")) {
            EXPECT_TRUE(start.contains(QStringLiteral("href=\"%1\"").arg(page)))
                << page.toStdString();
        }
    }
}

TEST(HelpPages, SearchIndexHoldsEveryPageAsPlainText) {
    const QString index = read(QStringLiteral("searchindex.js"));
    for (const QString& page : pages()) {
        EXPECT_TRUE(index.contains(QStringLiteral("file: \"%1\"").arg(page))) << page.toStdString();
    }
    EXPECT_TRUE(index.contains(QStringLiteral("royal flush"), Qt::CaseInsensitive));
    EXPECT_FALSE(index.contains(QStringLiteral("<td")));
}

TEST(HelpPages, PaytableShowsEveryBetAndTheRoyalFlushAtFive) {
    const QString html = read(QStringLiteral("paytable.html"));
    const QRegularExpression row(
        QStringLiteral(R"(<tr><td>([^<]+)</td>((?:<td[^>]*>\d+</td>){5})</tr>)"));
    const QRegularExpression cell(QStringLiteral(R"(<td[^>]*>(\d+)</td>)"));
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
        int bet = 1;
        for (const auto& value : cell.globalMatch(match.captured(2))) {
            const bool jackpot = found->first == QLatin1String("Royal flush") && bet == 5;
            EXPECT_EQ(value.captured(1).toInt(), jackpot ? 4000 : found->second * bet)
                << found->first.toStdString() << " at bet " << bet;
            ++bet;
        }
        ++rows;
    }
    EXPECT_EQ(rows, static_cast<int>(base.size()));
}

}  // namespace
}  // namespace quorvel::testing
