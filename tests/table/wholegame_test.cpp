// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games played by clicking the table's real buttons and card images, checked
// after every ending against a ledger kept here from what the screen showed.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <set>

#include "tablewindow.h"

namespace quorvel::testing {
namespace {

// Plays many games through simulated mouse clicks on the table window and checks the screen after
// each ending against a credit ledger kept in the test; a second test checks which mouse buttons
// hold a card. Game wraps TableWindow with small readers for a named widget's text, number,
// enabled and visible state, plus litLabel, faces and expectGameOverState, which the loop calls
// after each deal, draw and ending. Each round bets, holds a bit pattern of cards and draws. It
// then either finds no lit label and counts a loss, or takes or gambles the win before the ledger
// is compared.
constexpr int kWhite = 0xFFFFFF;

struct Game : TableWindow {
    // Sets speed 100 and sound off once, before any click, so every round of the run uses these
    // settings.
    Game() {
        form.setGameSpeed(100);
        form.setSoundOn(false);
    }

    QString text(const char* name) { return widget(name)->property("text").toString(); }
    // QString::toInt yields 0 for text that is not a number, so a blank caption reads as 0.
    int number(const char* name) { return text(name).toInt(); }
    bool enabled(const char* name) { return widget(name)->isEnabled(); }
    bool visible(const char* name) { return widget(name)->isVisible(); }
    void click(const char* name, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(widget(name), button);
    }

    // The value label lit white by the evaluation, if any.
    const char* litLabel() {
        // Scans every value label for the one whose foreColor equals kWhite. A second match
        // records a failure but keeps the later name. The round loop treats nullptr as a losing
        // hand.
        const char* lit = nullptr;
        for (const char* name : kValueLabels) {
            if (widget(name)->property("foreColor").toInt() == kWhite) {
                EXPECT_EQ(lit, nullptr) << "two labels lit";
                lit = name;
            }
        }
        return lit;
    }

    std::set<QString> faces() {
        // A set collapses repeated picture names, so a size below the card count means two cards
        // show the same face.
        std::set<QString> shown;
        for (const char* card : kCards) {
            shown.insert(widget(card)->property("picture").toString());
        }
        return shown;
    }

