// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The advice before the draw on a real desktop, read as a screen reader reads the
// table: switched on by a click in the statistics window, a deal advised on the line
// under the buttons, the first DRAW with no card held refused with its cost, and the
// second one drawing.
#include <QDir>
#include <algorithm>

#include "screenreader.h"

namespace quorvel::testing {
namespace {

const QString kStatisticsTitle = QStringLiteral("Quorvel - Statistics");
const QString kSwitch = QStringLiteral("Advise me before each draw");
const QString kSignature = QStringLiteral("Quorvel draw poker - play credits only");

// The line under the buttons holds 45 characters.
constexpr int kLineLength = 45;

class AdviceOnTheTable : public ScreenReader {
protected:
    // A picture of the screen for a player to see, when asked for
    // (QUORVEL_SCENARIO_SHOTS names a folder).
    void shoot(const char* name) {
        const QString folder = qEnvironmentVariable("QUORVEL_SCENARIO_SHOTS");
        if (!folder.isEmpty()) {
            desktop.saveScreen(QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png")));
        }
    }

    // The switch ticked by a click where the reader finds it; the window closed again,
    // so that the table lies open.
    void switchAdviceOn() {
        typeKeys("alt+s s");
        const Desktop::Window statistics = window(kStatisticsTitle);
        const std::optional<QRect> box = placeOf(kSwitch);
        ASSERT_TRUE(box.has_value()) << "no check box \"Advise me before each draw\"";
        desktop.click(box->center());
        const Reading switched = readUntil(kStatisticsTitle, [](const Reading& reading) {
            const Accessible* found = reading.find(QStringLiteral("check box"), kSwitch);
            return found != nullptr && found->has("checked");
        });
        const Accessible* found = switched.find(QStringLiteral("check box"), kSwitch);
        ASSERT_NE(found, nullptr) << switched.describe().toStdString();
        ASSERT_TRUE(found->has("checked")) << "the click ticked it";
        shoot("advice-switch");
        desktop.close(statistics);
        ASSERT_TRUE(desktop.waitUntilGone(game->pid(), kStatisticsTitle));
    }

    // A coin pressed until a deal has ended: five faces, each to be held. A coin
    // pressed while the last game's banner still drops is not taken, so it is pressed
    // again.
    Reading deal() {
        auto ended = [](const Reading& reading) {
            const std::vector<Accessible> cards = reading.cards();
            return cards.size() == 5 && std::all_of(cards.begin(), cards.end(), [](const auto& c) {
                       return namedByFace(c) && c.has("enabled");
                   });
        };
        Reading reading;
        for (int press = 0; press < 3 && !ended(reading); ++press) {
            clickOnTable(kCoin1);
            reading = readUntil(
                kTableTitle,
                [&](const Reading& now) {
                    return ended(now) && now.labelShowing(QStringLiteral("Best: hold "));
                },
                15000);
        }
        return reading;
    }

    // The cards drawn: none of them can be held any more.
    Reading drawn() {
        return readUntil(kTableTitle, [](const Reading& reading) {
            const std::vector<Accessible> cards = reading.cards();
            return cards.size() == 5 && std::none_of(cards.begin(), cards.end(), [](const auto& c) {
                       return c.has("enabled");
                   });
        });
    }
};

TEST_F(AdviceOnTheTable, ADrawWithNothingHeldIsHeldBackOnceWithItsCost) {
    startPlaying();
    switchAdviceOn();
    if (HasFatalFailure()) {
        return;
    }

    // Where holding nothing is best, it draws at once; the next deal is tried.
    for (int tried = 0; tried < 8; ++tried) {
        const Reading dealt = deal();
        const std::optional<Accessible> advice = dealt.labelShowing(QStringLiteral("Best: hold "));
        ASSERT_TRUE(advice.has_value()) << "the deal's end names the best hold:\n"
                                        << dealt.describe().toStdString();
        EXPECT_LE(advice->name.size(), kLineLength) << advice->name.toStdString();
        EXPECT_TRUE(advice->name.endsWith(QLatin1Char(')'))) << advice->name.toStdString();
        const std::vector<Accessible> before = dealt.cards();
        shoot("advice-dealt");

        clickOnTable(kDraw);
        if (advice->name.startsWith(QStringLiteral("Best: hold nothing"))) {
            const Reading now = drawn();
            EXPECT_FALSE(now.labelShowing(QStringLiteral("Yours ")).has_value())
                << "the best hold draws at once";
            clickOnTable(kTakeWin);  // a win drawn is taken; otherwise nothing happens
            continue;
        }

        const Reading refused = readUntil(kTableTitle, [](const Reading& reading) {
            return reading.labelShowing(QStringLiteral("Yours ")).has_value();
        });
        const std::optional<Accessible> cost = refused.labelShowing(QStringLiteral("Yours "));
        ASSERT_TRUE(cost.has_value()) << "the first press is held back:\n"
                                      << refused.describe().toStdString();
        EXPECT_TRUE(cost->name.contains(QStringLiteral(", costs "))) << cost->name.toStdString();
        EXPECT_TRUE(cost->name.endsWith(QStringLiteral(" - DRAW again")))
            << cost->name.toStdString();
        EXPECT_LE(cost->name.size(), kLineLength);
        const std::vector<Accessible> stay = refused.cards();
        ASSERT_EQ(stay.size(), 5u);
        for (std::size_t k = 0; k < stay.size(); ++k) {
            EXPECT_EQ(stay[k].name, before[k].name) << "nothing drawn yet, card " << k + 1;
            EXPECT_TRUE(stay[k].has("enabled")) << "still to be held, card " << k + 1;
        }
        shoot("advice-refused");

        clickOnTable(kDraw);
        const Reading after = drawn();
        const std::vector<Accessible> cards = after.cards();
        ASSERT_EQ(cards.size(), 5u) << after.describe().toStdString();
        for (std::size_t k = 0; k < cards.size(); ++k) {
            EXPECT_NE(cards[k].name, before[k].name) << "no card was held, card " << k + 1;
        }
        for (const char* advised : {"Best: ", "Yours "}) {
            for (const Accessible& object : after.objects) {
                EXPECT_FALSE(object.name.startsWith(QLatin1String(advised)))
                    << "the line's own words after the draw: " << object.name.toStdString();
            }
        }
        EXPECT_NE(after.find(QStringLiteral("label"), kSignature), nullptr)
            << after.describe().toStdString();
        shoot("advice-drawn");
        closeTableAndExpectTheEnd();
        return;
    }
    FAIL() << "no deal in eight was advised to hold a card";
}

}  // namespace
}  // namespace quorvel::testing
