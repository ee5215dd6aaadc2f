// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What outlives a run, on a real desktop with a fresh home: settings saved through
// the message box and found at the next start, a garbled settings file, and high
// scores and the lifetime count that survive a kill.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>

#include "scenario.h"

namespace quorvel::testing {
namespace {

constexpr Twips kFast{240, 1560, 1455, 375};       // the game speed dialog's "fast"
constexpr Twips kSpeedLamp{1920, 360, 495, 1575};  // its Shape1
constexpr Twips kDarkRed{2280, 120, 615, 375};     // the colour dialog's Command4
constexpr Twips kColourOk{960, 1920, 1095, 375};   // its cmdOK

QJsonObject readJson(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

bool writeText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A player's home of their own, kept across the program's starts.
class SavedFiles : public Scenario {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.ready()) << desktop.error().toStdString();
        ASSERT_TRUE(home.isValid());
    }

    void start() {
        const QString program =
            qEnvironmentVariable("QUORVEL_SCENARIO_PROGRAM", QStringLiteral(QUORVEL_PROGRAM));
        game =
            std::make_unique<Game>(desktop, program, QStringLiteral(QUORVEL_DATA_DIR), home.path());
        ASSERT_TRUE(game->running()) << "the program did not start";
    }

    QString settingsFile() const { return home.filePath(".config/Quorvel/quorvel.conf"); }
    QString records(const char* name) const {
        return home.filePath(QStringLiteral(".local/share/Quorvel/") + QLatin1String(name));
    }

    // The table's colour where no control stands: left of the paytable, above the cards,
    // once it is the one expected or five seconds have passed. A table just shown on a
    // busy desktop may not be drawn yet, and an undrawn window reads black.
    QRgb tableColour(QRgb expected) {
        const QRect client = desktop.clientRect(window(kTableTitle));
        QRgb seen = 0;
        waitFor(
            [&] {
                seen =
                    desktop.grab(QRect(client.left() + 40, client.top() + 300, 1, 1)).pixel(0, 0) &
                    0xFFFFFF;
                return seen == expected;
            },
            5000);
        return seen;
    }

    QRect dialog(const QString& title) { return desktop.clientRect(window(title)); }

    void clickInDialog(const QString& title, Twips place) {
        desktop.click(dialog(title).topLeft() + centre(place, 1.0));
    }

    QTemporaryDir home;
};

// Fast and dark red, chosen in their dialogs, saved with the message box's default
// button; quit; the next start stands the saved table behind the start screen.
TEST_F(SavedFiles, SavedSettingsComeBackAtTheNextStart) {
    start();
    startPlaying();
    ASSERT_EQ(tableColour(0x000000u), 0x000000u) << "a fresh home starts as designed";
    typeKeys("alt+o g");
    clickInDialog(QStringLiteral("Gamespeed"), kFast);
    clickInDialog(QStringLiteral("Gamespeed"), kSpeedOk);
    ASSERT_TRUE(desktop.waitUntilGone(game->pid(), QStringLiteral("Gamespeed")));
    typeKeys("alt+o b");
    clickInDialog(QStringLiteral("Background color"), kDarkRed);
    clickInDialog(QStringLiteral("Background color"), kColourOk);
    ASSERT_TRUE(desktop.waitUntilGone(game->pid(), QStringLiteral("Background color")));
    EXPECT_EQ(tableColour(0x500000u), 0x500000u);
    EXPECT_FALSE(QFileInfo::exists(settingsFile())) << "nothing is written unasked";

    typeKeys("alt+o o");
    window(QStringLiteral("Quorvel"));
    desktop.key(QStringLiteral("Return"));  // Save is the default button
    ASSERT_TRUE(desktop.waitUntilGone(game->pid(), QStringLiteral("Quorvel")));
    ASSERT_TRUE(waitFor([this] { return QFileInfo::exists(settingsFile()); }, 5000));
    QFile saved(settingsFile());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.contains("gameSpeed=100")) << text.toStdString();
    EXPECT_TRUE(text.contains("backgroundColour=#500000")) << text.toStdString();
    closeTableAndExpectTheEnd();

    start();
    startScreen();
    EXPECT_EQ(tableColour(0x500000u), 0x500000u)
        << "the start screen stands before the saved table";
    pressOnStartScreen(kStartButton);
    ASSERT_TRUE(desktop.waitUntilGone(game->pid(), kStartTitle));
    EXPECT_FALSE(windowOpen(QStringLiteral("Quorvel"))) << "nothing to tell";
    // The speed dialog's lamp shows the saved speed: green for fast.
    typeKeys("alt+o g");
    const QRect lamp(dialog(QStringLiteral("Gamespeed")).topLeft() +
                         centre({kSpeedLamp.left, kSpeedLamp.top, 0, 0}, 1.0) + QPoint(8, 8),
                     QSize(10, 10));
    EXPECT_TRUE(
        waitFor([&] { return (desktop.grab(lamp).pixel(5, 5) & 0xFFFFFF) == 0x00FF00u; }, 5000))
        << "the lamp is not green";
    clickInDialog(QStringLiteral("Gamespeed"), kSpeedOk);
    ASSERT_TRUE(desktop.waitUntilGone(game->pid(), QStringLiteral("Gamespeed")));
    closeTableAndExpectTheEnd();
}

