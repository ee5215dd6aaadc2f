// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a blind player hears of each step, unasked: one utterance as the step ends,
// from the machine's events and state.
#include <gtest/gtest.h>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QTest>
#include <vector>

#include "engine/advice.h"
#include "table/announcer.h"

#include "cards.h"
#include "fakes.h"
#include "sharedanalyzer.h"
#include "tablewindow.h"

namespace quorvel::testing {
namespace {

using engine::GambleChoice;
using engine::Phase;

class Announcements : public ::testing::Test {
protected:
    Announcements() {
        table.form.random() = engine::Random(36, [] { return std::uint64_t{3}; });
        table.form.setGameSpeed(100);
        table.form.setSoundOn(false);
    }

    QString said() { return table.form.announcer().lastSaid(); }
    void click(const char* name) { QTest::mouseClick(table.widget(name), Qt::LeftButton); }
    void key(Qt::Key key) { QTest::keyClick(&table.form, key); }
    engine::TableState& state() { return engine::MachineProbe(table.form.machine()).state(); }
    // The dealt hand replaced, as if the deal had given these cards.
    void rig(const char* cards) {
        const auto codes = hand(cards);
        std::copy(codes.begin(), codes.end(), state().hand.begin());
    }
    void holdAll() {
        for (Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5}) {
            key(digit);
        }
    }
    // The guess the next gamble card makes right or wrong.
    const char* guess(bool right) {
        const bool red =
            engine::isRed(nextGambleCard(table.form.random(), table.form.machine().state()));
        return red == right ? "red" : "Black";
    }
    QString gambleCard() {
        return seenCard(table.widget("gamble")->property("picture").toString());
    }

