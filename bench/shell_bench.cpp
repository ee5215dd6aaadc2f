// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time and memory of the game with its help never opened, beside a bare
// Qt window and beside the same game linked with the web engine, and the time the
// help takes to open the first time. Each start is a fresh process; figures are
// medians. Run on the display the game would use, e.g. under xvfb-run:
//   xvfb-run -a build/bench/shell_bench [runs]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Sample {
    double startMs = 0;
    QMap<QString, double> figures;
};

bool run(const QString& program, const QString& mode, Sample& sample) {
    QProcess probe;
    probe.setWorkingDirectory(QStringLiteral(QUORVEL_DATA_DIR));
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    probe.start(program, {mode});
    // The first figure comes once the windows are on the screen.
    if (!probe.waitForReadyRead(60000)) {
        return false;
    }
    sample.startMs = clock.nsecsElapsed() / 1e6;
    if (!probe.waitForFinished(120000) || probe.exitCode() != 0) {
        return false;
    }
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2) {
            sample.figures[QString::fromLatin1(parts[0])] = parts[1].toDouble();
        }
    }
    return true;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const QString folder = QCoreApplication::applicationDirPath();
    struct Case {
        const char* label;
        QString program;
        QString mode;
    };
    const std::vector<Case> cases{
        {"bare Qt window", folder + "/shell_probe", "minimal"},
        {"game (as shipped)", folder + "/shell_probe", "game"},
        {"game, GL shared at start", folder + "/shell_probe", "game-shared"},
        {"game, web engine linked", folder + "/shell_probe_linked", "game-shared"},
        {"game, then help opened", folder + "/shell_probe", "help"},
    };

    std::printf("%-30s %12s %12s %16s %16s %14s\n", "case", "start ms", "rss MiB", "help window ms",
                "help page ms", "help rss MiB");
    for (const Case& c : cases) {
        std::vector<double> start, rss, window, page, helpRss;
        // One start first to warm the file cache; it is not counted.
        Sample warm;
        run(c.program, c.mode, warm);
        for (int i = 0; i < runs; ++i) {
            Sample sample;
            if (!run(c.program, c.mode, sample)) {
                std::printf("%-30s failed to run\n", c.label);
                break;
            }
            start.push_back(sample.startMs);
            rss.push_back(sample.figures.value("rss_kib") / 1024.0);
            window.push_back(sample.figures.value("help_window_ms"));
            page.push_back(sample.figures.value("help_page_ms"));
            helpRss.push_back(sample.figures.value("help_rss_kib") / 1024.0);
        }
        std::printf("%-30s %12.1f %12.1f %16.1f %16.1f %14.1f\n", c.label, median(start),
                    median(rss), median(window), median(page), median(helpRss));
    }
    return 0;
}
