// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <memory>

#include "desktop.h"

namespace quorvel::testing {

inline const QString kTableTitle = QStringLiteral("QUORVEL  -  Version 1.55e");
inline const QString kHelpTitle = QStringLiteral("Quorvel - Helpbrowser");
// The start screen has no caption; the window system names it after the program.
inline const QString kStartTitle = QStringLiteral("Quorvel");

// A design place in twips: left, top, width, height.
struct Twips {
    int left, top, width, height;
};

// A few controls of the table and the start screen, where the design puts them.
inline constexpr Twips kCoin1{9600, 8280, 1215, 975};
inline constexpr Twips kCredits{5640, 7680, 1695, 375};  // Wert_cr
inline constexpr Twips kDraw{4320, 9480, 1215, 975};     // GIVE
inline constexpr Twips kStartButton{4800, 3120, 1455, 375};
inline constexpr Twips kHelpButton{4800, 2640, 1455, 375};
inline constexpr Twips kTakeWin{9600, 9480, 1215, 975};  // Comm_Take
inline constexpr Twips kSpeedOk{360, 2640, 1215, 375};   // the game speed dialog's OKButton

// One scenario: the shipped program on a desktop of its own, and what a player does
// there. A failing scenario leaves a picture of its screen beside the test program.
class Scenario : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.ready()) << desktop.error().toStdString();
        // Another build of the program (the sanitized one) can stand in for this one.
        const QString program =
            qEnvironmentVariable("QUORVEL_SCENARIO_PROGRAM", QStringLiteral(QUORVEL_PROGRAM));
        game = std::make_unique<Game>(desktop, program, QStringLiteral(QUORVEL_DATA_DIR));
        ASSERT_TRUE(game->running()) << "the program did not start";
    }

    void TearDown() override {
        if (HasFailure()) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            const QString name =
                QStringLiteral("%1.%2.png")
                    .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))
                    .replace(QLatin1Char('/'), QLatin1Char('_'));
            desktop.saveScreen(QDir::current().filePath(name));
            // A desktop that never came up has no program to ask.
            if (game) {
                std::printf("the program said:\n%s\n", qPrintable(game->errorOutput()));
            }
        }
    }

    // A window of the program, waited for by its title while the program runs.
    Desktop::Window window(const QString& title, int ms = 20000) {
        std::optional<Desktop::Window> found;
        waitFor(
            [&] {
                found = desktop.waitForWindow(game->pid(), title, 0);
                return found.has_value() || !game->running();
            },
            ms);
        if (!found) {
            ADD_FAILURE() << "no window \"" << title.toStdString() << "\""
                          << (game->running() ? "" : ": the program has ended");
            return {};
        }
        return *found;
    }

    bool windowOpen(const QString& title) {
        return desktop.waitForWindow(game->pid(), title, 0).has_value();
    }

    Desktop::Window startScreen() { return window(kStartTitle); }

    // START pressed on the start screen, which goes and leaves the table to play.
    void startPlaying() {
        window(kTableTitle);
        pressOnStartScreen(kStartButton);
        ASSERT_TRUE(desktop.waitUntilGone(game->pid(), kStartTitle));
    }

    // Keys typed one after another, as "alt+o s" names them.
    void typeKeys(const char* keys) {
        for (const QString& key : QString::fromLatin1(keys).split(QLatin1Char(' '))) {
            desktop.key(key);
        }
    }

    void pressOnStartScreen(Twips button) {
        // The start screen's Frame1 fills its inside from the corner.
        const Desktop::Window screen = startScreen();
        QPoint at;
        // A slow start (the sanitized program beside other work) can leave the screen
        // listed but not yet shown, and the click would fall on the table behind it.
        EXPECT_TRUE(waitFor(
            [&] {
                at = desktop.clientRect(screen).topLeft() + centre(button, 1.0);
                return desktop.showsAt(screen, at);
            },
            20000))
            << "the start screen never showed at " << at.x() << "," << at.y();
        desktop.click(at);
    }

    static QPoint centre(Twips place, double scale) {
        return {static_cast<int>(std::lround((place.left + place.width / 2.0) * scale / 15)),
                static_cast<int>(std::lround((place.top + place.height / 2.0) * scale / 15))};
    }

    // Where a control of the table is on the screen: the design area of 1024 x 721
    // pixels scaled by one factor to fit below the menu bar, centred.
    QRect placeOnScreen(Twips place) {
        const QRect client = desktop.clientRect(window(kTableTitle));
        const QRect view = client.adjusted(0, menuBarHeight(client), 0, 0);
        const double scale = std::min(view.width() / 1024.0, view.height() / 721.0);
        const QPoint surface(view.left() + (view.width() - std::lround(1024 * scale)) / 2,
                             view.top() + (view.height() - std::lround(721 * scale)) / 2);
        auto at = [scale](int twips) { return static_cast<int>(std::lround(twips * scale / 15)); };
        return {surface.x() + at(place.left), surface.y() + at(place.top), at(place.width),
                at(place.height)};
    }

    // Where the black table begins below the menu bar, down the window's right edge.
    int menuBarHeight(QRect client) {
        const QImage edge = desktop.grab(QRect(client.right() - 2, client.top(), 1, 200));
        for (int y = 0; y < edge.height(); ++y) {
            if ((edge.pixel(0, y) & 0xFFFFFF) == 0) {
                return y;
            }
        }
        return 0;
    }

    void clickOnTable(Twips place) { desktop.click(placeOnScreen(place).center()); }

    // Whether the credits show in red: below zero, after a bet from none.
    bool creditsRed() {
        const QImage credits = desktop.grab(placeOnScreen(kCredits));
        int red = 0;
        for (int y = 0; y < credits.height(); ++y) {
            for (int x = 0; x < credits.width(); ++x) {
                const QRgb pixel = credits.pixel(x, y);
                red += qRed(pixel) > 180 && qGreen(pixel) < 80 && qBlue(pixel) < 80 ? 1 : 0;
            }
        }
        return red > 10;
    }

    QImage drawButton() { return desktop.grab(placeOnScreen(kDraw)); }

    // A coin pressed on the table is taken: the credits go below zero, and the deal
    // runs to its end, where DRAW comes alive.
    bool tableTakesACoin() {
        const QImage deadDraw = drawButton();
        clickOnTable(kCoin1);
        return waitFor([this] { return creditsRed(); }, 10000) &&
               waitFor([&] { return drawButton() != deadDraw; }, 20000);
    }

    // The window manager's close of the table, after which the program ends by itself.
    // A close while cards still move (a slow or sanitized build) is refused, so the
    // player closes again, as long as the window is there.
    void closeTableAndExpectTheEnd() {
        const Desktop::Window table = window(kTableTitle);
        std::optional<int> status;
        for (int attempt = 0; attempt < 10 && game->running() && !status; ++attempt) {
            desktop.close(table);
            status = game->waitForExit(3000);
        }
        EXPECT_FALSE(game->running()) << "the program did not end";
        ASSERT_TRUE(status.has_value()) << "the program crashed";
        EXPECT_EQ(*status, 0);
    }

    Desktop desktop;
    std::unique_ptr<Game> game;
};

}  // namespace quorvel::testing
