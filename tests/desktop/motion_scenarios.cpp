// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's input while the cards move, at every speed, and the keyboard alone: the
// table stays alive to its desktop, and every click acts on what the player saw.
#include <QThread>
#include <functional>

#include "scenario.h"

namespace quorvel::testing {
namespace {

constexpr Twips kChance{6960, 9480, 1215, 975};  // Comm_Gamble
constexpr Twips kRed{6240, 9480, 615, 975};
constexpr Twips kSlow{240, 360, 1455, 375};       // the game speed dialog's "slow"
constexpr Twips kRoyalFlush{3360, 0, 2175, 375};  // Label_royalflush

class Motions : public Scenario {
protected:
    // DRAW shows its live picture: the game waits for the holds.
    bool waitingForTheHolds(const QImage& deadDraw, int ms) {
        return waitFor([&] { return drawButton() != deadDraw; }, ms);
    }

    void chooseSlowSpeed() {
        typeKeys("alt+o g");
        const QRect dialog = desktop.clientRect(window(QStringLiteral("Gamespeed")));
        desktop.click(dialog.topLeft() + centre(kSlow, 1.0));
        desktop.click(dialog.topLeft() + centre(kSpeedOk, 1.0));
        ASSERT_TRUE(desktop.waitUntilGone(game->pid(), QStringLiteral("Gamespeed")));
    }

    // Clicks one place, then another a moment later, as fast as a player can.
    void clickThenClick(QPoint first, QPoint second, double seconds) {
        desktop.tool(
            QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(first.x()), QString::number(first.y()),
             QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("sleep"),
             QString::number(seconds), QStringLiteral("mousemove"), QString::number(second.x()),
             QString::number(second.y()), QStringLiteral("click"), QStringLiteral("1")});
    }
};

TEST_F(Motions, ADrawClickedWhileTheCardsFlyInIsDropped) {
    startPlaying();
    const QImage deadDraw = drawButton();
    clickThenClick(placeOnScreen(kCoin1).center(), placeOnScreen(kDraw).center(), 0.15);
    ASSERT_TRUE(waitFor([this] { return creditsRed(); }, 10000)) << "no coin was taken";
    // The deal ends with DRAW live and stays so: the early click drew nothing.
    EXPECT_TRUE(waitingForTheHolds(deadDraw, 10000)) << "the cards were drawn unseen";
    QThread::msleep(1000);
    EXPECT_NE(drawButton(), deadDraw) << "the cards were drawn unseen";

    clickOnTable(kDraw);
    EXPECT_TRUE(waitFor([&] { return drawButton() == deadDraw; }, 10000))
        << "DRAW took no click after the deal";
    closeTableAndExpectTheEnd();
}

TEST_F(Motions, AGameToTheHoldsByKeysAlone) {
    startPlaying();
    const QImage deadDraw = drawButton();
    // Tab to a coin, Space to bet it; the focus then stands on DRAW.
    typeKeys("Tab space");
    ASSERT_TRUE(waitFor([this] { return creditsRed(); }, 10000)) << "no coin was taken";
    ASSERT_TRUE(waitingForTheHolds(deadDraw, 10000));
    desktop.key(QStringLiteral("space"));
    EXPECT_TRUE(waitFor([&] { return drawButton() == deadDraw; }, 10000)) << "Space did not draw";
    closeTableAndExpectTheEnd();
}

// Games by clicks until one win was taken and one gambled, each step waited for by
// what the buttons show: DRAW live after the deal, a coin or TAKE WIN live after the
// draw, red in its gamble colour once the gamble is open.
TEST_F(Motions, GamesByClicksUpToATakeAndAGamble) {
    startPlaying();
    const QImage liveCoin = desktop.grab(placeOnScreen(kCoin1));
    const QImage deadDraw = drawButton();
    const QImage deadTake = desktop.grab(placeOnScreen(kTakeWin));
    const QImage restingRed = desktop.grab(placeOnScreen(kRed));
    auto coinLive = [&] { return desktop.grab(placeOnScreen(kCoin1)) == liveCoin; };
    auto takeLive = [&] { return desktop.grab(placeOnScreen(kTakeWin)) != deadTake; };
    bool taken = false;
    bool gambled = false;
    // Clicks a button until what it starts shows: a click while the last game's
    // banner still drops is dropped like any other.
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
    for (int round = 0; round < 60 && !(taken && gambled); ++round) {
        ASSERT_TRUE(clickUntil(kCoin1, [&] { return drawButton() != deadDraw; })) << "no deal";
        ASSERT_TRUE(clickUntil(kDraw, [&] { return coinLive() || takeLive(); })) << "no draw";
        if (coinLive()) {
            continue;  // a losing hand
        }
        if (taken) {
            ASSERT_TRUE(clickUntil(kChance, [&] {
                return desktop.grab(placeOnScreen(kRed)) != restingRed;
            })) << "the gamble did not open";
            clickOnTable(kRed);
            gambled = true;
        }
        // TAKE WIN ends a won game; a gamble lost has ended it already.
        ASSERT_TRUE(clickUntil(kTakeWin, coinLive)) << "the game did not end";
        taken = true;
    }
    EXPECT_TRUE(taken && gambled) << "no win in sixty games";
    closeTableAndExpectTheEnd();
}

// At the slow speed the deal takes a few seconds; all that while the window follows
// its window manager and repaints what was hidden.
TEST_F(Motions, DuringASlowDealTheWindowRepaintsAndRefusesToClose) {
    startPlaying();
    chooseSlowSpeed();
    const QImage deadDraw = drawButton();
    const QRect paytableLine = placeOnScreen(kRoyalFlush);
    const QImage shown = desktop.grab(paytableLine);
    const Desktop::Window table = window(kTableTitle);

    clickOnTable(kCoin1);
    ASSERT_TRUE(waitFor([this] { return creditsRed(); }, 10000)) << "no coin was taken";
    ASSERT_EQ(drawButton(), deadDraw) << "the deal was over too soon to tell";
    desktop.close(table);
    desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), table.id});
    ASSERT_TRUE(waitFor([&] { return desktop.grab(paytableLine) != shown; }, 2000))
        << "the window manager did not hide the table";
    desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), table.id});
    // Uncovered, the table is painted again while the cards still move.
    EXPECT_TRUE(waitFor([&] { return desktop.grab(paytableLine) == shown; }, 1000))
        << "the uncovered table stayed unpainted";

    EXPECT_TRUE(waitingForTheHolds(deadDraw, 20000)) << "the deal did not end";
    EXPECT_TRUE(game->running()) << "the window manager's close ended the game mid-deal";
    EXPECT_TRUE(windowOpen(kTableTitle));
    closeTableAndExpectTheEnd();
}

