// Start-up of the shipped program beside a bare Qt Widgets window; run under an X
// server from the build folder:
//   xvfb-run -a -s "-screen 0 1024x768x24" bench/startup_bench [runs]
// Each run starts a fresh process with QUORVEL_STARTUP_REPORT set; the process says
// when its event loop runs and its first window has painted, with its CPU time and
// peak resident memory, and quits. The wall time runs from the start of the process
// to that line. The two programs alternate, so a busy moment of the machine falls on
// both; the figures are medians and their ratios.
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

bool startOnce(const QString& program, const QString& folder, Run& run) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVEL_STARTUP_REPORT"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(folder);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, {});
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

    Series ours;
    Series yardstick;
    Run run;
    // One start of each first, not counted: it brings the libraries into the page cache.
    if (!startOnce(game, data, run) || !startOnce(bare, data, run)) {
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        if (!startOnce(game, data, run)) {
            return 1;
        }
        ours.add(run);
        if (!startOnce(bare, data, run)) {
            return 1;
        }
        yardstick.add(run);
    }
    std::printf("start-up to the first painted frame, median of %d alternated runs\n", runs);
    std::printf("%-28s %12s %12s %14s\n", "", "wall ms", "CPU ms", "peak RSS MiB");
    const auto print = [](const char* name, const Series& s) {
        std::printf("%-28s %12.1f %12.1f %14.1f\n", name, median(s.wall), median(s.cpu),
                    median(s.peak));
    };
    print("quorvel", ours);
    print("bare Qt window with a menu", yardstick);
    std::printf("%-28s %12.2f %12.2f %14.2f\n", "ratio", median(ours.wall) / median(yardstick.wall),
                median(ours.cpu) / median(yardstick.cpu),
                median(ours.peak) / median(yardstick.peak));
    std::printf("quorvel wall ms, each run:");
    for (double ms : ours.wall) {
        std::printf(" %.0f", ms);
    }
    std::printf("\nbare wall ms, each run:   ");
    for (double ms : yardstick.wall) {
        std::printf(" %.0f", ms);
    }
    std::printf("\n");
    return 0;
}
