// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Screenshots of the statistics and high-score windows after a few dozen games, and
// of the whole screen with each in front, frame and all where a window manager runs.
//   meters_shots <folder>     (under an X server or offscreen, from the game folder)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

#include "meters/highscorewindow.h"
#include "meters/meters.h"
#include "meters/statisticswindow.h"
#include "table/form1.h"

#include "benchsupport.h"

namespace {

using quorvel::bench::settle;

bool save(const QPixmap& picture, const QString& path) {
    const bool saved = picture.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// The window alone, then the screen with the window in front: whether it fits there
// with the frame the window manager gave it.
bool shoot(QWidget& window, const QDir& folder, const QString& name) {
    window.raise();
    window.activateWindow();
    settle(600);
    const QRect outside = window.frameGeometry();
    const QRect screen = window.screen()->geometry();
    std::printf("%s: inside %d x %d, with its frame %d x %d at %d,%d on a screen of %d x %d%s\n",
                qPrintable(name), window.width(), window.height(), outside.width(),
                outside.height(), outside.x(), outside.y(), screen.width(), screen.height(),
                screen.contains(outside) ? "" : ": DOES NOT FIT");
    bool ok = save(window.grab(), folder.filePath(name + QStringLiteral(".png")));
    ok = save(window.screen()->grabWindow(0),
              folder.filePath(QStringLiteral("screen-") + name + QStringLiteral(".png"))) &&
         ok;
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: meters_shots <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    quorvel::table::Form1 table;
    quorvel::meters::Meters meters;
    meters.watch(table.machine());
    table.setCover("101");
    table.setSoundOn(false);
    table.setMotionPacing(false);

    // A few dozen games: bets that vary, holds of the first two cards, wins taken or
    // gambled once.
    for (int game = 0; game < 48; ++game) {
        switch (game % 3) {
            case 0:
                table.coin5_Click();
                break;
            case 1:
                table.coin1_Click();
                break;
            default:
                table.coin3_Click();
                break;
        }
        table.Bild1_MouseDown(Qt::LeftButton);
        table.Bild2_MouseDown(Qt::LeftButton);
        table.GIVE_Click();
        if (table.machine().phase() == quorvel::engine::Phase::Deciding) {
            if (game % 2 == 0) {
                table.Comm_Gamble_Click();
                table.red_Click();
            }
            if (table.machine().phase() != quorvel::engine::Phase::Idle) {
                table.Comm_Take_Click();
            }
        }
    }

    quorvel::meters::StatisticsWindow statistics(meters);
    quorvel::meters::HighscoreWindow highscores(meters);
    statistics.show();
    highscores.show();
    meters.analysis().perfectPlay(5);
    bool ok = shoot(statistics, folder, QStringLiteral("statistics"));
    ok = shoot(highscores, folder, QStringLiteral("highscore")) && ok;
    return ok ? 0 : 1;
}
