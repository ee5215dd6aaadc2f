// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the shipped program beside a bare Qt Widgets window with a menu bar
// and a label, at 640 x 480 and maximized as the table opens; run under an X
// server from the build folder:
//   xvfb-run -a -s "-screen 0 1024x768x24" bench/startup_bench [runs]
// Each run starts a fresh process with QUORVEL_STARTUP_REPORT set; the process says
// when its event loop runs and its first window has painted, with its CPU time and
// peak resident memory, and quits. The wall time runs from the start of the process
// to that line. The programs alternate, so a busy moment of the machine falls on
// all of them; the figures are medians and their ratios.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    double peakKb = 0;
};

bool startOnce(const QString& program, const QStringList& arguments, const QString& folder,
               Run& run) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVEL_STARTUP_REPORT"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(folder);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    QByteArray line;
    while (!line.contains('\n') && child.waitForReadyRead(30000)) {
        line += child.readAll();
    }
    run.wallMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    child.waitForFinished(30000);
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() != 3 || words[0] != "startup") {
        std::fprintf(stderr, "%s gave no start-up report\n", qPrintable(program));
        return false;
    }
    run.cpuMs = words[1].toDouble();
    run.peakKb = words[2].toDouble();
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    std::vector<double> wall, cpu, peak;
    void add(const Run& run) {
        wall.push_back(run.wallMs);
        cpu.push_back(run.cpuMs);
        peak.push_back(run.peakKb / 1024);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 9;
    const QDir build(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    const QString game = build.filePath(QStringLiteral("app/quorvel"));
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bare_window");
    // The game starts in its data folder, as the play command starts it.
    const QString data = build.filePath(QStringLiteral("data"));

    // The bare window twice: at 640 x 480, and maximized as the table opens, since
    // the pixels of a whole screen cost their own time and memory to fill.
    const QStringList small;
    const QStringList maximized{QStringLiteral("--maximized")};
    Series ours;
    Series yardstick;
    Series yardstickMaximized;
    Run run;
    // One start of each first, not counted: it brings the libraries into the page cache.
    if (!startOnce(game, {}, data, run) || !startOnce(bare, small, data, run)) {
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        if (!startOnce(game, {}, data, run)) {
            return 1;
        }
        ours.add(run);
        if (!startOnce(bare, small, data, run)) {
            return 1;
        }
        yardstick.add(run);
        if (!startOnce(bare, maximized, data, run)) {
            return 1;
        }
        yardstickMaximized.add(run);
    }
    std::printf("start-up to the first painted frame, median of %d alternated runs\n", runs);
    std::printf("%-34s %10s %10s %14s\n", "", "wall ms", "CPU ms", "peak RSS MiB");
    const auto print = [](const char* name, const Series& s) {
        std::printf("%-34s %10.1f %10.1f %14.1f\n", name, median(s.wall), median(s.cpu),
                    median(s.peak));
    };
    const auto ratio = [&ours](const char* name, const Series& s) {
        std::printf("%-34s %10.2f %10.2f %14.2f\n", name, median(ours.wall) / median(s.wall),
                    median(ours.cpu) / median(s.cpu), median(ours.peak) / median(s.peak));
    };
    print("quorvel (maximized table)", ours);
    print("bare Qt window, menu, 640 x 480", yardstick);
    print("bare Qt window, menu, maximized", yardstickMaximized);
    ratio("ratio to the 640 x 480 window", yardstick);
    ratio("ratio to the maximized window", yardstickMaximized);
    std::printf("quorvel wall ms, each run:");
    for (double ms : ours.wall) {
        std::printf(" %.0f", ms);
    }
    std::printf("\nbare wall ms, each run:   ");
    for (double ms : yardstick.wall) {
        std::printf(" %.0f", ms);
    }
    std::printf("\nbare maximized, each run: ");
    for (double ms : yardstickMaximized.wall) {
        std::printf(" %.0f", ms);
    }
    std::printf("\n");
    return 0;
}
