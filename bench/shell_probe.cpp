// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One start of the game, measured from the inside: started by shell_bench, it prints
// figures as "name value" lines.
//   shell_probe minimal|game|game-shared   memory once the windows are on the screen
//   shell_probe help|help-unprepared      the first help: the engine readied while idle
//                                         (or not), then the page on the screen
//   shell_probe deal|deal-prepare         a deal at normal speed, the engine readied
//                                         in the same moment (or not)
//   shell_probe_linked bare-view          a bare QWebEngineView in an idle program
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "shell/browserplugin.h"
#include "shell/frmbrowser.h"
#include "shell/windows.h"
#include "table/form1.h"

#ifdef QUORVEL_LINK_WEBENGINE
#include <QWebEngineProfile>
#include <QWebEngineView>
#endif

namespace {

// How long a program is left idle before the help is asked for: the game readies its
// engine a second after its first frame.
constexpr int kIdleMs = 4000;

long statusField(const QString& path, const char* field) {
    QFile status(path);
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(static_cast<qsizetype>(qstrlen(field)))
                .trimmed()
                .split(' ')
                .first()
                .toLong();
        }
    }
    return 0;
}

long residentKib() {
    return statusField(QStringLiteral("/proc/self/status"), "VmRSS:");
}

long privateKibOf(const QString& pid) {
    const QString path = QStringLiteral("/proc/%1/status").arg(pid);
    return statusField(path, "RssAnon:") + statusField(path, "RssShmem:");
}

// Private memory (anonymous and shared-memory pages resident) of this process and of
// every process it started, such as the web engine's helpers.
long privateKib() {
    const QString self = QString::number(::getpid());
    long total = privateKibOf(self);
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        entry.toInt(&number);
        if (!number || entry == self) {
            continue;
        }
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // pid (name) state ppid ...: the name may hold spaces, the parent follows ')'.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (after.size() > 1 && after.at(1) == self.toLatin1()) {
            total += privateKibOf(entry);
        }
    }
    return total;
}

void report(const char* what, double value) {
    std::printf("%s %.3f\n", what, value);
    std::fflush(stdout);
}

// The help's first page as the player sees it: the felt-green band and the cream page
// of the help's style, read back from the screen itself.
bool helpPageShown(const QWidget* area) {
    if (!area->isVisible() || area->width() < 50 || area->height() < 50) {
        return false;
    }
    const QPoint corner = area->mapToGlobal(QPoint(0, 0));
    const QImage shot = area->screen()
                            ->grabWindow(0, corner.x(), corner.y(), area->width(), area->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    long felt = 0;
    long paper = 0;
    for (int y = 0; y < shot.height(); y += 2) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); x += 2) {
            const int r = qRed(line[x]);
            const int g = qGreen(line[x]);
            const int b = qBlue(line[x]);
            felt += r < 40 && g > 45 && g < 110 && b < 70;
            paper += r > 240 && g > 238 && b > 228;
        }
    }
    const long all = static_cast<long>(shot.width() / 2) * (shot.height() / 2);
    return felt * 20 > all && paper * 5 > all;
}

// The longest the GUI thread went without turning its event loop, from now on.
class HoldWatch : public QObject {
public:
    HoldWatch() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            longest_ = std::max(longest_, clock_.nsecsElapsed() / 1e6);
            clock_.start();
        });
        clock_.start();
        timer_.start();
    }
    double longestMs() const { return longest_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    double longest_ = 0;
};

// Runs the event loop until the condition holds, looking every few milliseconds.
// QTest::qWaitFor sleeps between its looks, which starves an engine whose work comes
// to the GUI thread in many small events.
bool loopUntil(const std::function<bool()>& condition, int timeoutMs) {
    QEventLoop loop;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition()) {
            loop.exit(0);
        }
    });
    QTimer::singleShot(timeoutMs, &loop, [&] { loop.exit(1); });
    look.start(10);
    return loop.exec() == 0;
}

// From the moment the help is asked for until its page is on the screen.
int measureHelp(const std::function<QWidget*()>& ask) {
    QElapsedTimer clock;
    HoldWatch holds;
    clock.start();
    QWidget* area = ask();
    report("help_call_ms", clock.nsecsElapsed() / 1e6);
    if (area == nullptr || !loopUntil([&] { return helpPageShown(area); }, 60000)) {
        return 1;
    }
    report("help_page_ms", clock.nsecsElapsed() / 1e6);
    report("help_longest_hold_ms", holds.longestMs());
    report("help_private_kib", privateKib());
    return 0;
}

