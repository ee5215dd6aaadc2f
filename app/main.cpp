// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include "languages/languages.h"
#include "meters/meters.h"
#include "saved/savedplaces.h"
#include "saved/settingsstore.h"
#include "shell/browserplugin.h"
#include "shell/windows.h"
#include "table/form1.h"

#include "playernotices.h"
#include "programwindows.h"
#include "startupreport.h"

int main(int argc, char* argv[]) {
    // No Qt::AA_ShareOpenGLContexts here: the help's web engine sets up its shared
    // drawing context itself when its plugin is first loaded, so that a game that
    // never opens its help does not pay for one.
    QApplication application(argc, argv);
    // Also the name of the folders the saved files live in ($XDG_CONFIG_HOME/Quorvel,
    // $XDG_DATA_HOME/Quorvel): set before they are looked for.
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    // Docks and Wayland compositors find the launcher by this name, its file's.
    QApplication::setDesktopFileName(QStringLiteral("io.github.quorvel.Quorvel"));
    // The desktop's language, where Quorvel speaks it, before any window is made.
    quorvel::languages::installForDesktop(application);

    // What a player saved is read before any window is made.
    const quorvel::saved::LoadedSettings saved = quorvel::saved::SettingsStore().load();

    // The session's meters outlive its windows.
    quorvel::meters::Meters meters;
    quorvel::shell::Windows windows;
    quorvel::app::PlayerNotices notices(windows);
    quorvel::app::registerProgramWindows(windows, meters);
    windows.start();
    // The start screen's load step gives the table the designed card back; the saved
    // settings come after it, still before the table is first drawn.
    quorvel::app::applySavedSettings(windows.form1(), saved, notices);

    // The high scores and statistics of every session, saved as each game ends.
    QObject::connect(&meters, &quorvel::meters::Meters::notice, &notices,
                     [&notices](const QString& text) { notices.tell(text); });
    meters.keepRecordsIn(quorvel::saved::recordsFolder());
    // A game's save that found another program's save in its way is finished here.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &meters,
                     &quorvel::meters::Meters::saveNow);

    // The help's web engine is readied once the table is on the screen, so that the
    // first help opens as quickly as the engine can; a start never waits for it.
    quorvel::shell::prepareWebBrowserAfterFirstFrame(&windows.form1(),
                                                     [&windows] { return windows.form1().busy(); });

    quorvel::app::reportStartupWhenPainted();
    return QApplication::exec();
}