// While a slow deal plays, the menu's keys, Tab, Space and Return act on nothing:
// neither the game speed dialog opens nor is the hand drawn unseen. Once the cards
// rest, the same keys work.
TEST_F(Motions, KeysAndTheMenuDuringADealDoNothing) {
    startPlaying();
    chooseSlowSpeed();
    const QImage deadDraw = drawButton();
    clickOnTable(kCoin1);
    ASSERT_TRUE(waitFor([this] { return creditsRed(); }, 10000)) << "no coin was taken";
    ASSERT_EQ(drawButton(), deadDraw) << "the deal was over too soon to tell";
    typeKeys("alt+o g Tab space Return");
    ASSERT_EQ(drawButton(), deadDraw) << "the deal was over before the keys were typed";
    EXPECT_TRUE(waitingForTheHolds(deadDraw, 20000)) << "the deal did not end";
    EXPECT_FALSE(windowOpen(QStringLiteral("Gamespeed"))) << "the menu took keys mid-deal";
    QThread::msleep(500);
    EXPECT_NE(drawButton(), deadDraw) << "a key drew the cards unseen";

    typeKeys("alt+o g");
    const Desktop::Window speed = window(QStringLiteral("Gamespeed"), 10000);
    ASSERT_FALSE(speed.id.isEmpty()) << "the menu took no keys after the deal";
    desktop.click(desktop.clientRect(speed).topLeft() + centre(kSpeedOk, 1.0));
    ASSERT_TRUE(desktop.waitUntilGone(game->pid(), QStringLiteral("Gamespeed")));
    closeTableAndExpectTheEnd();
}

}  // namespace
}  // namespace quorvel::testing
