// Screenshots of the statistics and high-score windows after a few dozen games.
//   meters_shots <folder>     (under an X server or offscreen, from the game folder)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <cstdio>

#include "meters/highscorewindow.h"
#include "meters/meters.h"
#include "meters/statisticswindow.h"
#include "table/form1.h"

#include "benchsupport.h"

namespace {

using quorvel::bench::settle;

bool save(QWidget& window, const QString& path) {
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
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
    settle(600);
    bool ok = save(statistics, folder.filePath(QStringLiteral("statistics.png")));
    ok = save(highscores, folder.filePath(QStringLiteral("highscore.png"))) && ok;
    return ok ? 0 : 1;
}
