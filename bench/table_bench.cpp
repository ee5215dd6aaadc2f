// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Timing of the table window's motions on the screen it runs on; run from the build
// folder under an X server or a Wayland compositor:
//   xvfb-run -a -s "-screen 0 1024x768x24" bench/table_bench
//   QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=... bench/table_bench
// For a deal (from the coin's click until the table takes input again), a draw of
// five new cards and the gamble's gather, at the speeds 1, 50 and 100: how long it
// took, the frames held (a millisecond each: what it should take), and the frames
// painted. Then the CPU the process spent per game over 100 games at normal speed,
// clicked and waited for as a player would (--games N for another number, 0 for
// none). The source also builds against a table
// whose handlers return only when their motions have been shown, so that the two
// can be compared in one run. The program's start-up has its own benchmark,
// startup_bench.
#include <sys/resource.h>

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "engine/random.h"
#include "table/form1.h"
#include "table/tableview.h"

#include "benchsupport.h"

namespace {

using quorvel::bench::settle;
using quorvel::table::Form1;

// Whether the game's last step still plays its motions. A table without a motion
// clock has shown them all before its handler returned.
template <typename Machine>
bool moving(const Machine& machine) {
    if constexpr (requires { machine.inMotion(); }) {
        return machine.inMotion();
    } else {
        return false;
    }
}

// Runs the event loop until the game's step has ended.
void waitForRest(Form1& table) {
    while (moving(table.machine())) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Counts the frames the table window paints: each update request is one pass of the
// window's painting, however many widgets it covers.
class FrameCounter : public QObject {
public:
    explicit FrameCounter(QWidget* window) { window->installEventFilter(this); }
    long frames = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) {
            ++frames;
        }
        return false;
    }
};

struct Motion {
    const char* name;
    // Brings the table to where the motion starts, unpaced.
    std::function<void(Form1&)> prepare;
    std::function<void(Form1&)> run;
};

void restCardsInTheirColumns(Form1& table) {
    static constexpr int kLefts[] = {4200, 5640, 7080, 8520, 9960};
    for (int position = 0; position < 5; ++position) {
        table.model().card(position).setLeft(kLefts[position]);
    }
}

// Ends whatever game a motion left, taking a win, so the coins take the next.
void endTheGame(Form1& table) {
    if (table.machine().phase() == quorvel::engine::Phase::Holding) {
        table.GIVE_Click();
    }
    if (table.machine().phase() != quorvel::engine::Phase::Idle) {
        table.Comm_Take_Click();
    }
}

// Each as the player meets it, from the click until the buttons take input again.
const Motion kMotions[] = {
    // The coin's whole handler: the backs fly in and turn, and DRAW is enabled.
    {"deal",
     [](Form1& table) {
         endTheGame(table);
         restCardsInTheirColumns(table);
     },
     [](Form1& table) { table.coin1_Click(); }},
    // Five cards out and in, and the banner of a lost game where the hand pays nothing.
    {"draw of five cards",
     [](Form1& table) {
         endTheGame(table);
         restCardsInTheirColumns(table);
         table.coin1_Click();
     },
     [](Form1& table) { table.GIVE_Click(); }},
    // CHANCE's handler: the cards gather into a pile and the gamble card is shown.
    {"gamble gather",
     [](Form1& table) {
         // Games are dealt until one is won: the gather needs a win to gamble.
         do {
             endTheGame(table);
             restCardsInTheirColumns(table);
             table.coin5_Click();
             table.GIVE_Click();
         } while (table.machine().phase() != quorvel::engine::Phase::Deciding);
     },
     [](Form1& table) { table.Comm_Gamble_Click(); }},
};

struct Timed {
    double ms = 0;
    long held = 0;
    long painted = 0;
};

Timed timeMotion(Form1& table, const Motion& motion, int speed) {
    table.setGameSpeed(speed);
    table.setMotionPacing(false);
    motion.prepare(table);
    settle(100);
    table.setMotionPacing(true);

    FrameCounter counter(&table);
    const long heldBefore = table.view().heldFrames();
    QElapsedTimer clock;
    clock.start();
    motion.run(table);
    waitForRest(table);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return {ms, table.view().heldFrames() - heldBefore, counter.frames};
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A game as a player plays it at normal speed: bet, draw with nothing held, take a
// win; each click waits for the motions it starts.
double cpuPerGame(Form1& table, int games) {
    table.setMotionPacing(false);
    endTheGame(table);
    restCardsInTheirColumns(table);
    table.setGameSpeed(50);
    table.setMotionPacing(true);
    settle(200);
    const double before = processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    for (int game = 0; game < games; ++game) {
        table.coin1_Click();
        waitForRest(table);
        table.GIVE_Click();
        waitForRest(table);
        if (table.machine().phase() == quorvel::engine::Phase::Deciding) {
            table.Comm_Take_Click();
            waitForRest(table);
        }
    }
    const double cpu = processCpuSeconds() - before;
    std::printf("%d games at normal speed: %.1f s on the clock, CPU %.3f s a game\n", games,
                static_cast<double>(clock.elapsed()) / 1000.0, cpu / games);
    return cpu / games;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    std::printf("screen %dx%d at %.0f Hz, platform %s\n\n", screen->size().width(),
                screen->size().height(), screen->refreshRate(),
                qPrintable(QGuiApplication::platformName()));

    Form1 table;
    // The same cards in every run.
    table.random() = quorvel::engine::Random(
        20261214, [t = std::uint64_t{0}]() mutable { return t += 1'000'000; });
    table.setCover("101");
    table.setSoundOn(false);
    table.showMaximized();
    settle(800);
    std::printf("table scale %.3f\n", table.view().scale().factor());
    std::printf("%-20s %6s %8s %10s %10s %8s\n", "motion", "speed", "held", "held ms", "took ms",
                "painted");
    for (const Motion& motion : kMotions) {
        for (int speed : {1, 50, 100}) {
            const Timed timed = timeMotion(table, motion, speed);
            std::printf("%-20s %6d %8ld %10.1f %10.1f %8ld\n", motion.name, speed, timed.held,
                        static_cast<double>(timed.held), timed.ms, timed.painted);
        }
    }
    std::printf("\n");
    int games = 100;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--games") {
            games = QByteArray(argv[i + 1]).toInt();
        }
    }
    if (games > 0) {
        cpuPerGame(table, games);
    }
    table.close();
    return 0;
}
