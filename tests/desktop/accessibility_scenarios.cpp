// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table as a blind player's screen reader reads it: the program on a desktop with
// an accessibility bus of its own, read through pyatspi, the library Orca uses, after
// a deal and after holds made by clicks.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

#include "scenario.h"

namespace quorvel::testing {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString kTreeScript = QStringLiteral(QUORVEL_DESKTOP_TESTS_DIR "/accessible_tree.py");

// The five cards where the deal leaves them.
constexpr Twips kDealtCards[] = {
    {4200, 5000, 1095, 1455}, {5640, 5000, 1095, 1455}, {7080, 5000, 1095, 1455},
    {8520, 5000, 1095, 1455}, {9960, 5000, 1095, 1455},
};

// One object of the tree as the reader gave it, with the window it is in.
struct Accessible {
    QString role;
    QString name;
    QString description;
    QStringList states;
    bool has(const char* state) const { return states.contains(QLatin1String(state)); }
};

void flatten(const QJsonObject& node, std::vector<Accessible>& into) {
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
    std::vector<Accessible> withRole(const QString& role) const {
        std::vector<Accessible> found;
        for (const Accessible& object : objects) {
            if (object.role == role) {
                found.push_back(object);
            }
        }
        return found;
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
    // The label whose name starts so, as "Credits " does the credit display's.
    QString labelStarting(const QString& start) const {
        for (const Accessible& object : objects) {
            if (object.role == QLatin1String("label") && object.name.startsWith(start)) {
                return object.name;
            }
        }
        return {};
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

class ScreenReader : public Scenario {
protected:
    void SetUp() override {
        if (!QFile::exists(kPython) || !QFile::exists(kBusLauncher) ||
            QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) !=
                0) {
            GTEST_SKIP() << "no AT-SPI bus launcher (at-spi2-core) or pyatspi (python3-pyatspi)";
        }
        ASSERT_TRUE(desktop.ready()) << desktop.error().toStdString();
        ASSERT_TRUE(startBus());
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

    QProcessEnvironment readerEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), desktop.display());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session_);
        environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        return environment;
    }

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

    QString session_;

private:
    QTemporaryDir runtime_;
    QProcess sessionBus_;
    QProcess launcher_;
};

bool namedByFace(const Accessible& card) {
    static const QRegularExpression face(
        QStringLiteral("^(Ace|King|Queen|Jack|10|[2-9]) of (hearts|diamonds|spades|clubs)$"));
    return face.match(card.name).hasMatch();
}

