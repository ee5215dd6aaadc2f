// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Timing of the table window; run under an X server from the build folder:
//   xvfb-run -a -s "-screen 0 1024x768x24" bench/table_bench
// Prints a deal (from the coin's click until DRAW takes input), a draw of five new
// cards and the gamble's gather at the speeds 1, 50 and 100, paced and unpaced, with
// the frames held on screen, and the fly-in of a minimal Qt window moving one widget
// the same way beside them. The program's start-up has its own benchmark,
// startup_bench.
#include <QApplication>
#include <QElapsedTimer>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/motion.h"
#include "table/form1.h"
#include "table/tableview.h"

#include "benchsupport.h"

namespace {

using quorvel::bench::settle;

using Clock = std::chrono::steady_clock;

// Passes every change on to the view and counts the moves of shown controls: the
// steps of a motion, each of which the view paints (and, paced, holds on screen).
class StepCounter : public quorvel::toolkit::Presenter {
public:
    explicit StepCounter(quorvel::toolkit::Presenter& view) : view_(view) {}

    void propertyChanged(const quorvel::toolkit::Control& control,
                         quorvel::toolkit::Property property) override {
        using quorvel::toolkit::Property;
        if ((property == Property::Top || property == Property::Left) && control.Visible()) {
            ++steps;
        }
        view_.propertyChanged(control, property);
    }

    int steps = 0;

private:
    quorvel::toolkit::Presenter& view_;
};

struct Motion {
    const char* name;
    // Brings the table to where the motion starts, unpaced.
    void (*prepare)(quorvel::table::Form1& table);
    void (*run)(quorvel::table::Form1& table);
};

void restCardsInTheirColumns(quorvel::table::Form1& table) {
    static constexpr int kLefts[] = {4200, 5640, 7080, 8520, 9960};
    for (int position = 0; position < 5; ++position) {
        table.model().card(position).setLeft(kLefts[position]);
    }
}

// Ends whatever game a motion left, taking a win, so the coins take the next.
void endTheGame(quorvel::table::Form1& table) {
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
     [](quorvel::table::Form1& table) {
         endTheGame(table);
         restCardsInTheirColumns(table);
     },
     [](quorvel::table::Form1& table) { table.coin1_Click(); }},
    // As the player sees it after the click: five cards out and in, and the banner
    // of a lost game where the hand pays nothing.
    {"draw of five cards",
     [](quorvel::table::Form1& table) {
         endTheGame(table);
         restCardsInTheirColumns(table);
         table.coin1_Click();
     },
     [](quorvel::table::Form1& table) { table.GIVE_Click(); }},
    // CHANCE's handler: the cards gather into a pile and the gamble card is shown.
    {"gamble gather",
     [](quorvel::table::Form1& table) {
         // Games are dealt until one is won: the gather needs a win to gamble.
         do {
             endTheGame(table);
             restCardsInTheirColumns(table);
             table.coin5_Click();
             table.GIVE_Click();
         } while (table.machine().phase() != quorvel::engine::Phase::Deciding);
     },
     [](quorvel::table::Form1& table) { table.Comm_Gamble_Click(); }},
};

struct Timed {
    double ms = 0;
    int steps = 0;
    long frames = 0;  // held on screen
};

Timed timeMotion(quorvel::table::Form1& table, const Motion& motion, int speed, bool paced) {
    table.setGameSpeed(speed);
    table.setMotionPacing(false);
    motion.prepare(table);
    settle(100);
    table.setMotionPacing(paced);

    StepCounter counter(table.view());
    table.model().setPresenter(&counter);
    const long framesBefore = table.view().heldFrames();
    const auto begun = Clock::now();
    motion.run(table);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    table.model().setPresenter(&table.view());
    return {ms, counter.steps, table.view().heldFrames() - framesBefore};
}

// The same steps on a window with nothing but one card-sized widget: Qt's own cost.
double minimalFlyInMs(int speed) {
    QWidget window;
    window.setAutoFillBackground(true);
    QWidget card(&window);
    card.setAutoFillBackground(true);
    card.setPalette(QPalette(Qt::white));
    // Placed by hand: without a window manager nobody maximises it.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    settle(300);
    const int steps =
        quorvel::engine::motion::stepCount(quorvel::engine::motion::kFlyDistance, speed);
    const auto begun = Clock::now();
    for (int position = 0; position < 5; ++position) {
        for (int i = 0; i <= steps; ++i) {
            const QRect before = card.geometry();
            card.setGeometry(280 + 96 * position, i * speed / 15, 73, 97);
            window.repaint(QRegion(before) + QRegion(card.geometry()));
        }
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
}

int runParent(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    std::printf("screen %dx%d, platform %s\n\n", screen.width(), screen.height(),
                qPrintable(QGuiApplication::platformName()));

    quorvel::table::Form1 table;
    table.setCover("101");
    table.showMaximized();
    settle(800);
    std::printf("table scale %.3f\n", table.view().scale().factor());
    std::printf("%-22s %6s %8s %8s %12s %14s %14s\n", "motion", "speed", "steps", "frames",
                "paced ms", "unpaced ms", "per step us");
    for (const Motion& motion : kMotions) {
        for (int speed : {1, 50, 100}) {
            const Timed paced = timeMotion(table, motion, speed, true);
            const Timed unpaced = timeMotion(table, motion, speed, false);
            std::printf("%-22s %6d %8d %8ld %12.1f %14.1f %14.1f\n", motion.name, speed,
                        unpaced.steps, paced.frames, paced.ms, unpaced.ms,
                        unpaced.steps > 0 ? unpaced.ms * 1000.0 / unpaced.steps : 0.0);
        }
    }
    std::printf("\n%-22s %6s %8s %8s %12s %14s %14s\n", "reference", "speed", "steps", "", "",
                "unpaced ms", "per step us");
    for (int speed : {1, 50, 100}) {
        const int steps =
            5 *
            (quorvel::engine::motion::stepCount(quorvel::engine::motion::kFlyDistance, speed) + 1);
        const double minimal = minimalFlyInMs(speed);
        std::printf("%-22s %6d %8d %8s %12s %14.1f %14.1f\n", "minimal Qt, fly-in", speed, steps,
                    "", "", minimal, minimal * 1000.0 / steps);
    }
    table.close();
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    return runParent(argc, argv);
}