    TableWindow table;
};

TEST_F(Announcements, EachStepOfAGameIsSaidOnceAsItEnds) {
    click("coin3");
    QStringList dealt;
    for (const char* card : kCards) {
        dealt << seenCard(table.widget(card)->property("picture").toString());
    }
    EXPECT_TRUE(said().startsWith(QStringLiteral("Dealt: %1.").arg(dealt.join(", "))))
        << said().toStdString();

    // Holds by the digits, which leave the focus where it is.
    rig("JH JD 2S 8C 9H");
    key(Qt::Key_1);
    EXPECT_EQ(said(), "Jack of hearts, held");
    key(Qt::Key_1);
    EXPECT_EQ(said(), "Jack of hearts, not held");
    holdAll();
    EXPECT_EQ(said(), "9 of hearts, held");

    key(Qt::Key_Return);
    EXPECT_EQ(said(),
              "Drawn: Jack of hearts, Jack of diamonds, 2 of spades, 8 of clubs, 9 of hearts. "
              "Pair of jacks or better, win 3. Credits -3.");

    click("Comm_Gamble");
    EXPECT_EQ(said(), "Gamble for 3: red or black?");
    const char* right = guess(true);
    click(right);
    EXPECT_EQ(said(), QStringLiteral("Gamble card: %1, %2, right. Win 6, turns left: 4.")
                          .arg(gambleCard(), QString::fromLatin1(right).toLower()));
    click("Comm_Take");
    EXPECT_EQ(said(), "You win 6. Credits 3.");

    // A hand that wins nothing.
    click("coin1");
    rig("2H 5D 8S JC KH");
    holdAll();
    click("GIVE");
    EXPECT_EQ(said(),
              "Drawn: 2 of hearts, 5 of diamonds, 8 of spades, Jack of clubs, King of hearts. "
              "No win, game over. Credits 2.");

    // A gamble lost.
    click("coin2");
    rig("KH KD KS 4C 4H");
    holdAll();
    click("GIVE");
    EXPECT_TRUE(said().endsWith(QLatin1String("Full house, win 16. Credits 0.")))
        << said().toStdString();
    click("Comm_Gamble");
    const char* wrong = guess(false);
    const QString colour = QLatin1String(wrong) == QLatin1String("red") ? "black" : "red";
    click(wrong);
    EXPECT_EQ(said(), QStringLiteral("Gamble card: %1, %2, wrong. The win is lost, game over. "
                                     "Credits 0.")
                          .arg(gambleCard(), colour));

    // Five right guesses collect by themselves.
    click("coin1");
    rig("JH JD 2S 8C 9H");
    holdAll();
    click("GIVE");
    click("Comm_Gamble");
    for (int turn = 1; turn <= 5; ++turn) {
        click(guess(true));
    }
    EXPECT_EQ(table.form.machine().phase(), Phase::Idle);
    EXPECT_TRUE(said().endsWith(QLatin1String(", right. You win 32. Credits 31.")))
        << said().toStdString();
}

// A dealt hand that already wins says so; the cards are said by their faces.
TEST_F(Announcements, ADealtWinnerIsSaidWithItsLineAndWorth) {
    for (int game = 0; game < 300; ++game) {
        click("coin2");
        if (table.form.machine().state().result) {
            const QString line = table::handName(*table.form.machine().state().result);
            EXPECT_TRUE(said().endsWith(QStringLiteral("Already made: %1, worth %2.")
                                            .arg(line)
                                            .arg(table.form.machine().state().winAmount)))
                << said().toStdString();
            return;
        }
        EXPECT_FALSE(said().contains(QLatin1String("Already"))) << said().toStdString();
        rig("2H 5D 8S JC KH");
        holdAll();
        click("GIVE");
    }
    FAIL() << "no dealt winner in 300 deals";
}

// The advice is said after the cards of the deal, and a press of DRAW held back says
// what the hold costs.
TEST_F(Announcements, TheAdviceFollowsTheDealAndADrawHeldBackSaysItsCost) {
    const auto dealt = hand("JH QH KH 2C 7D");
    const engine::HoldAdvice advice(dealt, 5, analyzer().holdValues(dealt, 5));
    table::Announcer announcer(table.form.machine(), table.form, {});
    click("coin5");
    announcer.adviceGiven(advice);
    announcer.betPlaced(5);
    announcer.stepEnded();
    EXPECT_TRUE(said().contains(QLatin1String("Dealt: ")));
    EXPECT_TRUE(announcer.lastSaid().endsWith(
        QStringLiteral(
            "Advice: hold Jack of hearts, Queen of hearts, King of hearts, worth %1 a coin.")
            .arg(QLocale().toString(advice.worthHundredths(0b111) / 100.0, 'f', 2))))
        << announcer.lastSaid().toStdString();

    announcer.drawHeldBack(advice, 0b011);
    announcer.stepEnded();
    EXPECT_EQ(announcer.lastSaid(),
              QStringLiteral("DRAW held back: your hold is worth %1 a coin, %2 less than the "
                             "best. DRAW again to draw with it.")
                  .arg(QLocale().toString(advice.worthHundredths(0b011) / 100.0, 'f', 2),
                       QLocale().toString(advice.costHundredths(0b011) / 100.0, 'f', 2)));

    // Nothing new, nothing said again.
    const QString before = announcer.lastSaid();
    announcer.stepEnded();
    EXPECT_EQ(announcer.lastSaid(), before);
}

// A screen reader listening gets each utterance as a notification shown, with the
// words as its name.
TEST_F(Announcements, ReachAReaderAsANotificationShown) {
    static std::vector<QAccessibleInterface*> shown;
    shown.clear();
    const QAccessible::UpdateHandler previous =
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            // The cards show up as they fall in, too.
            if (event->type() == QAccessible::ObjectShow &&
                event->accessibleInterface()->role() == QAccessible::Notification) {
                shown.push_back(event->accessibleInterface());
            }
        });
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(true);

    click("coin1");
    rig("JH JD 2S 8C 9H");
    key(Qt::Key_1);
    key(Qt::Key_2);
    platform->setActive(false);
    QAccessible::installUpdateHandler(previous);

    // Read once all three were sent, as a reader a moment late reads them: each keeps
    // its own words.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0]->text(QAccessible::Name).startsWith(QLatin1String("Dealt: ")));
    EXPECT_EQ(shown[1]->text(QAccessible::Name), "Jack of hearts, held");
    EXPECT_EQ(shown[2]->text(QAccessible::Name), "Jack of diamonds, held");
}

}  // namespace
}  // namespace quorvel::testing
