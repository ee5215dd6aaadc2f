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
#include <map>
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
// the one it was writing. The review of mistakes likewise: it starts full, so that
// every save writes its whole list, and the workers' mistakes push the oldest out.
TEST(RecordsUnderKill, EveryKillLeavesWholeFilesWithEveryFinishedSave) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quorvel"));
    std::mt19937 random(20261214);
    // From its start to a few saves in: it starts in some 40 ms and saves a game in one
    // to twenty, as the disk allows.
    std::uniform_int_distribution<int> moment(0, 200);
    MistakeList full;
    for (int minutes = 0; minutes < static_cast<int>(MistakeList::kLength); ++minutes) {
        engine::Mistake earlier;
        earlier.when = std::chrono::system_clock::time_point(std::chrono::minutes(minutes));
        earlier.bet = 1;
        earlier.dealt = {1, 2, 3, 4, 6};
        full.entries.push_back({earlier, QStringLiteral("earlier")});
    }
    ASSERT_TRUE(quorvel::testing::writeBytes(QDir(folder).filePath(MistakeFormat::kFileName),
                                             MistakeFormat::write(full)));
    long long saved = 0;
    long long savedMistakes = 0;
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
            const QList<QByteArray> counts = lines.back().split(' ');
            ASSERT_EQ(counts.size(), 2) << lines.back().toStdString();
            saved = counts.at(0).toLongLong();
            savedMistakes = counts.at(1).toLongLong();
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
        // A game's mistake is written after its statistics: a kill between the two
        // loses it, never a mistake already written.
        const auto& mistakes = records.mistakes().entries;
        ASSERT_EQ(mistakes.size(), MistakeList::kLength) << "kill " << kill;
        const long long ours = std::count_if(mistakes.begin(), mistakes.end(), [](const auto& m) {
            return m.session.startsWith(QLatin1String("worker-"));
        });
        ASSERT_GE(ours, savedMistakes) << "kill " << kill << " lost a finished save";
        ASSERT_LE(ours, savedMistakes + 1) << "kill " << kill;
        savedMistakes = ours;
        ASSERT_TRUE(std::is_sorted(
            mistakes.begin(), mistakes.end(),
            [](const auto& a, const auto& b) { return a.mistake.when < b.mistake.when; }));
    }
    std::printf(
        "200 kills: %lld games saved, %lld of the mistakes kept made by them, %d kills after at "
        "least one finished save\n",
        saved, savedMistakes, killedWhileSaving);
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
    // Every fifth game a mistake: each program's hundred, each once.
    const auto& mistakes = records.mistakes().entries;
    ASSERT_EQ(mistakes.size(), 200u);
    std::map<QString, int> perRun;
    for (const KeptMistake& kept : mistakes) {
        ++perRun[kept.session];
    }
    EXPECT_EQ(perRun.size(), 2u);
    for (const auto& [run, count] : perRun) {
        EXPECT_EQ(count, 100) << run.toStdString();
    }
    std::printf("two programs, 500 games each: %lld games counted\n",
                static_cast<long long>(all.games));
}

}  // namespace
}  // namespace quorvel::saved
