// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How soon the advice before the draw follows the deal's end, once the analyser's
// tables are ready. Run from the build folder, under an X server for the figures on
// the screen:
//   xvfb-run -a -s "-screen 0 1024x768x24" bench/advice_bench [deals]
// Prints
//  - how long the analyser's tables take to build (until then no deal is advised);
//  - the game's own figure: from the write that turns DRAW on at the deal's end to
//    the write of the advice on Signatur, over many deals at every bet;
//  - the screen's figure: the table window with its motions played by its clock, as
//    the program plays them, from DRAW coming alive to the first paint of Signatur
//    with the advice.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "engine/advice.h"
#include "engine/analyzercache.h"
#include "engine/machine.h"
#include "table/form1.h"

namespace {

using Clock = std::chrono::steady_clock;
using quorvel::engine::AnalyzerAdvice;
using quorvel::engine::AnalyzerCache;
using quorvel::engine::Phase;

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void printFigures(const char* what, std::vector<double> ms) {
    if (ms.empty()) {
        std::printf("%-44s no samples\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&ms](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    std::printf("%-44s n=%-5zu median %.4f ms  p99 %.4f ms  max %.4f ms\n", what, ms.size(),
                at(0.5), at(0.99), ms.back());
}

// The game alone: its controls timed as they are written.
class Silent : public quorvel::toolkit::MediaPlayer {
public:
    void setFileName(std::string_view) override {}
    bool play() override { return true; }
};
class Pictures : public quorvel::toolkit::PictureLoader {
public:
    quorvel::toolkit::PictureRef resource(std::string_view name) override {
        return quorvel::toolkit::PictureRef::resource(std::string(name));
    }
    quorvel::toolkit::PictureRef file(const std::string&) override { return {}; }
};
class Stopwatch : public quorvel::toolkit::Presenter {
public:
    explicit Stopwatch(quorvel::toolkit::Form1Model& form) : form_(form) {}
    void propertyChanged(const quorvel::toolkit::Control& control,
                         quorvel::toolkit::Property property) override {
        if (&control == &form_.GIVE && property == quorvel::toolkit::Property::Enabled &&
            form_.GIVE.Enabled()) {
            dealEnded = Clock::now();
        } else if (&control == &form_.Signatur && property == quorvel::toolkit::Property::Caption &&
                   form_.Signatur.Caption().rfind("Best: ", 0) == 0) {
            advised = Clock::now();
        }
    }
    Clock::time_point dealEnded;
    Clock::time_point advised;

private:
    quorvel::toolkit::Form1Model& form_;
};

std::vector<double> gameFigures(const AnalyzerCache& cache, int deals) {
    quorvel::toolkit::Form1Model form;
    Silent player;
    Pictures pictures;
    quorvel::engine::Random random;
    quorvel::engine::Machine machine(form, player, pictures, random);
    Stopwatch stopwatch(form);
    form.setPresenter(&stopwatch);
    machine.setAdvice(std::make_shared<AnalyzerAdvice>(cache));
    quorvel::engine::Settings settings = machine.settings();
    settings.advice = true;
    settings.speed = quorvel::engine::Settings::kFast;
    machine.setSettings(settings);
    std::vector<double> ms;
    for (int deal = 0; deal < deals; ++deal) {
        stopwatch.advised = {};
        machine.placeBet(1 + deal % 5);
        if (stopwatch.advised != Clock::time_point{}) {
            ms.push_back(milliseconds(stopwatch.advised - stopwatch.dealEnded));
        }
        while (machine.phase() == Phase::Holding) {
            machine.draw();
        }
        if (machine.phase() == Phase::Deciding) {
            machine.takeWin();
        }
    }
    return ms;
}

// The table on the screen: DRAW comes alive, then Signatur paints the advice.
class ScreenWatch : public QObject {
public:
    ScreenWatch(QWidget* give, QWidget* signatur) : give_(give), signatur_(signatur) {
        give_->installEventFilter(this);
        signatur_->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == give_ && event->type() == QEvent::EnabledChange && give_->isEnabled()) {
            dealEnded.start();
            painted = -1;
        } else if (watched == signatur_ && event->type() == QEvent::Paint && painted < 0 &&
                   dealEnded.isValid()) {
            painted = static_cast<double>(dealEnded.nsecsElapsed()) / 1e6;
        }
        return false;
    }
    QElapsedTimer dealEnded;
    double painted = -1;

private:
    QWidget* give_;
    QWidget* signatur_;
};

std::vector<double> screenFigures(const AnalyzerCache& cache, int deals) {
    quorvel::table::Form1 table;
    table.setMotionPacing(true);
    table.machine().setAdvice(std::make_shared<AnalyzerAdvice>(cache));
    quorvel::engine::Settings settings = table.settings();
    settings.advice = true;
    settings.speed = quorvel::engine::Settings::kFast;
    table.setSettings(settings);
    table.show();
    auto* give = table.findChild<QWidget*>(QStringLiteral("GIVE"));
    auto* signatur = table.findChild<QWidget*>(QStringLiteral("Signatur"));
    if (give == nullptr || signatur == nullptr) {
        std::printf("the table has no GIVE or Signatur widget\n");
        return {};
    }
    ScreenWatch watch(give, signatur);
    auto rest = [&table] {
        QElapsedTimer waited;
        waited.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        } while ((table.machine().inMotion() || waited.elapsed() < 30) && waited.elapsed() < 10000);
    };
    rest();
    std::vector<double> ms;
    for (int deal = 0; deal < deals; ++deal) {
        table.coin5_Click();
        rest();
        if (watch.painted >= 0 && table.model().Signatur.Caption().rfind("Best: ", 0) == 0) {
            ms.push_back(watch.painted);
        }
        while (table.machine().phase() == Phase::Holding) {
            table.GIVE_Click();
            rest();
        }
        if (table.machine().phase() == Phase::Deciding) {
            table.Comm_Take_Click();
            rest();
        }
    }
    return ms;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int deals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    const AnalyzerCache cache;
    const auto asked = Clock::now();
    cache.prepare();
    while (cache.readyAnalyzer() == nullptr) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::printf("%-44s %.1f ms\n", "analyser tables ready after",
                milliseconds(Clock::now() - asked));

    printFigures("deal's end -> advice written (game)", gameFigures(cache, deals));
    printFigures("DRAW alive -> advice painted (screen)",
                 screenFigures(cache, std::min(deals, 60)));
    return 0;
}
