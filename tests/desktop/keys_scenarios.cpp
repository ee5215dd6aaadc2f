// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games by the keyboard alone, as the X server delivers real key presses under
// openbox: a bet, two holds and a draw, after which the held cards are still the
// cards that were held, read from the screen.
#include <QThread>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "scenario.h"

namespace quorvel::testing {
namespace {

// Where the deal leaves the cards, and a held one 500 twips higher.
constexpr std::array<int, 5> kCardLefts = {4200, 5640, 7080, 8520, 9960};
constexpr int kDealtTop = 5000;
constexpr int kHeldTop = kDealtTop - 500;
constexpr int kCardWidth = 1095;
constexpr int kCardHeight = 1455;

class Keys : public Scenario {
protected:
    static Twips cardPlace(int position, bool held) {
        return {kCardLefts[static_cast<std::size_t>(position)], held ? kHeldTop : kDealtTop,
                kCardWidth, kCardHeight};
    }
    // The card's face without its edge, where a focus mark would be drawn.
    QImage face(int position, bool held) {
        return desktop.grab(placeOnScreen(cardPlace(position, held)).adjusted(6, 6, -6, -6));
    }
    // The band a held card rises into, bare table while it rests.
    QImage band(int position) {
        const Twips card = cardPlace(position, true);
        return desktop.grab(
            placeOnScreen({card.left, card.top, card.width, kDealtTop - kHeldTop - 60})
                .adjusted(6, 0, -6, 0));
    }

    // The face once it has stopped changing for a moment.
    QImage settled(int position, bool held) {
        QImage last = face(position, held);
        waitFor(
            [&] {
                QThread::msleep(150);
                QImage now = face(position, held);
                const bool same = now == last;
                last = now;
                return same;
            },
            5000);
        return last;
    }

    // The bet typed; the deal ends with DRAW live.
    void bet(const char* keys) {
        deadDraw_ = drawButton();
        typeKeys(keys);
        ASSERT_TRUE(waitFor([this] { return creditsRed(); }, 10000)) << "no coin was taken";
        ASSERT_TRUE(waitFor([&] { return drawButton() != deadDraw_; }, 10000)) << "no deal";
        for (int position = 0; position < 5; ++position) {
            dealt_[static_cast<std::size_t>(position)] = settled(position, false);
        }
    }

    // The card at the position held by the keys: it rises by 500 twips and shows
    // there as it showed at rest.
    void hold(int position, const char* keys) {
        const QImage bare = band(position);
        typeKeys(keys);
        ASSERT_TRUE(waitFor([&] { return band(position) != bare; }, 5000))
            << "card " << position + 1 << " was not held";
        held_.emplace_back(position, settled(position, true));
        EXPECT_EQ(held_.back().second, dealt_[static_cast<std::size_t>(position)])
            << "card " << position + 1 << " changed as it rose";
    }

    // The draw typed: the held cards stay as they were, the others are new. Every card
    // stands 500 twips up after a draw, the new ones dropped in that far.
    void draw(const char* keys) {
        typeKeys(keys);
        ASSERT_TRUE(waitFor([&] { return drawButton() == deadDraw_; }, 20000)) << "no draw";
        for (const auto& [position, shown] : held_) {
            EXPECT_EQ(settled(position, true), shown)
                << "held card " << position + 1 << " changed in the draw";
        }
        // A drawn card is never one already seen in the game.
        for (int position = 0; position < 5; ++position) {
            const bool kept = std::any_of(held_.begin(), held_.end(), [position](const auto& card) {
                return card.first == position;
            });
            if (!kept) {
                EXPECT_NE(settled(position, true), dealt_[static_cast<std::size_t>(position)])
                    << "card " << position + 1 << " was not drawn";
            }
        }
    }

