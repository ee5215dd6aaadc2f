// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What saving one ended game costs the game: the read-merge-write of the lifetime
// statistics, high scores and review of mistakes under their lock, as the meters do it
// when a game has settled. Measured where the player's files live (the home's file
// system) and on a RAM disk, for a lost game (statistics only), a winning one (the
// statistics and high scores) and a lost game with a costly hold while the review holds
// its 500 (the statistics and the review's whole list).
//   save_bench [GAMES]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "saved/records.h"
#include "saved/settingsstore.h"

namespace {

using quorvel::saved::KeptMistake;
using quorvel::saved::LifetimeStatistics;
using quorvel::saved::MistakeList;
using quorvel::saved::Records;

// A costly hold as the game records one: four to a royal broken up for a pair of jacks.
KeptMistake mistake(std::chrono::system_clock::time_point when) {
    quorvel::engine::Mistake m;
    m.when = when;
    m.bet = 5;
    m.dealt = {27, 28, 29, 30, 17};  // AS KS QS JS JD
    m.heldMask = 0b11000;
    m.bestMask = 0b01111;
    m.heldValue = 7.6458463179;
    m.bestValue = 91.6234967622;
    return {m, QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")};
}

struct Figures {
    double median = 0;
    double p99 = 0;
    double worst = 0;
    double mean = 0;
};

Figures figures(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    Figures f;
    f.median = ms[ms.size() / 2];
    f.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    f.worst = ms.back();
    double sum = 0;
    for (double m : ms) {
        sum += m;
    }
    f.mean = sum / static_cast<double>(ms.size());
    return f;
}

void measure(const QString& where, const QString& base, int games) {
    QDir().mkpath(base);
    QTemporaryDir dir(QDir(base).filePath(QStringLiteral("quorvel-save-bench-XXXXXX")));
    if (!dir.isValid()) {
        std::printf("%-28s cannot make a folder in %s\n", qPrintable(where), qPrintable(base));
        return;
    }
    Records records(dir.filePath(QStringLiteral("Quorvel")));
    records.load();
    // A store as a long-time player has it: many games, a full high-score list.
    LifetimeStatistics history;
    history.games = 250000;
    history.coinsBet = 1000000;
    history.creditsCost = 1234.5;
    std::vector<quorvel::engine::Highscore> wins;
    const auto now = std::chrono::system_clock::now();
    for (int i = 0; i < 10; ++i) {
        wins.push_back({100 + i, quorvel::engine::Category::FullHouse, 5, 0, now});
    }
    // And a full review of mistakes, as after some thousands of games.
    std::vector<KeptMistake> review;
    for (std::size_t i = 0; i < MistakeList::kLength; ++i) {
        review.push_back(mistake(now - std::chrono::hours(1000) + std::chrono::minutes(i)));
    }
    records.saveGame(history, wins, 100, review);

    std::vector<double> lost;
    std::vector<double> won;
    std::vector<double> mistaken;
    QElapsedTimer timer;
    for (int n = 0; n < games; ++n) {
        LifetimeStatistics game;
        game.games = 1;
        game.coinsBet = 5;
        game.gamesAtBet[4] = 1;
        game.holdsRated = 1;
        game.heldValue = 4.6;
        game.bestValue = 4.8;
        // Lost, won and lost with a costly hold in turn.
        const bool winning = n % 3 == 1;
        std::vector<quorvel::engine::Highscore> win;
        if (winning) {
            game.coinsWon = 200 + n;
            win.push_back({200 + n, quorvel::engine::Category::FourOfAKind, 5, 1, now});
        }
        std::vector<KeptMistake> costly;
        if (n % 3 == 2) {
            costly.push_back(mistake(std::chrono::system_clock::now()));
        }
        // A lost game leaves the balance below its best: only the statistics are written.
        timer.start();
        records.saveGame(game, win, winning ? 200 + n : 0, costly);
        (winning          ? won
         : costly.empty() ? lost
                          : mistaken)
            .push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    if (!records.takeNotices().isEmpty() || records.statistics().games != 250000 + games ||
        records.mistakes().entries.size() != MistakeList::kLength) {
        std::printf("%-28s the saves failed\n", qPrintable(where));
        return;
    }
    // What the disk alone asks of a save: QLockFile and QSaveFile each flush what they
    // wrote to the disk (fdatasync) before they go on, and a save takes the lock and
    // writes one file (a lost game) or two (a win for the list).
    std::vector<double> flushes;
    const QString scratch = dir.filePath(QStringLiteral("scratch.json"));
    const QByteArray bytes(700, 'x');
    for (int n = 0; n < std::min(games, 100); ++n) {
        timer.start();
        QSaveFile file(scratch);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
            file.commit();
        }
        flushes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    const QStorageInfo storage(dir.path());
    const Figures l = figures(lost);
    const Figures w = figures(won);
    const Figures m = figures(mistaken);
    const Figures f = figures(flushes);
    std::printf("%-20s %-8s lost game: median %.3f ms, 99%% %.3f ms, worst %.3f ms\n",
                qPrintable(where), storage.fileSystemType().constData(), l.median, l.p99, l.worst);
    std::printf("%-20s %-8s won game:  median %.3f ms, 99%% %.3f ms, worst %.3f ms\n",
                qPrintable(where), storage.fileSystemType().constData(), w.median, w.p99, w.worst);
    std::printf(
        "%-20s %-8s lost game with a mistake, 500 kept: median %.3f ms, 99%% %.3f ms, worst "
        "%.3f ms (%lld bytes)\n",
        qPrintable(where), storage.fileSystemType().constData(), m.median, m.p99, m.worst,
        static_cast<long long>(QFileInfo(records.mistakesPath()).size()));
    std::printf(
        "%-20s %-8s one bare QSaveFile of 700 bytes, for the disk's share: median "
        "%.3f ms\n",
        qPrintable(where), storage.fileSystemType().constData(), f.median);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    const int games = argc > 1 ? std::max(10, std::atoi(argv[1])) : 400;
    std::printf(
        "save_bench: %d games saved one by one, each timed from the game's end to "
        "the files written\n",
        games);
    // The home's file system, where the records live; then a RAM disk, which shows what
    // is the program's own work and what is the disk's.
    measure(QStringLiteral("home file system"),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), games);
    measure(QStringLiteral("RAM disk"), QStringLiteral("/dev/shm"), games);

    // The settings file, written only when the player saves.
    QTemporaryDir dir;
    quorvel::saved::SettingsStore store(dir.filePath(QStringLiteral("quorvel.conf")));
    QElapsedTimer timer;
    timer.start();
    const int saves = 50;
    for (int n = 0; n < saves; ++n) {
        quorvel::engine::Settings settings;
        settings.speed = n % 2 == 0 ? 1 : 100;
        store.save(settings);
    }
    std::printf("settings saved: %.3f ms each (Save configuration...)\n",
                static_cast<double>(timer.nsecsElapsed()) / 1e6 / saves);
    return 0;
}
