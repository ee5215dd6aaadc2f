// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's motions under a Wayland compositor (Weston, headless, as a GNOME
// session on Debian runs Qt natively) take as long as on an X server: the view's
// clock paints a frame at each refresh and never waits for the compositor step by
// step. The same game is played on both by the motion probe.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>

#include "desktop.h"

namespace quorvel::testing {
namespace {

const QString kWaylandPlugin =
    QStringLiteral("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so");

struct Played {
    long held = 0;
    long ms = 0;
};

// Runs the probe with the environment given; its motions by name.
std::map<QString, Played> playProbe(const QProcessEnvironment& environment, QString& errors) {
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(QUORVEL_MOTION_PROBE), {});
    std::map<QString, Played> played;
    if (!probe.waitForFinished(90000)) {
        probe.kill();
        probe.waitForFinished();
        errors = QStringLiteral("the probe did not finish");
        return played;
    }
    errors = QString::fromLocal8Bit(probe.readAllStandardError());
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words[0] != "platform") {
            played[QString::fromLatin1(words[0])] = {words[1].toLong(), words[2].toLong()};
        }
    }
    return played;
}

// A headless Weston of its own, with its own runtime folder and socket.
class Weston {
public:
    Weston() {
        QFile::setPermissions(runtime_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QStringLiteral("weston"),
                       {QStringLiteral("--backend=headless-backend.so"),
                        QStringLiteral("--width=1024"), QStringLiteral("--height=768"),
                        QStringLiteral("--socket=") + kSocket, QStringLiteral("--idle-time=0")});
        const QString socket = QDir(runtime_.path()).filePath(kSocket);
        ready_ = process_.waitForStarted(10000) &&
                 waitFor([&socket] { return QFile::exists(socket); }, 15000);
    }
    ~Weston() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    bool ready() const { return ready_; }
    QString log() { return QString::fromLocal8Bit(process_.readAll()); }
    // The environment a client of this compositor runs in.
    QProcessEnvironment client() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.remove(QStringLiteral("DISPLAY"));
        return environment;
    }

private:
    static inline const QString kSocket = QStringLiteral("quorvel-scenario");
    QTemporaryDir runtime_;
    QProcess process_;
    bool ready_ = false;
};

TEST(MotionsOnWayland, ADealAndADrawLastAsLongAsOnAnXServer) {
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty() ||
        !QFile::exists(kWaylandPlugin)) {
        GTEST_SKIP() << "no Weston (weston) or no Qt Wayland platform (qt6-wayland)";
    }
    Weston weston;
    ASSERT_TRUE(weston.ready()) << weston.log().toStdString();
    QString errors;
    const std::map<QString, Played> wayland = playProbe(weston.client(), errors);
    ASSERT_EQ(wayland.size(), 2u) << "on Wayland: " << errors.toStdString();

    Desktop desktop;
    ASSERT_TRUE(desktop.ready()) << desktop.error().toStdString();
    QProcessEnvironment x11 = QProcessEnvironment::systemEnvironment();
    x11.insert(QStringLiteral("DISPLAY"), desktop.display());
    x11.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    x11.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const std::map<QString, Played> onX = playProbe(x11, errors);
    ASSERT_EQ(onX.size(), 2u) << "on X11: " << errors.toStdString();

    for (const char* name : {"deal", "draw"}) {
        const Played& w = wayland.at(QLatin1String(name));
        const Played& x = onX.at(QLatin1String(name));
        EXPECT_EQ(w.held, x.held) << name << ": the same steps are held on both";
        // A millisecond a held frame, and at most a few refreshes more however busy
        // the machine: before the clock, a Wayland deal waited for the compositor at
        // every step and took nine times as long as its frames.
        EXPECT_LE(w.ms, w.held + 250) << name << " on Wayland";
        EXPECT_LE(x.ms, x.held + 250) << name << " on X11";
        std::printf("%s: %ld frames held, %ld ms on Wayland, %ld ms on X11\n", name, w.held, w.ms,
                    x.ms);
    }
}

}  // namespace
}  // namespace quorvel::testing
