// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace quorvel::testing {
namespace {

// Starts a program with DISPLAY set (or not), keeping its output off the test's.
qint64 spawn(const QStringList& command, const QString& display) {
    // Every word is converted before any pointer is taken, so the pointers in argv stay valid;
    // words must outlive the posix_spawnp call below.
    std::vector<QByteArray> words;
    for (const QString& word : command) {
        words.push_back(word.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    // Each inherited variable except DISPLAY is copied, so the child sees exactly one DISPLAY or
    // none. With display ":7" it gets DISPLAY=:7; with an empty display, as Xvfb is started, it
    // gets none.
    std::vector<QByteArray> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "DISPLAY=", 8) != 0) {
            variables.emplace_back(*entry);
        }
    }
    if (!display.isEmpty()) {
        variables.push_back("DISPLAY=" + display.toLocal8Bit());
    }
    std::vector<char*> envp;
    for (QByteArray& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp searches PATH. A failed start returns 0, which stop() ignores and start()
    // treats as no process.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : 0;
}

// Sends SIGTERM, then polls for about two seconds (100 tries of 20 ms) before SIGKILL and a
// blocking wait, so the child is always reaped. Any non-zero waitpid result, including an error,
// ends the polling.
void stop(qint64 pid) {
    if (pid <= 0) {
        return;
    }
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG) != 0) {
            return;
        }
        QThread::msleep(20);
    }
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    ::waitpid(static_cast<pid_t>(pid), nullptr, 0);
}

// X clients on Linux try the abstract socket "@/tmp/.X11-unix/X<n>" first, and that
// namespace is shared with any chroot on the machine, whose lock files we cannot see.
// Starting above every display named there keeps our clients off another server.
int firstFreeDisplay() {
    QFile sockets(QStringLiteral("/proc/net/unix"));
    int highest = 0;
    // If the socket list cannot be read, highest stays 0 and display 1 is tried.
    if (sockets.open(QIODevice::ReadOnly)) {
        static const QRegularExpression abstract(QStringLiteral("@/tmp/\\.X11-unix/X(\\d+)"));
        for (auto match = abstract.globalMatch(QString::fromLatin1(sockets.readAll()));
             match.hasNext();) {
            // With X0 and X12 listed, highest becomes 12 and 13 is returned.
            highest = std::max(highest, match.next().captured(1).toInt());
        }
    }
    return highest + 1;
}

}  // namespace

// The condition is checked before the clock, so it runs at least once even with ms 0. After a
// false result past the deadline it gives up; otherwise it sleeps 50 ms between checks.
bool waitFor(const std::function<bool()>& condition, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms) {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

// On success the pids stay set for the destructor. After three failures error_ holds the last
// reason and both pids are 0.
Desktop::Desktop(QSize screen) {
    // A loaded machine now and then leaves a window manager that never answers; a
    // scenario then gets a new server and manager rather than failing on them.
    constexpr int kAttempts = 3;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        error_.clear();
        if (start(screen)) {
            return;
        }
        std::fprintf(stderr, "desktop: %s (attempt %d of %d)\n", qPrintable(error_), attempt,
                     kAttempts);
        stop(managerPid_);
        stop(serverPid_);
        managerPid_ = 0;
        serverPid_ = 0;
    }
}

