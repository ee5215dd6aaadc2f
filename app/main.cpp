// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include "meters/meters.h"
#include "shell/windows.h"

#include "programwindows.h"
#include "startupreport.h"

int main(int argc, char* argv[]) {
    // No Qt::AA_ShareOpenGLContexts here: the help's web engine sets up its shared
    // drawing context itself when its plugin is first loaded, so that a game that
    // never opens its help does not pay for one.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    // Docks and Wayland compositors find the launcher by this name, its file's.
    QApplication::setDesktopFileName(QStringLiteral("io.github.quorvel.Quorvel"));

    // The session's meters outlive its windows.
    quorvel::meters::Meters meters;
    quorvel::shell::Windows windows;
    quorvel::app::registerProgramWindows(windows, meters);
    windows.start();
    quorvel::app::reportStartupWhenPainted();
    return QApplication::exec();
}
