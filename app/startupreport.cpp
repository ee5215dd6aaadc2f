// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startupreport.h"

#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

namespace quorvel::app {
namespace {

long peakResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

double cpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Waits for the first paint anywhere, then reports on the next turn of the loop,
// after the frame has gone to the screen.
class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::printf("startup %.1f %ld\n", cpuMilliseconds(), peakResidentKilobytes());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

void reportStartupWhenPainted() {
    if (qEnvironmentVariableIsEmpty("QUORVEL_STARTUP_REPORT")) {
        return;
    }
    qApp->installEventFilter(new FirstPaint(qApp));
}

}  // namespace quorvel::app
