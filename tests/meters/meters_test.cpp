// The statistics and high-score windows after a scripted run of games.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "meters/highscorewindow.h"
#include "meters/meters.h"
#include "meters/statisticswindow.h"

#include "cards.h"
#include "fakes.h"

namespace quorvel::meters {
namespace {

using quorvel::testing::Table;

QString cellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item != nullptr ? item->text() : QString();
}

TEST(StatisticsWindow, ShowsTheRunAfterEveryGame) {
    Table table;
    Meters meters;
    meters.watch(table.machine);
    StatisticsWindow window(meters);
    EXPECT_EQ(window.figure("games"), "0");
    EXPECT_EQ(window.figure("actualReturn"), "-");

    table.drawWith(2, "KH KD KS 4C 4H");  // full house, 16
    table.machine.takeWin();
    EXPECT_EQ(window.figure("games"), "1") << "updates as the game ends";
    table.drawWith(1, "2H 5D 8S JC KH");  // nothing
    table.drawWith(5, "AS KS QS JS JD");  // jacks, held whole: a costly hold
    table.machine.takeWin();

    EXPECT_EQ(window.figure("games"), "3");
    EXPECT_EQ(window.figure("coinsBet"), "8");
    EXPECT_EQ(window.figure("coinsWon"), "21");
    EXPECT_EQ(window.figure("net"), "13");
    EXPECT_EQ(window.figure("actualReturn"), "262.50 %");
    EXPECT_EQ(window.figure("biggestWin"), "16");
    EXPECT_EQ(window.figure("ratedGames"), "3");
    EXPECT_EQ(window.figure("costlyHolds"), "2");  // the nothing hand kept whole, and the jacks

    const auto* hits = window.findChild<QTableWidget*>("hitsTable");
    ASSERT_NE(hits, nullptr);
    EXPECT_EQ(cellText(hits, 3, 0), "FULL HOUSE");
    EXPECT_EQ(cellText(hits, 3, 1), "1");
    EXPECT_EQ(cellText(hits, 8, 1), "1");

    // Once the background analysis is done, the expected hits follow the bets played.
    meters.analysis().perfectPlay(5);
    window.refresh();
    EXPECT_EQ(window.figure("perfectReturn5"), "97.2984 %");
    const double expectedJacks = 2 * meters.analysis().perfectPlay(1).probabilities[8] +
                                 meters.analysis().perfectPlay(5).probabilities[8];
    EXPECT_EQ(cellText(hits, 8, 2), QString::number(expectedJacks, 'f', 2));

    const QList<QPointF> series = window.balance();
    ASSERT_EQ(series.count(), 4);
    EXPECT_EQ(series.at(0).y(), 0);
    EXPECT_EQ(series.at(1).y(), 14);
    EXPECT_EQ(series.at(3).y(), 13);  // 14 - 1, then - 5 + 5
}

TEST(StatisticsWindow, SaysTheStrategyIsUnavailableWhenTheAnalyserFails) {
    Table table;
    Meters meters([]() -> engine::AnalyzerCache::Tables {
        throw std::runtime_error("no memory for the tables");
    });
    meters.watch(table.machine);
    StatisticsWindow window(meters);

    table.drawWith(2, "KH KD KS 4C 4H");  // full house, 16
    ASSERT_EQ(table.machine.phase(), engine::Phase::Deciding) << "the win is offered";
    table.machine.takeWin();
    table.drawWith(1, "2H 5D 8S JC KH");
    EXPECT_EQ(table.machine.state().credits, 13);

    // The window's own wait for the analysis ends by itself, and the event loop
    // survives it.
    auto* wait = window.findChild<QTimer*>();
    ASSERT_NE(wait, nullptr);
    EXPECT_NO_THROW(EXPECT_TRUE(QTest::qWaitFor([wait] { return !wait->isActive(); }, 10000)));

    EXPECT_EQ(window.figure("games"), "2");
    EXPECT_EQ(window.figure("coinsBet"), "3");
    EXPECT_EQ(window.figure("coinsWon"), "16");
    const auto* hits = window.findChild<QTableWidget*>("hitsTable");
    ASSERT_NE(hits, nullptr);
    EXPECT_EQ(cellText(hits, 3, 1), "1");
    for (const char* name : {"ratedGames", "costlyHolds", "creditsCost", "lastHold", "heldReturn",
                             "perfectReturn5", "perfectReturn1"}) {
        EXPECT_EQ(window.figure(name), "unavailable") << name;
    }
    for (int row = 0; row < hits->rowCount(); ++row) {
        EXPECT_EQ(cellText(hits, row, 2), "unavailable") << row;
    }
}

TEST(HighscoreWindow, ListsTheBiggestWinsFirst) {
    Table table;
    Meters meters;
    meters.watch(table.machine);
    HighscoreWindow window(meters);
    for (int bet : {1, 5, 3}) {
        table.drawWith(bet, "KH KD KS 4C 4H");
        table.machine.takeWin();
    }
    const auto* list = window.findChild<QTableWidget*>("highscoreList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(cellText(list, 0, 1), "40");
    EXPECT_EQ(cellText(list, 1, 1), "24");
    EXPECT_EQ(cellText(list, 2, 1), "8");
    EXPECT_EQ(cellText(list, 0, 2), "FULL HOUSE");
    EXPECT_EQ(cellText(list, 0, 3), "5");
    const auto* highest = window.findChild<QLabel*>("highestCredits");
    EXPECT_EQ(highest->text(), "Highest credit balance: 63");
}

}  // namespace
}  // namespace quorvel::meters