TEST_F(ScreenReader, ReadsTheTableByFacesHoldsAndValues) {
    startPlaying();
    const Reading before = readUntil(kTableTitle, [](const Reading& reading) {
        return reading.find(QStringLiteral("push button"), QStringLiteral("Bet 5 coins"));
    });
    for (const char* button : {"Bet 5 coins", "Bet 4 coins", "Bet 3 coins", "Bet 2 coins",
                               "Bet 1 coin", "Draw", "Red", "Gamble", "Black", "Take win"}) {
        EXPECT_NE(before.find(QStringLiteral("push button"), QLatin1String(button)), nullptr)
            << button << " among\n"
            << before.describe().toStdString();
    }
    const QString creditsBefore = before.labelStarting(QStringLiteral("Credits "));
    EXPECT_EQ(creditsBefore, QStringLiteral("Credits 0"));
    EXPECT_NE(before.find(QStringLiteral("label"), QStringLiteral("Royal flush 250")), nullptr);
    EXPECT_NE(before.find(QStringLiteral("notification"), QStringLiteral("GAME OVER")), nullptr);

    ASSERT_TRUE(tableTakesACoin());
    const Reading dealt = readUntil(kTableTitle, [](const Reading& reading) {
        const std::vector<Accessible> cards = reading.cards();
        return cards.size() == 5 && std::all_of(cards.begin(), cards.end(), namedByFace);
    });
    const std::vector<Accessible> cards = dealt.cards();
    ASSERT_EQ(cards.size(), 5u) << dealt.describe().toStdString();
    for (const Accessible& card : cards) {
        EXPECT_TRUE(namedByFace(card)) << card.name.toStdString();
        EXPECT_EQ(card.role, QLatin1String("check box"));
        EXPECT_FALSE(card.has("checked")) << card.name.toStdString();
        EXPECT_TRUE(card.has("enabled"));
    }
    // The bet was taken from the credits, and the display's name says so.
    EXPECT_EQ(dealt.labelStarting(QStringLiteral("Credits ")), QStringLiteral("Credits -1"));
    EXPECT_EQ(dealt.labelStarting(QStringLiteral("Bet ")), QStringLiteral("Bet 1"));

    // Holds by clicks on the first and the third card.
    clickOnTable(kDealtCards[0]);
    clickOnTable(kDealtCards[2]);
    const Reading held = readUntil(kTableTitle, [](const Reading& reading) {
        const std::vector<Accessible> now = reading.cards();
        return now.size() == 5 && now[0].has("checked") && now[2].has("checked");
    });
    const std::vector<Accessible> heldCards = held.cards();
    ASSERT_EQ(heldCards.size(), 5u);
    for (std::size_t k = 0; k < heldCards.size(); ++k) {
        EXPECT_EQ(heldCards[k].has("checked"), k == 0 || k == 2) << "card " << k + 1;
        EXPECT_EQ(heldCards[k].name, cards[k].name) << "a held card keeps its face";
    }

    // The draw ends the game: lost, GAME OVER shows; won, its paytable line says so.
    clickOnTable(kDraw);
    const Reading drawn = readUntil(kTableTitle, [](const Reading& reading) {
        const Accessible* over =
            reading.find(QStringLiteral("notification"), QStringLiteral("GAME OVER"));
        const bool lost = over != nullptr && over->has("showing");
        bool won = false;
        for (const Accessible& label : reading.withRole(QStringLiteral("label"))) {
            won = won || label.name.endsWith(QLatin1String(", winning hand"));
        }
        return lost || won;
    });
    const Accessible* over =
        drawn.find(QStringLiteral("notification"), QStringLiteral("GAME OVER"));
    int winningLines = 0;
    for (const Accessible& label : drawn.withRole(QStringLiteral("label"))) {
        winningLines += label.name.endsWith(QLatin1String(", winning hand")) ? 1 : 0;
    }
    const bool lost = over != nullptr && over->has("showing");
    EXPECT_EQ(winningLines, lost ? 0 : 1) << drawn.describe().toStdString();
    closeTableAndExpectTheEnd();
}

TEST_F(ScreenReader, TheStartScreenAndTheSpeedDialogSpeakWithoutPictures) {
    const Reading start = readUntil(kStartTitle, [](const Reading& reading) {
        return reading.find(QStringLiteral("image"), QStringLiteral("Quorvel")) != nullptr;
    });
    EXPECT_NE(start.find(QStringLiteral("image"), QStringLiteral("Quorvel")), nullptr)
        << start.describe().toStdString();
    EXPECT_NE(start.find(QStringLiteral("push button"), QStringLiteral("START")), nullptr);
    EXPECT_NE(start.find(QStringLiteral("push button"), QStringLiteral("HELP")), nullptr);

    startPlaying();
    typeKeys("alt+o g");
    window(QStringLiteral("Gamespeed"));
    const Reading speed = readUntil(QStringLiteral("Gamespeed"), [](const Reading& reading) {
        return !reading.objects.empty();
    });
    EXPECT_NE(speed.find(QStringLiteral("label"), QStringLiteral("Game speed: normal")), nullptr)
        << speed.describe().toStdString();
    for (const char* button : {"slow", "normal", "fast", "OK"}) {
        EXPECT_NE(speed.find(QStringLiteral("push button"), QLatin1String(button)), nullptr)
            << button;
    }
}

}  // namespace
}  // namespace quorvel::testing
