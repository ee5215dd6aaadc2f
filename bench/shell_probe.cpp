// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One start of the game, measured from the inside: started by shell_bench, it
// prints how much memory it holds once its table and start screen are on the
// screen, and in "help" mode how long the help takes to open the first time.
//   shell_probe minimal|game|help[-shared]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <cstdio>

#include "shell/frmbrowser.h"
#include "shell/windows.h"
#include "table/form1.h"

#ifdef QUORVEL_LINK_WEBENGINE
#include <QWebEngineProfile>
#endif

namespace {

// Resident and peak resident memory in KiB.
std::pair<long, long> memory() {
    QFile status(QStringLiteral("/proc/self/status"));
    long rss = 0;
    long peak = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) {
                rss = line.mid(6).trimmed().split(' ').first().toLong();
            } else if (line.startsWith("VmHWM:")) {
                peak = line.mid(6).trimmed().split(' ').first().toLong();
            }
        }
    }
    return {rss, peak};
}

void report(const char* what, double value) {
    std::printf("%s %.3f\n", what, value);
    std::fflush(stdout);
}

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
        report("rss_kib", memory().first);
        return 0;
    }

    quorvel::shell::Windows windows;
    windows.start();
    QWidget* splash = windows.load(quorvel::shell::Windows::Window::frmSplash);
    if (!QTest::qWaitForWindowExposed(&windows.form1(), 30000) ||
        !QTest::qWaitForWindowExposed(splash, 30000)) {
        return 1;
    }
    QApplication::processEvents();
    report("rss_kib", memory().first);
    if (mode != "help") {
        return 0;
    }

    QElapsedTimer clock;
    clock.start();
    windows.show(quorvel::shell::Windows::Window::frmBrowser);
    report("help_window_ms", clock.nsecsElapsed() / 1e6);
    auto* help = static_cast<quorvel::shell::frmBrowser*>(
        windows.load(quorvel::shell::Windows::Window::frmBrowser));
    if (!QTest::qWaitFor(
            [&] { return help->windowTitle() == QLatin1String("Quorvel - Helpbrowser"); }, 60000)) {
        return 1;
    }
    report("help_page_ms", clock.nsecsElapsed() / 1e6);
    report("help_rss_kib", memory().first);
    return 0;
}