bool Desktop::start(QSize screen) {
    // The server names its display on a pipe, so that scenarios side by side never
    // reach for the same number.
    int names[2];
    // Xvfb writes the display it took to the write end given by -displayfd, followed by a newline.
    if (::pipe(names) != 0) {
        error_ = QStringLiteral("no pipe");
        return false;
    }
    // A 1024 by 768 screen gives "1024x768x24"; grab() relies on that 24-bit depth.
    const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    serverPid_ =
        spawn({QStringLiteral("Xvfb"), QStringLiteral(":%1").arg(firstFreeDisplay()),
               QStringLiteral("-displayfd"), QString::number(names[1]), QStringLiteral("-screen"),
               QStringLiteral("0"), size, QStringLiteral("-nolisten"), QStringLiteral("tcp")},
              QString());
    ::close(names[1]);
    // The parent's write end was closed first, so a server that exits without naming a display
    // ends the read with end of file instead of blocking.
    QByteArray number;
    char c = 0;
    while (serverPid_ > 0 && ::read(names[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    ::close(names[0]);
    bool ok = false;
    // The number read from the pipe is stored, not the one passed on the command line. An empty
    // read fails toInt and leaves ok false.
    displayNumber_ = number.toInt(&ok);
    if (serverPid_ <= 0 || !ok) {
        error_ = QStringLiteral("Xvfb did not start");
        return false;
    }
    managerPid_ = spawn({QStringLiteral("openbox"), QStringLiteral("--sm-disable")}, display());
    // The manager counts as ready once wmctrl -m prints something on this display, checked for up
    // to 20 seconds.
    const bool managed = waitFor(
        [this] {
            return !tool(QStringLiteral("wmctrl"), {QStringLiteral("-m")}).trimmed().isEmpty();
        },
        20000);
    if (managerPid_ <= 0 || !managed) {
        error_ = QStringLiteral("openbox did not start on %1").arg(display());
        return false;
    }
    return true;
}

// The manager is stopped before the server it runs on; a pid of 0 is skipped by stop().
Desktop::~Desktop() {
    stop(managerPid_);
    stop(serverPid_);
}

// Runs a helper on this desktop's display and waits up to 20 seconds. A timeout, a failed start or
// a non-zero exit all return an empty string, which callers cannot tell from empty output.
QString Desktop::tool(const QString& program, const QStringList& arguments) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

std::vector<Desktop::Window> Desktop::windows() const {
    // A row of wmctrl -l -p reads: id, desktop (-1 for sticky), pid, host, then the title, which
    // may be empty. Rows that do not match are skipped.
    static const QRegularExpression line(
        QStringLiteral("^(0x[0-9a-f]+)\\s+-?\\d+\\s+(\\d+)\\s+\\S+ ?(.*)$"));
    std::vector<Window> found;
    const QString listing =
        tool(QStringLiteral("wmctrl"), {QStringLiteral("-l"), QStringLiteral("-p")});
    for (const QString& row : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = line.match(row);
        if (match.hasMatch()) {
            // Window is filled as id, title, pid, which is why capture 3 comes before capture 2.
            found.push_back({match.captured(1), match.captured(3), match.captured(2).toInt()});
        }
    }
    return found;
}

// Runs wmctrl again on each poll and returns the first window whose pid and exact title match, or
// nullopt when ms runs out.
std::optional<Desktop::Window> Desktop::waitForWindow(qint64 pid, const QString& title,
                                                      int ms) const {
    std::optional<Window> window;
    waitFor(
        [&] {
            for (const Window& candidate : windows()) {
                if (candidate.pid == pid && candidate.title == title) {
                    window = candidate;
                    return true;
                }
            }
            return false;
        },
        ms);
    return window;
}

// True once no window of that pid carries the title. An empty listing, as tool() gives on failure,
// also counts as gone.
bool Desktop::waitUntilGone(qint64 pid, const QString& title, int ms) const {
    return waitFor(
        [&] {
            for (const Window& candidate : windows()) {
                if (candidate.pid == pid && candidate.title == title) {
                    return false;
                }
            }
            return true;
        },
        ms);
}

QRect Desktop::clientRect(const Window& window) const {
    if (window.id.isEmpty()) {
        return {};  // xwininfo without a window would wait for a click on one
    }
    const QString info = tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window.id});
    // Reads a labelled number from the xwininfo output. A missing field reads as 0, so "Width:
    // 640" gives 640 and no Width line gives 0.
    auto field = [&info](const char* name) {
        const QRegularExpression pattern(
            QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name)));
        return pattern.match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

// True when the window is viewable and the top-level window under the point is the one the wanted
// window sits in. Another window's frame covering the point makes it false.
bool Desktop::showsAt(const Window& window, QPoint onScreen) const {
    bool ok = false;
    const ::Window wanted = window.id.toULong(&ok, 16);
    if (!ok) {
        return false;
    }
    Display* server = XOpenDisplay(display().toLocal8Bit().constData());
    if (server == nullptr) {
        return false;
    }
    // Ignoring errors lets a window that vanished between the listing and these requests give
    // false rather than end the program.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const ::Window root = DefaultRootWindow(server);
    bool shows = false;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(server, wanted, &attributes) != 0 &&
        attributes.map_state == IsViewable) {
        // The top-level window (the manager's frame) at the point, and the one the
        // wanted window sits in.
        ::Window top = 0;
        int x = 0;
        int y = 0;
        // With root as both source and destination, the child returned is the root's child
        // containing the point, or 0 over bare root.
        XTranslateCoordinates(server, root, root, onScreen.x(), onScreen.y(), &x, &y, &top);
        ::Window ancestor = wanted;
        for (;;) {
            ::Window rootOfTree = 0;
            ::Window parent = 0;
            ::Window* children = nullptr;
            unsigned count = 0;
            // The walk climbs one parent per step and stops below the root. A window placed
            // directly on the root is its own ancestor.
            if (XQueryTree(server, ancestor, &rootOfTree, &parent, &children, &count) == 0) {
                break;
            }
            if (children != nullptr) {
                XFree(children);
            }
            if (parent == root || parent == 0) {
                break;
            }
            ancestor = parent;
        }
        shows = top != 0 && top == ancestor;
    }
    XCloseDisplay(server);
    return shows;
}