// A garbled settings file: the designed table, one message after the start screen,
// and the file kept beside itself.
TEST_F(SavedFiles, AGarbledSettingsFileGivesTheDefaultsAndIsKept) {
    const QByteArray garbage("[table]\nbackgroundColour=#5\x01\x02\nsound=\xff\xfe\ngameSp");
    ASSERT_TRUE(writeText(settingsFile(), garbage));
    start();
    const Desktop::Window splash = startScreen();
    EXPECT_EQ(tableColour(0x000000u), 0x000000u);
    pressOnStartScreen(kStartButton);
    // The message bears the program's name, as the start screen did: told apart by
    // being another window.
    ASSERT_TRUE(waitFor(
        [&] {
            const auto shown = desktop.waitForWindow(game->pid(), QStringLiteral("Quorvel"), 0);
            return shown && shown->id != splash.id;
        },
        10000))
        << "no message after the start screen";
    desktop.key(QStringLiteral("Return"));
    EXPECT_TRUE(desktop.waitUntilGone(game->pid(), QStringLiteral("Quorvel")));
    const QStringList kept = QDir(QFileInfo(settingsFile()).absolutePath())
                                 .entryList({QStringLiteral("quorvel.conf.bad-*")});
    ASSERT_EQ(kept.size(), 1);
    QFile file(QFileInfo(settingsFile()).absoluteDir().filePath(kept.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage) << "kept as it was";
    EXPECT_TRUE(tableTakesACoin());
    closeTableAndExpectTheEnd();
}

// Games played by clicks up to two wins taken; the program killed; the files whole,
// and the next start shows the high scores and goes on counting.
TEST_F(SavedFiles, HighScoresAndTheGameCountSurviveAKill) {
    // Fast, so that the games go quickly.
    ASSERT_TRUE(writeText(settingsFile(),
                          "[table]\nadvice=false\nbackgroundColour=#000000\n"
                          "backgroundPicture=\ncover=101\ngameSpeed=100\nsound=false\n"));
    start();
    startPlaying();
    const QImage liveCoin = desktop.grab(placeOnScreen(kCoin1));
    const QImage deadDraw = drawButton();
    const QImage deadTake = desktop.grab(placeOnScreen(kTakeWin));
    auto coinLive = [&] { return desktop.grab(placeOnScreen(kCoin1)) == liveCoin; };
    auto takeLive = [&] { return desktop.grab(placeOnScreen(kTakeWin)) != deadTake; };
    auto clickUntil = [&](Twips button, const std::function<bool()>& done) {
        return waitFor(
            [&] {
                if (done()) {
                    return true;
                }
                clickOnTable(button);
                return false;
            },
            20000);
    };
    auto gamesSaved = [this] { return readJson(records("statistics.json"))["games"].toInt(); };
    int games = 0;
    int wins = 0;
    for (; games < 80 && wins < 2; ++games) {
        ASSERT_TRUE(clickUntil(kCoin1, [&] { return drawButton() != deadDraw; })) << "no deal";
        ASSERT_TRUE(clickUntil(kDraw, [&] { return coinLive() || takeLive(); })) << "no draw";
        if (takeLive()) {
            ASSERT_TRUE(clickUntil(kTakeWin, coinLive)) << "the win was not taken";
            ++wins;
        }
        ASSERT_TRUE(waitFor([&] { return gamesSaved() == games + 1; }, 5000))
            << "game " << games + 1 << " was not saved as it ended";
    }
    ASSERT_EQ(wins, 2) << "no two wins in eighty games";
    const QJsonArray highscores = readJson(records("highscores.json"))["highscores"].toArray();
    ASSERT_EQ(highscores.size(), 2);

    game.reset();  // SIGKILL
    EXPECT_EQ(gamesSaved(), games);
    EXPECT_EQ(readJson(records("highscores.json"))["highscores"].toArray(), highscores);

    start();
    startPlaying();
    EXPECT_FALSE(windowOpen(QStringLiteral("Quorvel"))) << "nothing to tell";
    typeKeys("alt+s h");
    const QRect list = dialog(QStringLiteral("Quorvel - Highscore"));
    // The two rows of the list carry text; the third is empty.
    auto inked = [&](int row) {
        const QImage band = desktop.grab(
            QRect(list.left() + 20, list.top() + 36 + row * 26, list.width() - 40, 14));
        int dark = 0;
        for (int y = 0; y < band.height(); ++y) {
            for (int x = 0; x < band.width(); ++x) {
                dark += qGray(band.pixel(x, y)) < 100 ? 1 : 0;
            }
        }
        return dark > 20;
    };
    EXPECT_TRUE(waitFor([&] { return inked(0) && inked(1); }, 5000)) << "the list is empty";
    EXPECT_FALSE(inked(2)) << "more rows than wins";
    desktop.close(window(QStringLiteral("Quorvel - Highscore")));
    ASSERT_TRUE(desktop.waitUntilGone(game->pid(), QStringLiteral("Quorvel - Highscore")));

    ASSERT_TRUE(clickUntil(kCoin1, [&] { return drawButton() != deadDraw; })) << "no deal";
    ASSERT_TRUE(clickUntil(kDraw, [&] { return coinLive() || takeLive(); })) << "no draw";
    if (takeLive()) {
        ASSERT_TRUE(clickUntil(kTakeWin, coinLive));
    }
    EXPECT_TRUE(waitFor([&] { return gamesSaved() == games + 1; }, 5000))
        << "the count did not go on from the saved one";
    closeTableAndExpectTheEnd();
}

}  // namespace
}  // namespace quorvel::testing