    // After an ending, every coin is enabled for the next bet, while the draw, take, gamble and
    // colour buttons and every card are disabled. Exactly one of YOUWIN and GameOver is visible,
    // chosen by won.
    void expectGameOverState(bool won) {
        for (const char* coin : kCoins) {
            EXPECT_TRUE(enabled(coin)) << coin;
        }
        for (const char* name : {"GIVE", "Comm_Take", "Comm_Gamble", "red", "Black"}) {
            EXPECT_FALSE(enabled(name)) << name;
        }
        for (const char* card : kCards) {
            EXPECT_FALSE(enabled(card)) << card;
        }
        EXPECT_TRUE(visible("Signatur"));
        EXPECT_EQ(visible("YOUWIN"), won);
        EXPECT_EQ(visible("GameOver"), !won);
        EXPECT_EQ(widget("red")->property("backColor").toInt(), 0xC0C0FF);
        EXPECT_EQ(widget("Black")->property("backColor").toInt(), 0x808080);
    }
};

// QUORVEL_SOAK_GAMES sets how many games; the sanitizer soak plays ten thousand.
int gamesToPlay() {
    // An unset variable gives 300 games. A value toInt cannot read, or one below 1, becomes 1
    // through std::max; for example "abc" reads as 0 and plays one game.
    const QByteArray games = qgetenv("QUORVEL_SOAK_GAMES");
    return games.isEmpty() ? 300 : std::max(1, games.toInt());
}

TEST(WholeGame, HundredsOfGamesByClicksKeepTheLedger) {
    Game game;
    long credits = 0;
    int takes = 0, gambles = 0, losses = 0;
    const int rounds = gamesToPlay();
    for (int round = 0; round < rounds; ++round) {
        // The bet cycles through 1 to 5: round 7 gives 7 % 5 + 1 = 3 and clicks kCoins[2]. The
        // coin click pays the bet and deals, so the ledger drops first and may go negative.
        const int bet = round % 5 + 1;
        game.click(kCoins[bet - 1]);
        credits -= bet;
        ASSERT_EQ(game.number("Wert_cr"), credits);
        ASSERT_EQ(game.number("Wert_of_bet"), bet);
        ASSERT_EQ(game.text("Wert_of_win"), "0");
        ASSERT_TRUE(game.enabled("GIVE"));
        ASSERT_EQ(game.faces().size(), 5u) << "five distinct faces dealt";
        // Kept so the draw can be checked: held faces must stay and replaced ones must be new.
        const std::set<QString> dealt = game.faces();

        // Hold a pattern that follows the round: Bild1 and Bild2 by a press, the
        // others by a click.
        for (int k = 0; k < 5; ++k) {
            // Bit k of round decides whether card k is held, so every 32 rounds cover all hold
            // patterns. For example, round 5 = 0b00101 holds card 0 by press and release and card
            // 2 by click.
            if ((round >> k) & 1) {
                if (k < 2) {
                    QTest::mousePress(game.widget(kCards[k]), Qt::LeftButton);
                    QTest::mouseRelease(game.widget(kCards[k]), Qt::LeftButton);
                } else {
                    game.click(kCards[k]);
                }
            }
        }
        game.click("GIVE");
        const std::set<QString> drawn = game.faces();
        ASSERT_EQ(drawn.size(), 5u) << "five distinct faces after the draw";
        std::set<QString> seen = dealt;
        seen.insert(drawn.begin(), drawn.end());
        // The union of dealt and drawn faces must hold 10 minus the held count. Round 5 holds 2
        // cards, so 3 new faces join the 5 dealt, giving 8. A replaced face that came back, or a
        // held face that changed, would alter the count.
        const int kept = __builtin_popcount(static_cast<unsigned>(round) & 31u);
        ASSERT_EQ(seen.size(), 10u - static_cast<std::size_t>(kept)) << "no dealt card returns";

        // With no lit label the hand paid nothing, the game ends at once and credits keep their
        // post-bet value.
        const char* lit = game.litLabel();
        if (lit == nullptr) {
            ++losses;
            game.expectGameOverState(false);
            ASSERT_EQ(game.number("Wert_cr"), credits);
            continue;
        }
        ASSERT_TRUE(game.enabled("Comm_Take"));
        ASSERT_TRUE(game.enabled("Comm_Gamble"));
        // The lit label's number is the win on offer. Even rounds take it, odd rounds gamble it.
        int win = game.number(lit);
        if (round % 2 == 0) {
            ++takes;
            game.click("Comm_Take");
        } else {
            ++gambles;
            game.click("Comm_Gamble");
            ASSERT_TRUE(game.visible("gamble"));
            ASSERT_EQ(game.widget("red")->property("backColor").toInt(), 0x0000FF);
            bool lost = false;
            // Guesses alternate: red on odd turns, Black on even ones. A lost guess drops the lit
            // label to 0; a won guess must show exactly double, so a win of 3 becomes 6 and then
            // 12. After a second won guess the doubled win is taken.
            for (int turn = 1; turn <= 5 && !lost; ++turn) {
                game.click(turn % 2 == 0 ? "Black" : "red");
                const QString card = game.widget("gamble")->property("picture").toString();
                EXPECT_EQ(seen.count(card), 0u) << "the gamble card is never one of the game's";
                if (game.number(lit) == 0) {
                    lost = true;
                    win = 0;
                } else {
                    ASSERT_EQ(game.number(lit), 2 * win);
                    win *= 2;
                }
                if (turn == 2 && !lost) {
                    game.click("Comm_Take");
                    break;
                }
            }
        }
        // After a lost gamble win is 0, so credits keep only the bet deducted and GameOver must
        // show; any positive win shows YOUWIN.
        credits += win;
        game.expectGameOverState(win > 0);
        ASSERT_EQ(game.number("Wert_cr"), credits);
        ASSERT_EQ(game.number("Wert_of_win"), win);
    }
    // Each ending path (take, gamble and loss) must be reached at least once during the run.
    EXPECT_GT(takes, 0);
    EXPECT_GT(gambles, 0);
    EXPECT_GT(losses, 0);
}

// Checks by position and by the machine's held flags that a right press and release on Bild1 holds
// card 0, while a right click on Bild3 leaves card 2 unheld. A card that is held moves up, so its
// y shrinks.
TEST(WholeGame, ARightPressHoldsBild1ButNotBild3) {
    Game game;
    game.click("coin1");
    const int top1 = game.widget("Bild1")->y();
    const int top3 = game.widget("Bild3")->y();
    QTest::mousePress(game.widget("Bild1"), Qt::RightButton);
    QTest::mouseRelease(game.widget("Bild1"), Qt::RightButton);
    game.click("Bild3", Qt::RightButton);
    EXPECT_LT(game.widget("Bild1")->y(), top1) << "any button on Bild1 holds it";
    EXPECT_EQ(game.widget("Bild3")->y(), top3) << "only the left button holds Bild3";
    EXPECT_TRUE(game.form.machine().state().held[0]);
    EXPECT_FALSE(game.form.machine().state().held[2]);
}

}  // namespace
}  // namespace quorvel::testing