void Desktop::click(QPoint onScreen) const {
    // A synchronous move waits for the pointer to move, which it never does when it
    // is there already: then it only clicks.
    const QString at = tool(QStringLiteral("xdotool"),
                            {QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
    // getmouselocation --shell prints lines such as "X=120". The trailing newline keeps a wanted x
    // of 12 from matching X=120.
    const bool there = at.contains(QStringLiteral("X=%1\n").arg(onScreen.x())) &&
                       at.contains(QStringLiteral("Y=%1\n").arg(onScreen.y()));
    QStringList arguments;
    if (!there) {
        arguments << QStringLiteral("mousemove") << QStringLiteral("--sync")
                  << QString::number(onScreen.x()) << QString::number(onScreen.y());
    }
    // Button 1 is the left button.
    arguments << QStringLiteral("click") << QStringLiteral("1");
    tool(QStringLiteral("xdotool"), arguments);
}

void Desktop::key(const QString& keys) const {
    // A 40 ms pause between keystrokes gives the program time to open each menu before the next
    // key.
    tool(QStringLiteral("xdotool"),
         {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), keys});
}

void Desktop::close(const Window& window) const {
    // -i takes the argument as a window id. -c asks the window to close, which the program may
    // refuse, as the closing scenarios expect.
    tool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window.id});
}

QImage Desktop::grab(QRect wanted) const {
    Display* server = XOpenDisplay(display().toLocal8Bit().constData());
    if (server == nullptr) {
        return {};
    }
    // Xlib's own handler would end the test program on a failed request.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // The request is clipped to the screen; an area wholly off screen gives a null image.
    const QRect area =
        wanted.intersected(QRect(0, 0, DisplayWidth(server, 0), DisplayHeight(server, 0)));
    QImage picture;
    XImage* image = area.isEmpty()
                        ? nullptr
                        : XGetImage(server, DefaultRootWindow(server), area.x(), area.y(),
                                    static_cast<unsigned>(area.width()),
                                    static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (image != nullptr) {
        picture = QImage(area.size(), QImage::Format_RGB32);
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                // A 24-bit true-colour screen: red, green and blue in that order of bytes.
                picture.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xFF000000u);
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(server);
    return picture;
}

bool Desktop::saveScreen(const QString& path) const {
    // The display is opened here only to learn the screen size. False comes back if it cannot be
    // opened or the image cannot be saved.
    Display* server = XOpenDisplay(display().toLocal8Bit().constData());
    if (server == nullptr) {
        return false;
    }
    const QRect screen(0, 0, DisplayWidth(server, 0), DisplayHeight(server, 0));
    XCloseDisplay(server);
    return grab(screen).save(path);
}

// Each game gets its own runtime folder. With no home, its settings and data live under that
// folder too. With a home, the XDG variables are removed so the program uses paths under HOME.
Game::Game(const Desktop& desktop, const QString& program, const QString& folder,
           const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), desktop.display());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    if (home.isEmpty()) {
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           runtime_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           runtime_.filePath(QStringLiteral("data")));
    } else {
        environment.insert(QStringLiteral("HOME"), home);
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
    }
    // As a player starts it: on the X server, with nothing switched off for it.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(folder);
    process_.setStandardOutputFile(QProcess::nullDevice());
    // Standard error is kept in a file so errorOutput() can read it after the program ends.
    process_.setStandardErrorFile(runtime_.filePath(QStringLiteral("errors.txt")));
    process_.start(program, {});
    // The start is not checked here; running() and waitForExit() tell whether the program is up.
    process_.waitForStarted(10000);
}

Game::~Game() {
    // Only a game still running is killed, and it gets up to 10 seconds to finish.
    if (running()) {
        process_.kill();
        process_.waitForFinished(10000);
    }
}

// An exit code comes back only after a normal exit. It is nullopt while the program still runs
// after ms, or after a crash or kill.
std::optional<int> Game::waitForExit(int ms) {
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(ms)) {
        return std::nullopt;
    }
    if (process_.exitStatus() != QProcess::NormalExit) {
        return std::nullopt;
    }
    return process_.exitCode();
}

QString Game::errorOutput() {
    QFile file(runtime_.filePath(QStringLiteral("errors.txt")));
    // The whole file is read; a missing file gives an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

}  // namespace quorvel::testing
