// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Real programs on one records folder: one killed at random moments while it saves,
// two saving at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <random>

#include "saved/records.h"

#include "savedtesting.h"

namespace quorvel::saved {
namespace {

const QString kWorker = QStringLiteral(QUORVEL_SAVED_WORKER);

Records reopen(const QString& folder) {
    Records records(folder);
    records.load();
    return records;
}

// Kill at any instant: after every kill the files parse (nothing moved aside, nothing
// to tell) and hold every game up to the last save the program finished, and at most
// the one it was writing.
TEST(RecordsUnderKill, EveryKillLeavesWholeFilesWithEveryFinishedSave) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quorvel"));
    std::mt19937 random(20261214);
    // From its start to a few saves in: it starts in some 40 ms and saves a game in one
    // to twenty, as the disk allows.
    std::uniform_int_distribution<int> moment(0, 200);
    long long saved = 0;
    int killedWhileSaving = 0;
    for (int kill = 0; kill < 200; ++kill) {
        QProcess worker;
        worker.start(kWorker, {QStringLiteral("loop"), folder});
        ASSERT_TRUE(worker.waitForStarted(10000));
        // Some kills land while it starts and reads, most among its saves.
        QThread::msleep(static_cast<unsigned long>(moment(random)));
        worker.kill();
        ASSERT_TRUE(worker.waitForFinished(10000));
        const QList<QByteArray> lines = worker.readAllStandardOutput().trimmed().split('\n');
        if (!lines.back().isEmpty()) {
            saved = lines.back().toLongLong();
            ++killedWhileSaving;
        }
        Records records = reopen(folder);
        ASSERT_TRUE(records.takeNotices().isEmpty()) << "kill " << kill;
        ASSERT_TRUE(quorvel::testing::movedAside(folder).isEmpty()) << "kill " << kill;
        const long long games = records.statistics().games;
        ASSERT_GE(games, saved) << "kill " << kill << " lost a finished save";
        ASSERT_LE(games, saved + 1) << "kill " << kill;
        saved = games;
        // The high scores are whole too: ten at most, the biggest first.
        const auto& entries = records.highscores().entries;
        ASSERT_LE(entries.size(), HighscoreTable::kLength);
        ASSERT_TRUE(
            std::is_sorted(entries.begin(), entries.end(),
                           [](const auto& a, const auto& b) { return a.amount > b.amount; }));
    }
    std::printf("200 kills: %lld games saved, %d kills after at least one finished save\n", saved,
                killedWhileSaving);
    EXPECT_GT(killedWhileSaving, 20) << "too few kills landed among the saves to tell";
}

// Two programs, 500 games each, into one folder: 1000 games counted, each once.
TEST(RecordsUnderKill, TwoProgramsSavingAtOnceCountEveryGameOnce) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quorvel"));
    QProcess first;
    QProcess second;
    first.start(kWorker, {QStringLiteral("games"), folder, QStringLiteral("500")});
    second.start(kWorker, {QStringLiteral("games"), folder, QStringLiteral("500")});
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    Records records = reopen(folder);
    EXPECT_TRUE(records.takeNotices().isEmpty());
    const LifetimeStatistics all = records.statistics();
    EXPECT_EQ(all.games, 1000);
    // Each program bets 1 to 5 in turn: 100 rounds of 15 coins.
    EXPECT_EQ(all.coinsBet, 2 * 100 * 15);
    for (const std::int64_t games : all.gamesAtBet) {
        EXPECT_EQ(games, 200);
    }
    // Every seventh game wins its number: 7 + 14 + ... + 497 from each.
    EXPECT_EQ(all.coinsWon, 2 * 7 * (71 * 72 / 2));
    EXPECT_EQ(all.hits[3], 2 * 71);
    const auto& entries = records.highscores().entries;
    ASSERT_EQ(entries.size(), HighscoreTable::kLength);
    EXPECT_EQ(entries[0].amount, 497);
    EXPECT_EQ(entries[1].amount, 497);
    EXPECT_EQ(entries[9].amount, 469);
    std::printf("two programs, 500 games each: %lld games counted\n",
                static_cast<long long>(all.games));
}

}  // namespace
}  // namespace quorvel::saved
