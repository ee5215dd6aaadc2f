// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program read as a blind player's screen reader reads it: a desktop with an
// accessibility bus of its own, read through pyatspi, the library Orca uses.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <vector>

#include "scenario.h"

namespace quorvel::testing {

// One object of the tree as the reader gave it.
struct Accessible {
    QString role;
    QString name;
    QString description;
    QStringList states;
    bool has(const char* state) const { return states.contains(QLatin1String(state)); }
};

// What the reader finds in one window at one moment.
struct Reading {
    std::vector<Accessible> objects;

    const Accessible* find(const QString& role, const QString& name) const {
        for (const Accessible& object : objects) {
            if (object.role == role && object.name == name) {
                return &object;
            }
        }
        return nullptr;
    }
    // The five cards: the buttons described by their place.
    std::vector<Accessible> cards() const {
        std::vector<Accessible> found;
        for (int position = 1; position <= 5; ++position) {
            for (const Accessible& object : objects) {
                if (object.description == QStringLiteral("card %1 of 5").arg(position)) {
                    found.push_back(object);
                }
            }
        }
        return found;
    }
    std::vector<Accessible> withRole(const QString& role) const {
        std::vector<Accessible> found;
        for (const Accessible& object : objects) {
            if (object.role == role) {
                found.push_back(object);
            }
        }
        return found;
    }
    // The label whose name starts so, as "Credits " does the credit display's.
    QString labelStarting(const QString& start) const {
        for (const Accessible& object : objects) {
            if (object.role == QLatin1String("label") && object.name.startsWith(start)) {
                return object.name;
            }
        }
        return {};
    }
    // The first label showing whose name starts so.
    std::optional<Accessible> labelShowing(const QString& start) const {
        for (const Accessible& object : objects) {
            if (object.role == QLatin1String("label") && object.has("showing") &&
                object.name.startsWith(start)) {
                return object;
            }
        }
        return std::nullopt;
    }
    QString describe() const {
        QString text;
        for (const Accessible& object : objects) {
            text += QStringLiteral("  %1 \"%2\" [%3]\n")
                        .arg(object.role, object.name, object.states.join(QLatin1Char(' ')));
        }
        return text;
    }
};

// A card by its face, and while cards are held by its hold: "Queen of hearts, held".
inline bool namedByFace(const Accessible& card) {
    static const QRegularExpression face(QStringLiteral(
        "^(Ace|King|Queen|Jack|10|[2-9]) of (hearts|diamonds|spades|clubs)(, (not )?held)?$"));
    return face.match(card.name).hasMatch();
}

class ScreenReader : public Scenario {
protected:
    static inline const QString kPython = QStringLiteral("/usr/bin/python3");
    static inline const QString kBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    static inline const QString kTreeScript =
        QStringLiteral(QUORVEL_DESKTOP_TESTS_DIR "/accessible_tree.py");
    static inline const QString kPlaceScript =
        QStringLiteral(QUORVEL_DESKTOP_TESTS_DIR "/accessible_place.py");

    void SetUp() override {
        if (!QFile::exists(kPython) || !QFile::exists(kBusLauncher) ||
            QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) !=
                0) {
            GTEST_SKIP() << "no AT-SPI bus launcher (at-spi2-core) or pyatspi (python3-pyatspi)";
        }
        ASSERT_TRUE(desktop.ready()) << desktop.error().toStdString();
        ASSERT_TRUE(startBus());
        // A screen reader of the player's is up before the program, as on a blind
        // player's desktop.
        startTheReader();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The program finds the bus through its session, and speaks on it without a
        // screen reader having asked first.
        const QByteArray oldSession = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", session_.toLocal8Bit());
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        Scenario::SetUp();
        qputenv("DBUS_SESSION_BUS_ADDRESS", oldSession);
        qunsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    }

