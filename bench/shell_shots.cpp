// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Photographs the start screen in front of the table, the info box and the help
// browser showing the help, on the screen the program runs on (Xvfb here):
//   cd build/data && xvfb-run -a -s "-screen 0 1024x768x24" ../bench/shell_shots OUTDIR
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "shell/frmbrowser.h"
#include "shell/windows.h"
#include "table/form1.h"

namespace {

using Window = quorvel::shell::Windows::Window;

void shoot(const QString& folder, const char* name) {
    QTest::qWait(600);
    const QString path = QDir(folder).filePath(QLatin1String(name));
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(folder);

    quorvel::shell::Windows windows;
    windows.start();
    shoot(folder, "startscreen.png");

    auto* start = windows.load(Window::frmSplash)->findChild<QAbstractButton*>("Command1");
    QTest::mouseClick(start, Qt::LeftButton);
    windows.form1().setEnabled(false);
    windows.show(Window::frmSplash1);
    shoot(folder, "infobox.png");
    QTest::mouseClick(windows.load(Window::frmSplash1)->findChild<QAbstractButton*>("Command1"),
                      Qt::LeftButton);

    windows.show(Window::frmBrowser);
    auto* help = static_cast<quorvel::shell::frmBrowser*>(windows.load(Window::frmBrowser));
    if (!QTest::qWaitFor(
            [&] { return help->windowTitle() == QLatin1String("Quorvel - Helpbrowser"); }, 60000)) {
        std::fprintf(stderr, "the help did not finish loading within a minute\n");
    }
    shoot(folder, "help.png");
    help->resize(760, 620);
    shoot(folder, "help-large.png");
    windows.form1().EndGame_Click();
    return 0;
}