int game(const QByteArray& mode) {
    quorvel::shell::Windows windows;
    windows.start();
    QWidget* splash = windows.load(quorvel::shell::Windows::Window::frmSplash);
    if (!QTest::qWaitForWindowExposed(&windows.form1(), 30000) ||
        !QTest::qWaitForWindowExposed(splash, 30000)) {
        return 1;
    }
    QApplication::processEvents();
    report("rss_kib", residentKib());
    if (!mode.startsWith("help")) {
        return 0;
    }
    report("idle_private_kib", privateKib());
    if (mode == "help") {
        quorvel::shell::prepareWebBrowserAfterFirstFrame(
            &windows.form1(), [&windows] { return windows.form1().busy(); });
        windows.form1().update();
    }
    loopUntil([] { return false; }, kIdleMs);
    if (mode == "help" && !quorvel::shell::webBrowserPrepared()) {
        return 1;
    }
    report("prepared_private_kib", privateKib());
    // The help opens as its menu entry and F1 open it.
    return measureHelp([&]() -> QWidget* {
        windows.show(quorvel::shell::Windows::Window::frmBrowser);
        auto* help = qobject_cast<quorvel::shell::frmBrowser*>(
            windows.load(quorvel::shell::Windows::Window::frmBrowser));
        return help != nullptr ? help->findChild<QWidget*>(QStringLiteral("brwWebBrowser"))
                               : nullptr;
    });
}

// A deal at normal speed from the coin's click until DRAW takes input, as the player
// meets it; with "deal-prepare" the engine is readied at the same moment.
int deal(const QByteArray& mode) {
    quorvel::table::Form1 table;
    table.show();
    if (!QTest::qWaitForWindowExposed(&table, 30000)) {
        return 1;
    }
    table.setGameSpeed(50);
    table.setMotionPacing(true);
    loopUntil([] { return false; }, 500);
    QElapsedTimer clock;
    HoldWatch holds;
    clock.start();
    if (mode == "deal-prepare") {
        quorvel::shell::prepareWebBrowser(quorvel::shell::browserPluginFolders(),
                                          [&table] { return table.busy(); });
    }
    table.coin1_Click();
    while (table.machine().inMotion()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    report("deal_ms", clock.nsecsElapsed() / 1e6);
    report("deal_longest_hold_ms", holds.longestMs());
    if (mode == "deal-prepare" &&
        !loopUntil([] { return quorvel::shell::webBrowserPrepared(); }, 30000)) {
        return 1;
    }
    return 0;
}

#ifdef QUORVEL_LINK_WEBENGINE
// The yardstick: an idle program, its engine linked in, opening a bare view on the
// help's first page the moment it is asked.
int bareView() {
    QWidget idle;
    idle.resize(640, 480);
    idle.show();
    if (!QTest::qWaitForWindowExposed(&idle, 30000)) {
        return 1;
    }
    loopUntil([] { return false; }, kIdleMs);
    report("prepared_private_kib", privateKib());
    std::unique_ptr<QWebEngineView> view;
    return measureHelp([&]() -> QWidget* {
        view = std::make_unique<QWebEngineView>();
        view->resize(417, 262);
        view->setUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath("index.html")));
        view->show();
        return view.get();
    });
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
    QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("game");
    // "-shared": with the shared drawing contexts set up before the application,
    // as the engine's documentation asks, to see what that costs every start.
    if (mode.endsWith("-shared")) {
        mode.chop(7);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
    QApplication application(argc, argv);
#ifdef QUORVEL_LINK_WEBENGINE
    if (mode == "bare-view") {
        return bareView();
    }
    // Never true: only keeps the engine's libraries among those loaded at start.
    if (argc > 5) {
        QWebEngineProfile::defaultProfile();
    }
#endif

    if (mode == "minimal") {
        QWidget window;
        window.resize(640, 480);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, 30000)) {
            return 1;
        }
        QApplication::processEvents();
        report("rss_kib", residentKib());
        return 0;
    }
    if (mode.startsWith("deal")) {
        return deal(mode);
    }
    return game(mode);
}
