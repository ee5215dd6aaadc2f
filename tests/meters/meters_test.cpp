// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics and high-score windows after a scripted run of games.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "meters/highscorewindow.h"
#include "meters/meters.h"
#include "meters/statisticswindow.h"
#include "resources/resourcelibrary.h"

#include "cards.h"
#include "fakes.h"
#include "tablecells.h"

namespace quorvel::meters {
namespace {

using quorvel::testing::cellText;
using quorvel::testing::Table;

// One gamble turn, guessed right or wrong on purpose.
void guess(Table& table, bool right) {
    const bool red = engine::isRed(quorvel::testing::nextGambleCard(table));
    table.machine.gambleTurn(red == right ? engine::GambleChoice::Red
                                          : engine::GambleChoice::Black);
}

// A full house at the bet, gambled with this many right guesses and then taken.
void winAndDouble(Table& table, int bet, int doublings) {
    table.drawWith(bet, "KH KD KS 4C 4H");
    table.machine.startGamble();
    for (int turn = 0; turn < doublings; ++turn) {
        guess(table, true);
    }
    table.machine.takeWin();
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

// The statistics window's outside on the design's 1024 x 768 screen: its inside with
// the frame a window manager typically draws, a title bar of 30 pixels and a border of
// 4, must leave room on the screen.
constexpr QSize kFrame{2 * 4, 30 + 4};
constexpr QSize kLargestOutside{1000, 700};

TEST(StatisticsWindow, FitsTheDesignScreenWithItsFrameAndItsContentsFitIt) {
    Table table;
    Meters meters;
    meters.watch(table.machine);
    StatisticsWindow window(meters);
    window.show();
    for (const QSize inside : {window.size(), window.minimumSizeHint()}) {
        const QSize outside = inside + kFrame;
        EXPECT_LE(outside.width(), kLargestOutside.width());
        EXPECT_LE(outside.height(), kLargestOutside.height());
    }
    // Nothing in it is squeezed below the room it needs.
    EXPECT_EQ(window.size().expandedTo(window.minimumSizeHint()), window.size());
}

TEST(StatisticsWindow, ShowsTheLongestStreakInOneGamble) {
    Table table;
    Meters meters;
    meters.watch(table.machine);
    StatisticsWindow window(meters);
    winAndDouble(table, 1, 3);
    winAndDouble(table, 1, 3);

    EXPECT_EQ(window.figure("gambleWon"), "6");
    EXPECT_EQ(window.figure("longestStreak"), "3") << "two gambles make no run together";
    QStringList captions;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        captions << label->text();
    }
    EXPECT_TRUE(captions.contains("Longest streak in one gamble"))
        << captions.join(" | ").toStdString();
}

TEST(StatisticsWindow, AStakeGivenBackIsNotCountedAsBet) {
    Table table;
    Meters meters;
    meters.watch(table.machine);
    StatisticsWindow window(meters);
    // A full house whose gamble cannot start: the game is given up, its bet refunded.
    table.drawWith(2, "KH KD KS 4C 4H");
    table.pictures.failAfter = 1;
    EXPECT_THROW(table.machine.startGamble(), toolkit::PictureError);
    ASSERT_EQ(table.machine.abandonGame(), 2);
    EXPECT_EQ(window.figure("coinsBet"), "0") << "shown as soon as the game is given up";

    table.drawWith(1, "2H 5D 8S JC KH");  // nothing
    EXPECT_EQ(table.machine.state().credits, -1);
    EXPECT_EQ(window.figure("games"), "1");
    EXPECT_EQ(window.figure("coinsBet"), "1");
    EXPECT_EQ(window.figure("net"), "-1");
    EXPECT_EQ(window.figure("actualReturn"), "0.00 %");
}

TEST(MeterWindows, WearTheProgramsIcon) {
    Meters meters;
    StatisticsWindow statistics(meters);
    HighscoreWindow highscores(meters);
    const QIcon programs = resources::tableIcon();
    ASSERT_FALSE(programs.isNull());
    for (const QWidget* window :
         {static_cast<QWidget*>(&statistics), static_cast<QWidget*>(&highscores)}) {
        const QIcon icon = window->windowIcon();
        EXPECT_EQ(icon.availableSizes(), programs.availableSizes())
            << window->objectName().toStdString();
        EXPECT_EQ(icon.pixmap(32).toImage(), programs.pixmap(32).toImage())
            << window->objectName().toStdString();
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
    winAndDouble(table, 2, 2);  // 16 doubled twice: 64
    const auto* list = window.findChild<QTableWidget*>("highscoreList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 4);
    EXPECT_EQ(cellText(list, 0, 1), "64");
    EXPECT_EQ(cellText(list, 1, 1), "40");
    EXPECT_EQ(cellText(list, 2, 1), "24");
    EXPECT_EQ(cellText(list, 3, 1), "8");
    EXPECT_EQ(cellText(list, 1, 2), "FULL HOUSE");
    EXPECT_EQ(cellText(list, 1, 3), "5");
    // The column counts the doublings: two for four times the pay, none for a win taken
    // at once.
    ASSERT_NE(list->horizontalHeaderItem(4), nullptr);
    EXPECT_EQ(list->horizontalHeaderItem(4)->text(), "Doublings");
    EXPECT_EQ(cellText(list, 0, 4), "2");
    EXPECT_EQ(cellText(list, 1, 4), "0");
    const auto* highest = window.findChild<QLabel*>("highestCredits");
    EXPECT_EQ(highest->text(), "Highest credit balance: 125");  // 63 - 2 + 64
}

}  // namespace
}  // namespace quorvel::meters
