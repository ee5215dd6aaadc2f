// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table as a blind player's screen reader reads it: the program on a desktop with
// an accessibility bus of its own, read through pyatspi, the library Orca uses, after
// a deal and after holds made by clicks.
#include <algorithm>

#include "screenreader.h"

namespace quorvel::testing {
namespace {

// The five cards where the deal leaves them.
constexpr Twips kDealtCards[] = {
    {4200, 5000, 1095, 1455}, {5640, 5000, 1095, 1455}, {7080, 5000, 1095, 1455},
    {8520, 5000, 1095, 1455}, {9960, 5000, 1095, 1455},
};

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
    // The banner is part of each game's words, not a notification of its own.
    EXPECT_NE(before.find(QStringLiteral("label"), QStringLiteral("GAME OVER")), nullptr);

    ASSERT_TRUE(tableTakesACoin());
    const Reading dealt = readUntil(kTableTitle, [](const Reading& reading) {
        const std::vector<Accessible> cards = reading.cards();
        return cards.size() == 5 && std::all_of(cards.begin(), cards.end(), namedByFace);
    });
    const std::vector<Accessible> cards = dealt.cards();
    ASSERT_EQ(cards.size(), 5u) << dealt.describe().toStdString();
    for (const Accessible& card : cards) {
        EXPECT_TRUE(namedByFace(card)) << card.name.toStdString();
        // A button that says its hold, as a player says it.
        EXPECT_EQ(card.role, QLatin1String("push button"));
        EXPECT_TRUE(card.name.endsWith(QLatin1String(", not held"))) << card.name.toStdString();
        EXPECT_TRUE(card.has("enabled"));
    }
    // The bet was taken from the credits, and the display's name says so.
    EXPECT_EQ(dealt.labelStarting(QStringLiteral("Credits ")), QStringLiteral("Credits -1"));
    EXPECT_EQ(dealt.labelStarting(QStringLiteral("Bet ")), QStringLiteral("Bet 1"));

    // Holds by clicks on the first and the third card.
    clickOnTable(kDealtCards[0]);
    clickOnTable(kDealtCards[2]);
    auto isHeld = [](const Accessible& card) {
        return card.name.endsWith(QLatin1String(", held"));
    };
    const Reading held = readUntil(kTableTitle, [&isHeld](const Reading& reading) {
        const std::vector<Accessible> now = reading.cards();
        return now.size() == 5 && isHeld(now[0]) && isHeld(now[2]);
    });
    const std::vector<Accessible> heldCards = held.cards();
    ASSERT_EQ(heldCards.size(), 5u);
    for (std::size_t k = 0; k < heldCards.size(); ++k) {
        EXPECT_EQ(isHeld(heldCards[k]), k == 0 || k == 2) << "card " << k + 1;
        EXPECT_EQ(heldCards[k].name.section(QLatin1Char(','), 0, 0),
                  cards[k].name.section(QLatin1Char(','), 0, 0))
            << "a held card keeps its face";
    }

    // The draw ends the game: lost, GAME OVER shows; won, its paytable line says so.
    clickOnTable(kDraw);
    const Reading drawn = readUntil(kTableTitle, [](const Reading& reading) {
        const Accessible* over = reading.find(QStringLiteral("label"), QStringLiteral("GAME OVER"));
        const bool lost = over != nullptr && over->has("showing");
        bool won = false;
        for (const Accessible& label : reading.withRole(QStringLiteral("label"))) {
            won = won || label.name.endsWith(QLatin1String(", winning hand"));
        }
        return lost || won;
    });
    const Accessible* over = drawn.find(QStringLiteral("label"), QStringLiteral("GAME OVER"));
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
