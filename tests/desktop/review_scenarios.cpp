// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review of mistakes and the analyser on a real desktop, by keys alone and read
// as a screen reader reads them: games drawn with nothing held, the review opened from
// the menu, its newest row read cell by cell, Enter taking that hand to the analyser,
// and a hand typed there worked out.
#include <QDir>
#include <algorithm>

#include "screenreader.h"

namespace quorvel::testing {
namespace {

const QString kReviewTitle = QStringLiteral("Quorvel - Review of mistakes");
const QString kAnalyserTitle = QStringLiteral("Quorvel - Analyse a hand");

class ReviewOnTheDesktop : public ScreenReader {
protected:
    // A cell the reader finds by the start of its name ("Bet: ").
    static const Accessible* cellStarting(const Reading& reading, const QString& start) {
        for (const Accessible& object : reading.objects) {
            if (object.role == QLatin1String("table cell") && object.name.startsWith(start)) {
                return &object;
            }
        }
        return nullptr;
    }

    // A game at one coin by the keys, drawn with all five held: the best hold only of a
    // hand made whole, about one deal in a hundred, so nearly every game leaves a mistake
    // (nothing held is the best hold of too many deals to count on). A win is taken. A
    // key pressed while the last game's banner still drops is dropped, so the coin is
    // pressed again until the deal is there; a 1 pressed then holds the first card.
    void playAGameHoldingAll() {
        auto dealt = [](const Reading& reading) {
            const std::vector<Accessible> cards = reading.cards();
            return cards.size() == 5 && std::all_of(cards.begin(), cards.end(), [](const auto& c) {
                       return namedByFace(c) && c.has("enabled");
                   });
        };
        bool ready = false;
        for (int press = 0; press < 3 && !ready; ++press) {
            typeKeys("1");
            ready = dealt(readUntil(kTableTitle, dealt, 15000));
        }
        ASSERT_TRUE(ready) << "no deal after three presses of 1";
        typeKeys("1 2 3 4 5");
        auto allHeld = [](const Reading& reading) {
            const std::vector<Accessible> cards = reading.cards();
            return cards.size() == 5 && std::all_of(cards.begin(), cards.end(), [](const auto& c) {
                       return c.name.endsWith(QStringLiteral(", held"));
                   });
        };
        const Reading held = readUntil(kTableTitle, allHeld);
        ASSERT_TRUE(allHeld(held)) << held.describe().toStdString();
        typeKeys("Return");
        readUntil(kTableTitle, [](const Reading& reading) {
            const std::vector<Accessible> cards = reading.cards();
            return cards.size() == 5 && std::none_of(cards.begin(), cards.end(), [](const auto& c) {
                       return c.has("enabled");
                   });
        });
        typeKeys("t");
    }
};

TEST_F(ReviewOnTheDesktop, ARowReadByKeysGoesToTheAnalyserAndATypedHandIsWorkedOut) {
    startPlaying();
    // Four games held whole leave a mistake or more.
    for (int played = 0; played < 4; ++played) {
        playAGameHoldingAll();
        if (HasFatalFailure()) {
            return;
        }
    }

    typeKeys("alt+s m");
    window(kReviewTitle);
    const Reading review = readUntil(kReviewTitle, [](const Reading& reading) {
        return cellStarting(reading, QStringLiteral("Your hold: ")) != nullptr;
    });
    const Accessible* bet = cellStarting(review, QStringLiteral("Bet: "));
    ASSERT_NE(bet, nullptr) << review.describe().toStdString();
    EXPECT_EQ(bet->name, QStringLiteral("Bet: 1"));
    const Accessible* dealt = cellStarting(review, QStringLiteral("Dealt: "));
    ASSERT_NE(dealt, nullptr);
    EXPECT_EQ(dealt->name.count(QStringLiteral(" of ")), 5) << dealt->name.toStdString();
    const Accessible* yours = cellStarting(review, QStringLiteral("Your hold: "));
    EXPECT_EQ(yours->name.mid(QStringLiteral("Your hold: ").size()),
              dealt->name.mid(QStringLiteral("Dealt: ").size()))
        << "all five held";
    const Accessible* cost = cellStarting(review, QStringLiteral("Cost: "));
    ASSERT_NE(cost, nullptr);
    EXPECT_TRUE(cost->name.endsWith(QStringLiteral(" credits"))) << cost->name.toStdString();
    EXPECT_NE(review.labelStarting(QStringLiteral("Best hold (")), QString())
        << "the newest row is worked out below the list";

    // Enter on the chosen row: the analyser opens with its hand.
    typeKeys("Return");
    window(kAnalyserTitle);
    const Reading opened = readUntil(kAnalyserTitle, [](const Reading& reading) {
        return cellStarting(reading, QStringLiteral("Note: best")) != nullptr;
    });
    EXPECT_NE(cellStarting(opened, QStringLiteral("Note: best")), nullptr)
        << opened.describe().toStdString();

    // A hand typed in the field the label's key goes to.
    typeKeys("alt+c ctrl+a");
    desktop.tool(QStringLiteral("xdotool"),
                 {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
                  QStringLiteral("AH KH QH JH 9S")});
    const Reading typed = readUntil(kAnalyserTitle, [](const Reading& reading) {
        return reading.labelStarting(QStringLiteral("Best hold (")).contains(QStringLiteral("J♥)"));
    });
    const QString best = typed.labelStarting(QStringLiteral("Best hold ("));
    EXPECT_TRUE(best.contains(QStringLiteral("\u201c4 to a royal flush\u201d")))
        << typed.describe().toStdString();
    EXPECT_NE(cellStarting(typed, QStringLiteral("Hold: Ace of hearts, King of hearts, Queen of "
                                                 "hearts, Jack of hearts")),
              nullptr);
    closeTableAndExpectTheEnd();
}

}  // namespace
}  // namespace quorvel::testing
