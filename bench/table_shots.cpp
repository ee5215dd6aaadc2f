// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Screenshots of the table window as the player sees it: run under an X server
// (xvfb-run -a -s "-screen 0 1920x1080x24"), from the game folder.
//   table_shots <folder> <tag>
// writes <folder>/start-<tag>.png, then presses coin 3 and writes dealt-<tag>.png;
// holds two cards (held-<tag>.png), plays on until a draw wins (won-<tag>.png), starts
// the gamble (gather-<tag>.png) and guesses once (gamble-<tag>.png). The cards are
// the same in every run.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <cstdint>
#include <cstdio>

#include "table/form1.h"
#include "table/tableview.h"

#include "benchsupport.h"

namespace {

using quorvel::bench::settle;

bool shoot(const QString& path) {
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    const bool saved = shot.save(path);
    std::printf("%s %s (%dx%d)\n", saved ? "wrote" : "could not write", qPrintable(path),
                shot.width(), shot.height());
    return saved;
}

// Lets the step under way play its motions to the end, then the window paint: a
// card clicked while the deal still falls would not be held.
void rest(quorvel::table::Form1& table) {
    while (table.machine().inMotion()) {
        settle(20);
    }
    settle(300);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: table_shots <folder> <tag>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString tag = QString::fromLocal8Bit(argv[2]);

    quorvel::table::Form1 table;
    // A fixed seed and clock deal the same cards in every build, so two builds' shots
    // can be compared pixel for pixel.
    table.random() = quorvel::engine::Random(
        20261214, [t = std::uint64_t{0}]() mutable { return t += 1'000'000; });
    table.setCover("101");
    table.showMaximized();
    settle(1000);
    bool ok = shoot(folder.filePath(QStringLiteral("start-%1.png").arg(tag)));

    auto* coin = table.findChild<QAbstractButton*>(QStringLiteral("coin3"));
    coin->click();
    rest(table);
    ok = shoot(folder.filePath(QStringLiteral("dealt-%1.png").arg(tag))) && ok;

    table.Bild1_MouseDown(Qt::LeftButton);
    table.Bild3_Click();
    rest(table);
    ok = shoot(folder.filePath(QStringLiteral("held-%1.png").arg(tag))) && ok;

    // Play on unpaced until a draw wins.
    table.setMotionPacing(false);
    table.GIVE_Click();
    for (int game = 0; game < 1000 && table.machine().phase() != quorvel::engine::Phase::Deciding;
         ++game) {
        table.coin1_Click();
        table.Bild1_MouseDown(Qt::LeftButton);
        table.GIVE_Click();
    }
    table.setMotionPacing(true);
    rest(table);
    ok = shoot(folder.filePath(QStringLiteral("won-%1.png").arg(tag))) && ok;
    table.Comm_Gamble_Click();
    rest(table);
    ok = shoot(folder.filePath(QStringLiteral("gather-%1.png").arg(tag))) && ok;
    table.red_Click();
    rest(table);
    ok = shoot(folder.filePath(QStringLiteral("gamble-%1.png").arg(tag))) && ok;
    return ok ? 0 : 1;
}