    QImage deadDraw_;
    std::array<QImage, 5> dealt_;
    std::vector<std::pair<int, QImage>> held_;
};

// The digit 5 bets five coins, 2 and 4 hold, Enter draws; Enter then takes a win and
// bets the same five coins again.
TEST_F(Keys, TheDigitsBetAndHoldAndEnterDraws) {
    startPlaying();
    const QImage deadTake = desktop.grab(placeOnScreen(kTakeWin));
    ASSERT_NO_FATAL_FAILURE(bet("5"));
    ASSERT_NO_FATAL_FAILURE(hold(1, "2"));
    ASSERT_NO_FATAL_FAILURE(hold(3, "4"));
    ASSERT_NO_FATAL_FAILURE(draw("Return"));

    if (desktop.grab(placeOnScreen(kTakeWin)) != deadTake) {
        desktop.key(QStringLiteral("Return"));
        ASSERT_TRUE(
            waitFor([&] { return desktop.grab(placeOnScreen(kTakeWin)) == deadTake; }, 10000))
            << "Enter did not take the win";
    }
    // A key made while the ending's banner still drops is dropped: it is typed again,
    // long after a deal it started would have ended.
    EXPECT_TRUE(waitFor(
        [&] {
            if (drawButton() != deadDraw_) {
                return true;
            }
            desktop.key(QStringLiteral("Return"));
            return waitFor([&] { return drawButton() != deadDraw_; }, 3000);
        },
        20000))
        << "Enter did not bet again";
    closeTableAndExpectTheEnd();
}

// Tab and Space bet, leaving the focus on DRAW; Tab goes on to the cards, left to
// right, marking the one it stands on, and Space holds it; the keypad's Enter draws.
TEST_F(Keys, TabReachesTheCardsAndSpaceHoldsThem) {
    startPlaying();
    ASSERT_NO_FATAL_FAILURE(bet("Tab space"));
    const QRect first = placeOnScreen(cardPlace(0, false));
    const QImage unmarked = desktop.grab(first);
    desktop.key(QStringLiteral("Tab"));
    EXPECT_TRUE(waitFor([&] { return desktop.grab(first) != unmarked; }, 5000))
        << "Tab from DRAW did not mark the first card";
    ASSERT_NO_FATAL_FAILURE(hold(1, "Tab space"));
    ASSERT_NO_FATAL_FAILURE(hold(3, "Tab Tab space"));
    ASSERT_NO_FATAL_FAILURE(draw("KP_Enter"));
    closeTableAndExpectTheEnd();
}

// F1 opens the help with its start page and Ctrl+Q ends the program, as their menu
// entries do; while a settings dialog holds the table, or the cards are dealt,
// neither does anything.
// Apart from the games by keys: it opens the help's web engine, which the runs with
// the sanitized program leave out.
using HelpKeys = Keys;

TEST_F(HelpKeys, F1OpensTheHelpAndCtrlQQuitsWhereTheirEntriesWould) {
    startPlaying();
    const QString cover = QStringLiteral("Cover");
    typeKeys("alt+o c");
    window(cover);
    typeKeys("F1 ctrl+q");
    QThread::msleep(1500);
    EXPECT_TRUE(game->running()) << "Ctrl+Q quit past the cover dialog";
    EXPECT_FALSE(windowOpen(kHelpTitle)) << "F1 opened the help past the cover dialog";
    // The dialog's marked back is the one in use: Space keeps it and closes the dialog.
    typeKeys("space");
    ASSERT_TRUE(desktop.waitUntilGone(game->pid(), cover));

    // Keys typed as a deal begins are dropped with the clicks made then.
    ASSERT_NO_FATAL_FAILURE(bet("1 F1 ctrl+q"));
    EXPECT_TRUE(game->running()) << "Ctrl+Q quit during the deal";
    EXPECT_FALSE(windowOpen(kHelpTitle)) << "F1 opened the help during the deal";

    // The help comes up beside the game with its start page, whose header is the
    // table's green felt.
    typeKeys("F1");
    const Desktop::Window help = window(kHelpTitle, 90000);
    ASSERT_TRUE(game->running()) << "the help ended the program";
    const auto feltShown = [&] {
        const QImage page = desktop.grab(desktop.clientRect(help));
        int felt = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QRgb pixel = page.pixel(x, y);
                felt += qRed(pixel) < 30 && qGreen(pixel) > 50 && qGreen(pixel) < 110 &&
                                qBlue(pixel) < 60
                            ? 1
                            : 0;
            }
        }
        return felt > 2000;
    };
    EXPECT_TRUE(waitFor(feltShown, 60000)) << "the help shows no start page";

    // Back at the table, Ctrl+Q ends the program, the help with it.
    clickOnTable({100, 5000, 100, 100});
    typeKeys("ctrl+q");
    const std::optional<int> status = game->waitForExit(20000);
    ASSERT_TRUE(status.has_value()) << "Ctrl+Q did not end the program";
    EXPECT_EQ(*status, 0);
}

}  // namespace
}  // namespace quorvel::testing