    void TearDown() override {
        Scenario::TearDown();
        game.reset();
        for (QProcess* process : {&launcher_, &sessionBus_}) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    // What reads the desktop for the player before the program starts; none here.
    virtual void startTheReader() {}

    // The program's window with this title as a fresh reader reads it now; empty
    // when the program is not (yet) on the bus or has no such window.
    Reading readOnce(const QString& title) {
        QProcess reader;
        reader.setProcessEnvironment(readerEnvironment());
        reader.start(kPython, {kTreeScript, QString::number(game->pid())});
        if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
            reader.kill();
            reader.waitForFinished(5000);
            return {};
        }
        const QJsonObject tree = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
        Reading reading;
        for (const QJsonValue& window : tree.value(QLatin1String("windows")).toArray()) {
            if (window.toObject().value(QLatin1String("name")).toString() == title) {
                flatten(window.toObject(), reading.objects);
            }
        }
        return reading;
    }

    // Reads until what is read passes the check, as a player who asks again; the last
    // reading either way.
    Reading readUntil(const QString& title, const std::function<bool(const Reading&)>& good,
                      int ms = 20000) {
        Reading reading;
        waitFor(
            [&] {
                reading = readOnce(title);
                return good(reading);
            },
            ms);
        return reading;
    }

    // Where the reader finds the showing object of this name on the screen, to point
    // at it; none if it finds none.
    std::optional<QRect> placeOf(const QString& name, int ms = 20000) {
        std::optional<QRect> place;
        waitFor(
            [&] {
                QProcess reader;
                reader.setProcessEnvironment(readerEnvironment());
                reader.start(kPython, {kPlaceScript, QString::number(game->pid()), name});
                if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
                    reader.kill();
                    reader.waitForFinished(5000);
                    return false;
                }
                const QStringList numbers =
                    QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char(' '));
                if (numbers.size() != 4) {
                    return false;
                }
                place = QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(),
                              numbers[3].trimmed().toInt());
                return true;
            },
            ms);
        return place;
    }

private:
    static void flatten(const QJsonObject& node, std::vector<Accessible>& into) {
        QStringList states;
        for (const QJsonValue& state : node.value(QLatin1String("states")).toArray()) {
            states << state.toString();
        }
        into.push_back({node.value(QLatin1String("role")).toString(),
                        node.value(QLatin1String("name")).toString(),
                        node.value(QLatin1String("description")).toString(), states});
        for (const QJsonValue& child : node.value(QLatin1String("children")).toArray()) {
            flatten(child.toObject(), into);
        }
    }

    // A D-Bus session of its own, with the accessibility bus started in it as a
    // desktop starts it.
    bool startBus() {
        sessionBus_.start(QStringLiteral("dbus-daemon"),
                          {QStringLiteral("--session"), QStringLiteral("--nofork"),
                           QStringLiteral("--print-address=1")});
        if (!sessionBus_.waitForStarted(10000) || !sessionBus_.waitForReadyRead(10000)) {
            ADD_FAILURE() << "dbus-daemon did not start";
            return false;
        }
        session_ = QString::fromLocal8Bit(sessionBus_.readLine()).trimmed();
        QProcessEnvironment environment = readerEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        launcher_.setProcessEnvironment(environment);
        launcher_.setStandardOutputFile(QProcess::nullDevice());
        launcher_.setStandardErrorFile(QProcess::nullDevice());
        launcher_.start(kBusLauncher, {QStringLiteral("--launch-immediately")});
        if (!launcher_.waitForStarted(10000)) {
            ADD_FAILURE() << "at-spi-bus-launcher did not start";
            return false;
        }
        return true;
    }

protected:
    // The desktop's display and session bus, on which the accessibility bus is found.
    QProcessEnvironment readerEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), desktop.display());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session_);
        environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        return environment;
    }

private:
    QString session_;
    QTemporaryDir runtime_;
    QProcess sessionBus_;
    QProcess launcher_;
};

}  // namespace quorvel::testing
