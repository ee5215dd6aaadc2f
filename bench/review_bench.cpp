// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review of mistakes with a full list of 500 kept holds: how long the window takes
// to open (made, filled, laid out and painted once) and a chosen row to be worked out
// (its 32 holds and chart lines, painted). The analyser's tables are built first, as a
// player who has played a while has them. The opening counts from the window's making
// until the window system shows it and it has painted.
//   review_bench [OPENINGS] [ROWS]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/strategyanalyzer.h"
#include "meters/meters.h"
#include "review/handanalysis.h"
#include "review/reviewwindow.h"
#include "saved/mistakes.h"
#include "saved/recordfile.h"

namespace {

using namespace quorvel;

double median(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// 500 costly holds of made-up deals, each worth what the analyser says.
saved::MistakeList fullList(const engine::StrategyAnalyzer& analyzer) {
    std::mt19937 random(20261215);
    saved::MistakeList list;
    auto when = std::chrono::system_clock::time_point(std::chrono::seconds(1'780'000'000));
    while (list.entries.size() < saved::MistakeList::kLength) {
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i) {
            deck[static_cast<std::size_t>(i)] = i + 1;
        }
        std::shuffle(deck.begin(), deck.end(), random);
        engine::Mistake m;
        std::copy_n(deck.begin(), 5, m.dealt.begin());
        m.bet = static_cast<int>(random() % 5) + 1;
        const auto values = analyzer.holdValues(m.dealt, m.bet);
        m.bestMask = engine::StrategyAnalyzer::bestHold(values);
        m.heldMask = static_cast<unsigned>(random() % 32);
        m.bestValue = values[m.bestMask].expected();
        m.heldValue = values[m.heldMask].expected();
        if (m.heldValue >= m.bestValue) {
            continue;
        }
        m.warned = random() % 4 == 0;
        when += std::chrono::seconds(30);
        m.when = when;
        list.entries.push_back(
            {m, list.entries.size() % 2 ? QStringLiteral("this") : QStringLiteral("earlier")});
    }
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    // On the desktop it is given (scripts/bench.sh gives a virtual X server); offscreen
    // without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int openings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const int rows = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;

    meters::Meters meters;
    const engine::StrategyAnalyzer& analyzer = meters.analysis().analyzer();
    QTemporaryDir folder;
    QString problem;
    if (!folder.isValid() ||
        !saved::writeRecordFile(folder.filePath(saved::MistakeFormat::kFileName),
                                saved::MistakeFormat::write(fullList(analyzer)), &problem)) {
        std::fprintf(stderr, "review_bench: cannot write the list: %s\n", qPrintable(problem));
        return 1;
    }
    meters.keepRecordsIn(folder.path());
    const review::ChartSource chart(review::strategyChartPath(QStringLiteral(QUORVEL_DATA_DIR)));
    if (chart.chart() == nullptr) {
        std::fprintf(stderr, "review_bench: %s\n", qPrintable(chart.problem()));
        return 1;
    }

    std::vector<double> opened;
    std::vector<double> worked;
    for (int i = 0; i < openings; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto* window = new review::ReviewWindow(meters, chart);
        window->show();
        // Until the window system shows it, then painted whole.
        while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        window->repaint();
        opened.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (window->list()->rowCount() != static_cast<int>(saved::MistakeList::kLength)) {
            std::fprintf(stderr, "review_bench: %d rows listed\n", window->list()->rowCount());
            return 1;
        }
        if (i + 1 == openings) {
            for (int r = 0; r < rows; ++r) {
                timer.restart();
                window->list()->selectRow((r * 37) % window->list()->rowCount());
                window->repaint();
                worked.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
                if (window->analysis()->holds()->rowCount() != 32) {
                    std::fprintf(stderr, "review_bench: the row was not worked out\n");
                    return 1;
                }
            }
        }
        delete window;
        QApplication::processEvents();
    }
    std::printf(
        "review of mistakes, %zu kept: the window opens in %.1f ms (median of %d, "
        "slowest %.1f ms)\n",
        saved::MistakeList::kLength, median(opened), openings,
        *std::max_element(opened.begin(), opened.end()));
    std::printf(
        "a chosen row's 32 holds and chart lines: %.2f ms (median of %d, slowest "
        "%.2f ms)\n",
        median(worked), rows, *std::max_element(worked.begin(), worked.end()));
    return 0;
}
