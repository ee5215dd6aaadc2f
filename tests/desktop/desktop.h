// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorvel::testing {

// A desktop of its own for one scenario: a virtual X server with a real window
// manager (openbox), driven as a player drives it: clicks and keys through the X
// server (xdotool), closes through the window manager (wmctrl), and what the
// screen shows read back as pixels. Scenarios never share a desktop: on one server
// they would steal each other's pointer and focus.
class Desktop {
public:
    explicit Desktop(QSize screen = {1024, 768});
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Whether the server and the window manager came up; why not, if they did not.
    bool ready() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    QString display() const { return QStringLiteral(":%1").arg(displayNumber_); }

    struct Window {
        QString id;  // as wmctrl prints it, 0x...
        QString title;
        int pid = 0;
    };
    // The windows the window manager manages, in its order.
    std::vector<Window> windows() const;
    // The first managed window of the process with exactly this title, waiting for
    // it to appear for up to the given time.
    std::optional<Window> waitForWindow(qint64 pid, const QString& title, int ms = 20000) const;
    // Waits until no managed window of the process has this title.
    bool waitUntilGone(qint64 pid, const QString& title, int ms = 10000) const;

    // The window's inside (without the manager's frame) on the screen.
    QRect clientRect(const Window& window) const;

    // Whether the window is mapped and nothing stands above it at this point. The
    // manager lists a window as it takes it on, a moment before it shows it: a click
    // in that moment goes to whatever was there before.
    bool showsAt(const Window& window, QPoint onScreen) const;

    void click(QPoint onScreen) const;
    // Keys as xdotool names them: "alt+o", "Return", "space".
    void key(const QString& keys) const;
    // The window manager's close, as its title bar's close box gives it.
    void close(const Window& window) const;

    QImage grab(QRect area) const;
    bool saveScreen(const QString& path) const;

    // Runs one of the X command-line tools on this display; its standard output.
    QString tool(const QString& program, const QStringList& arguments) const;

private:
    // A server and its window manager; false, with error_ set, when either fails.
    bool start(QSize screen);

    int displayNumber_ = -1;
    qint64 serverPid_ = 0;
    qint64 managerPid_ = 0;
    QString error_;
};

// Waits until the condition holds, looking again every few milliseconds.
bool waitFor(const std::function<bool()>& condition, int ms);

// The shipped program, started on a desktop in a game folder, its error output kept.
// Its saved settings and records live in a folder of its own, $XDG_CONFIG_HOME and
// $XDG_DATA_HOME below its runtime folder, so that nothing a player or another
// scenario saved changes its start; a scenario that gives it a HOME of its own finds
// them there, as a player's game does.
class Game {
public:
    Game(const Desktop& desktop, const QString& program, const QString& folder,
         const QString& home = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    qint64 pid() const { return process_.processId(); }
    bool running() const { return process_.state() == QProcess::Running; }
    // The exit status once the program ended by itself within the time; none if it
    // is still running or crashed.
    std::optional<int> waitForExit(int ms);
    QString errorOutput();

private:
    QTemporaryDir runtime_;
    QProcess process_;
    QString errors_;
};

}  // namespace quorvel::testing
