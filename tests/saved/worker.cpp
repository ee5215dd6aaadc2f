// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program that saves games into a records folder, as the game does when each game
// ends, for the tests that kill it or run two at once.
//   saved_worker loop FOLDER         saves until killed; after each save it prints the
//                                    number of games the file then holds and the
//                                    number of mistakes of workers its review does (a
//                                    mistake every game)
//   saved_worker games FOLDER COUNT  saves COUNT games, a mistake every fifth, and ends
//                                    once all are written
#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "saved/records.h"

namespace {

using quorvel::saved::KeptMistake;
using quorvel::saved::LifetimeStatistics;
using quorvel::saved::Records;

// Game n of this worker, of the run named: a bet of one to five, every seventh game a
// win worth n, and a mistake at the game's bet every so many games.
void saveGame(Records& records, long n, const QString& run, long mistakeEvery) {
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
    std::vector<KeptMistake> mistakes;
    if (n % mistakeEvery == 0) {
        quorvel::engine::Mistake mistake;
        mistake.when = std::chrono::system_clock::now();
        mistake.bet = bet;
        mistake.dealt = {1, 2, 3, 4, 6};  // the hearts from the ace down, the nine for the ten
        mistake.heldMask = 0b10000;
        mistake.bestMask = 0b01111;
        mistake.heldValue = 0.5 * bet;
        mistake.bestValue = 18.5 * bet;
        mistakes.push_back({mistake, run});
    }
    records.saveGame(game, wins, static_cast<std::int32_t>(n), mistakes);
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
    const QString run = QStringLiteral("worker-%1").arg(QCoreApplication::applicationPid());
    if (arguments.at(1) == QLatin1String("loop")) {
        for (long n = 1;; ++n) {
            // A mistake in every game: the review soon holds its 500, and the kills land
            // among writes of the whole list.
            saveGame(records, n, run, 1);
            if (records.save()) {
                const auto& mistakes = records.mistakes().entries;
                const auto ours = std::count_if(
                    mistakes.begin(), mistakes.end(),
                    [](const auto& m) { return m.session.startsWith(QLatin1String("worker-")); });
                std::printf("%lld %lld\n", static_cast<long long>(records.statistics().games),
                            static_cast<long long>(ours));
                std::fflush(stdout);
            }
        }
    }
    const long count = arguments.size() > 3 ? arguments.at(3).toLong() : 0;
    for (long n = 1; n <= count; ++n) {
        saveGame(records, n, run, 5);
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
