// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program that saves games into a records folder, as the game does when each game
// ends, for the tests that kill it or run two at once.
//   saved_worker loop FOLDER         saves until killed; after each save it prints the
//                                    number of games the file then holds
//   saved_worker games FOLDER COUNT  saves COUNT games and ends once all are written
#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <cstdio>

#include "saved/records.h"

namespace {

using quorvel::saved::LifetimeStatistics;
using quorvel::saved::Records;

// Game n of this worker: a bet of one to five, and every seventh game a win worth n.
void saveGame(Records& records, long n) {
    LifetimeStatistics game;
    game.games = 1;
    const int bet = static_cast<int>(n % 5) + 1;
    game.coinsBet = bet;
    game.gamesAtBet[static_cast<std::size_t>(bet - 1)] = 1;
    std::vector<quorvel::engine::Highscore> wins;
    if (n % 7 == 0) {
        game.coinsWon = n;
        game.hits[3] = 1;
        wins.push_back({static_cast<std::int32_t>(n), quorvel::engine::Category::FullHouse, bet, 0,
                        std::chrono::system_clock::now()});
    }
    records.saveGame(game, wins, static_cast<std::int32_t>(n));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: saved_worker loop|games FOLDER [COUNT]\n");
        return 2;
    }
    Records records(arguments.at(2));
    records.load();
    if (arguments.at(1) == QLatin1String("loop")) {
        for (long n = 1;; ++n) {
            saveGame(records, n);
            if (records.save()) {
                std::printf("%lld\n", static_cast<long long>(records.statistics().games));
                std::fflush(stdout);
            }
        }
    }
    const long count = arguments.size() > 3 ? arguments.at(3).toLong() : 0;
    for (long n = 1; n <= count; ++n) {
        saveGame(records, n);
    }
    // A save that met the other program's lock too long is written now.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (records.save(Records::kFinalWait)) {
            return 0;
        }
    }
    for (const QString& notice : records.takeNotices()) {
        std::fprintf(stderr, "%s\n", qPrintable(notice));
    }
    return 1;
}
