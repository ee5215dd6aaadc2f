// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time and memory of the game with its help never opened, beside a bare
// Qt window and beside the same game linked with the web engine; the first help, from
// the request to its page on the screen, beside a bare QWebEngineView, with the
// memory the engine readied while idle costs; a deal while the engine is readied.
// Each run is a fresh process; figures are medians of alternated runs. Run on the
// display the game would use, e.g. under xvfb-run:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/shell_bench [runs]

#include <unistd.h>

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

struct Case {
    const char* label;
    QString program;
    QString mode;
};

// Each case's figures over the runs; the cases take turns, so that a machine busier in
// one stretch weighs on all of them alike.
std::vector<std::vector<Sample>> alternated(const std::vector<Case>& cases, int runs) {
    std::vector<std::vector<Sample>> samples(cases.size());
    for (const Case& c : cases) {
        Sample warm;  // one start first to warm the file cache; it is not counted
        run(c.program, c.mode, warm);
    }
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < cases.size(); ++k) {
            Sample sample;
            if (run(cases[k].program, cases[k].mode, sample)) {
                samples[k].push_back(sample);
            } else {
                std::printf("%s: a run failed\n", cases[k].label);
            }
        }
    }
    return samples;
}

double medianOf(const std::vector<Sample>& samples, const char* figure, double scale = 1) {
    std::vector<double> values;
    for (const Sample& sample : samples) {
        if (figure == nullptr) {
            values.push_back(sample.startMs);
        } else if (sample.figures.contains(QLatin1String(figure))) {
            values.push_back(sample.figures.value(QLatin1String(figure)) * scale);
        }
    }
    return values.empty() ? -1 : median(values);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const QString folder = QCoreApplication::applicationDirPath();
    // The engine keeps its sandbox from root; the game turns it off itself, the bare
    // view is told so.
    if (::geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    constexpr double kMiB = 1.0 / 1024;

    const std::vector<Case> starts{
        {"bare Qt window", folder + "/shell_probe", "minimal"},
        {"game (as shipped)", folder + "/shell_probe", "game"},
        {"game, GL shared at start", folder + "/shell_probe", "game-shared"},
        {"game, web engine linked", folder + "/shell_probe_linked", "game-shared"},
    };
    std::printf("Start, until the table and the start screen are on the screen (median of %d)\n",
                runs);
    std::printf("%-30s %10s %10s\n", "case", "start ms", "rss MiB");
    const auto started = alternated(starts, runs);
    for (std::size_t k = 0; k < starts.size(); ++k) {
        std::printf("%-30s %10.1f %10.1f\n", starts[k].label, medianOf(started[k], nullptr),
                    medianOf(started[k], "rss_kib", kMiB));
    }

    const std::vector<Case> helps{
        {"game, engine readied idle", folder + "/shell_probe", "help"},
        {"bare QWebEngineView", folder + "/shell_probe_linked", "bare-view"},
        {"game, help before readying", folder + "/shell_probe", "help-unprepared"},
    };
    std::printf(
        "\nThe first help, from the request to its page on the screen, after %d s idle "
        "(median of %d alternated runs; private: RssAnon + RssShmem of the program and its "
        "helpers)\n",
        4, runs);
    std::printf("%-30s %9s %9s %9s %13s %13s %13s\n", "case", "page ms", "call ms", "held ms",
                "idle MiB", "readied MiB", "page MiB");
    const auto helped = alternated(helps, runs);
    for (std::size_t k = 0; k < helps.size(); ++k) {
        std::printf("%-30s %9.1f %9.1f %9.1f %13.1f %13.1f %13.1f\n", helps[k].label,
                    medianOf(helped[k], "help_page_ms"), medianOf(helped[k], "help_call_ms"),
                    medianOf(helped[k], "help_longest_hold_ms"),
                    medianOf(helped[k], "idle_private_kib", kMiB),
                    medianOf(helped[k], "prepared_private_kib", kMiB),
                    medianOf(helped[k], "help_private_kib", kMiB));
    }
    std::printf(
        "(call: the help action itself; held: the longest the GUI thread went without turning "
        "its event loop until the page showed)\n");
    // Measured against the same game left as long without readying: the game builds
    // its strategy tables in the first seconds too.
    const double readied = medianOf(helped[0], "prepared_private_kib", kMiB);
    const double notReadied = medianOf(helped[2], "prepared_private_kib", kMiB);
    std::printf(
        "the engine readied while idle costs %.1f MiB private (%.1f against %.1f after the same "
        "idle time); its first page takes %.2f times the bare view's\n",
        readied - notReadied, readied, notReadied,
        medianOf(helped[0], "help_page_ms") / medianOf(helped[1], "help_page_ms"));

    const std::vector<Case> deals{
        {"deal", folder + "/shell_probe", "deal"},
        {"deal, engine readied at once", folder + "/shell_probe", "deal-prepare"},
    };
    std::printf(
        "\nA deal at normal speed, from the coin's click until DRAW takes input (median of %d)\n",
        runs);
    std::printf("%-30s %9s %9s\n", "case", "deal ms", "held ms");
    const auto dealt = alternated(deals, runs);
    for (std::size_t k = 0; k < deals.size(); ++k) {
        std::printf("%-30s %9.1f %9.1f\n", deals[k].label, medianOf(dealt[k], "deal_ms"),
                    medianOf(dealt[k], "deal_longest_hold_ms"));
    }
    return 0;
}
