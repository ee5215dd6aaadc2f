// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Resident memory of the table window after 100 games and after 10,000, played
// through its own handlers offscreen without pacing. Growth should be zero within
// noise. Run from the build folder: bench/soak_bench
#include <QApplication>
#include <QFile>
#include <chrono>
#include <cstdio>

#include "table/form1.h"

#include "benchsupport.h"

namespace {

using quorvel::bench::residentKilobytes;

// One game: a bet, a hold that follows the game number, the draw, and a win taken
// or gambled once.
void playGame(quorvel::table::Form1& table, long game) {
    switch (game % 5) {
        case 0:
            table.coin1_Click();
            break;
        case 1:
            table.coin2_Click();
            break;
        case 2:
            table.coin3_Click();
            break;
        case 3:
            table.coin4_Click();
            break;
        default:
            table.coin5_Click();
            break;
    }
    if ((game >> 1) & 1) {
        table.Bild1_MouseDown(Qt::LeftButton);
    }
    if ((game >> 2) & 1) {
        table.Bild3_Click();
    }
    table.GIVE_Click();
    if (table.machine().phase() != quorvel::engine::Phase::Deciding) {
        return;
    }
    if (game % 3 == 0) {
        table.Comm_Gamble_Click();
        table.red_Click();
        if (table.machine().phase() == quorvel::engine::Phase::Gambling) {
            table.Comm_Take_Click();
        }
    } else {
        table.Comm_Take_Click();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    quorvel::table::Form1 table;
    table.setCover("101");
    table.setGameSpeed(100);
    table.setSoundOn(false);
    table.setMotionPacing(false);
    table.show();
    QApplication::processEvents();

    const auto start = std::chrono::steady_clock::now();
    long game = 0;
    for (; game < 100; ++game) {
        playGame(table, game);
    }
    QApplication::processEvents();
    const long after100 = residentKilobytes();
    for (; game < 10'000; ++game) {
        playGame(table, game);
        if (game % 100 == 0) {
            QApplication::processEvents();
        }
    }
    QApplication::processEvents();
    const long after10000 = residentKilobytes();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("soak: %ld games in %.1f s (%.0f games/s, unpaced, offscreen)\n", game, seconds,
                static_cast<double>(game) / seconds);
    std::printf("  resident memory after 100 games:    %8ld kB\n", after100);
    std::printf("  resident memory after 10,000 games: %8ld kB\n", after10000);
    std::printf("  growth:                             %8ld kB\n", after10000 - after100);
    std::printf("  credits at the end:                 %8d\n", table.machine().state().credits);
    return 0;
}
