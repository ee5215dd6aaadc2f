// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The advice in the statistics window: its switch, which goes through the table's
// settings door, and the counts of what the player did with the advice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QTest>
#include <memory>

#include "engine/advice.h"
#include "meters/meters.h"
#include "meters/statisticswindow.h"

#include "cards.h"
#include "fakes.h"

namespace quorvel::meters {
namespace {

using quorvel::testing::Table;

// The switch as the program wires it: the machine's setting, through its one door.
struct Door {
    explicit Door(Table& table) : table_(table) {}
    AdviceSwitch adviceSwitch() {
        return {
            [this] { return table_.machine.settings().advice; },
            [this](bool on) {
                ++turns;
                table_.changeSettings([on](engine::Settings& settings) { settings.advice = on; });
            }};
    }
    int turns = 0;

private:
    Table& table_;
};

QCheckBox* adviceBox(const StatisticsWindow& window) {
    return window.findChild<QCheckBox*>("adviceSwitch");
}

TEST(AdviceSwitch, SwitchesTheTablesAdviceByAClickOrTheSpaceKey) {
    Table table;
    Meters meters;
    Door door(table);
    StatisticsWindow window(meters, door.adviceSwitch());
    window.show();
    QCheckBox* box = adviceBox(window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Advise me before each draw");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(box->isChecked()) << "off, as the table is";
    const auto* strategy = qobject_cast<const QGroupBox*>(box->parentWidget());
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(strategy->title(), "Strategy") << "beside the strategy figures";

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(table.machine.settings().advice);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(door.turns, 1);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(table.machine.settings().advice);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(door.turns, 2);
}

TEST(AdviceSwitch, ShowsASettingChangedElsewhere) {
    Table table;
    Meters meters;
    meters.watch(table.machine);
    Door door(table);
    StatisticsWindow window(meters, door.adviceSwitch());
    ASSERT_FALSE(adviceBox(window)->isChecked());

    // The saved configuration brought back, say: the next game's end shows it.
    table.changeSettings([](engine::Settings& settings) { settings.advice = true; });
    table.drawWith(1, "2H 5D 8S JC KH");
    EXPECT_TRUE(adviceBox(window)->isChecked());
    EXPECT_EQ(door.turns, 0) << "read, never written back";
}

TEST(AdviceSwitch, CannotBeUsedWithoutATable) {
    Meters meters;
    StatisticsWindow window(meters);
    ASSERT_NE(adviceBox(window), nullptr);
    EXPECT_FALSE(adviceBox(window)->isEnabled());
    EXPECT_FALSE(adviceBox(window)->isChecked());
}

// A machine advised from the meters' own analyser, as the program wires it.
class AdviceRecord : public ::testing::Test {
protected:
    AdviceRecord() {
        meters.watch(table.machine);
        table.machine.setAdvice(std::make_shared<engine::AnalyzerAdvice>(meters.analysis()));
        table.changeSettings([](engine::Settings& settings) { settings.advice = true; });
        meters.analysis().analyzer();  // the tables are ready
    }

    // A deal of these cards, the holds made (bit k holds position k), and DRAW pressed
    // until it draws.
    void play(int bet, const char* dealt, unsigned first, unsigned second) {
        table.machine.placeBet(bet);
        const auto codes = quorvel::testing::hand(dealt);
        std::copy(codes.begin(), codes.end(), table.state().hand.begin());
        table.probe.adviseDeal();
        for (unsigned holds : {first, second}) {
            for (int k = 0; k < 5; ++k) {
                if (((holds ^ static_cast<unsigned>(table.state().held.to_ulong())) & (1u << k)) !=
                    0) {
                    table.machine.toggleHold(k);
                }
            }
            if (table.machine.phase() == engine::Phase::Holding) {
                table.machine.draw();
            }
        }
        ASSERT_NE(table.machine.phase(), engine::Phase::Holding);
    }

    Table table;
    Meters meters;
};

TEST_F(AdviceRecord, CountsHoldsCorrectedAndKeptAgainstTheAdvice) {
    StatisticsWindow window(meters);
    EXPECT_EQ(window.figure("correctedAfterAdvice"), "0");
    EXPECT_EQ(window.figure("keptAgainstAdvice"), "0");

    play(5, "2H 2S 7H 9H KH", 0b00011, 0b11101);  // the pair, then the four hearts
    if (table.machine.phase() == engine::Phase::Deciding) {
        table.machine.takeWin();
    }
    play(5, "AH KH QH JH 3H", 0b11111, 0b11111);  // the flush kept: it wins 25
    const std::int32_t credits = table.machine.state().credits;
    table.machine.takeWin();
    EXPECT_EQ(table.machine.state().credits, credits + 25) << "paid as played";

    EXPECT_EQ(window.figure("correctedAfterAdvice"), "1");
    EXPECT_EQ(window.figure("keptAgainstAdvice"), "1");
    EXPECT_EQ(window.figure("allCorrectedAfterAdvice"), "1");
    EXPECT_EQ(window.figure("allKeptAgainstAdvice"), "1");
    EXPECT_EQ(window.figure("ratedGames"), "2");
    EXPECT_EQ(window.figure("costlyHolds"), "1") << "the flush kept whole";
    EXPECT_EQ(window.figure("biggestWin"), "25");
}

// Cleared in the middle of a game whose draw the advice held back: the game counts
// whole in the session that starts afresh, its advice too.
TEST_F(AdviceRecord, AGameUnderWayKeepsItsAdviceWhenTheStatisticsAreCleared) {
    StatisticsWindow window(meters);
    play(5, "AH KH QH JH 3H", 0b11111, 0b11111);
    ASSERT_EQ(table.machine.phase(), engine::Phase::Deciding);
    ASSERT_TRUE(meters.clearStatistics());
    EXPECT_EQ(window.figure("keptAgainstAdvice"), "1");
    table.machine.takeWin();
    EXPECT_EQ(window.figure("keptAgainstAdvice"), "1");
    EXPECT_EQ(window.figure("allKeptAgainstAdvice"), "1");
    EXPECT_EQ(window.figure("games"), "1");
}

}  // namespace
}  // namespace quorvel::meters
