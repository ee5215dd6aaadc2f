// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's buttons and cards show what the machine allows: at the end of every
// step of games played by clicks, each one's Enabled flag is what allowed() says.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <random>
#include <string>
#include <vector>

#include "engine/legality.h"

#include "fakes.h"
#include "tablewindow.h"

namespace quorvel::testing {
namespace {

using engine::Allowed;

struct Control {
    const char* name;
    bool (*allows)(const Allowed&);
};

const Control kControls[] = {
    {"coin1", [](const Allowed& a) { return a.bet(1); }},
    {"coin2", [](const Allowed& a) { return a.bet(2); }},
    {"coin3", [](const Allowed& a) { return a.bet(3); }},
    {"coin4", [](const Allowed& a) { return a.bet(4); }},
    {"coin5", [](const Allowed& a) { return a.bet(5); }},
    {"Bild1", [](const Allowed& a) { return a.hold(0); }},
    {"Bild2", [](const Allowed& a) { return a.hold(1); }},
    {"Bild3", [](const Allowed& a) { return a.hold(2); }},
    {"Bild4", [](const Allowed& a) { return a.hold(3); }},
    {"Bild5", [](const Allowed& a) { return a.hold(4); }},
    {"GIVE", [](const Allowed& a) { return a.draw; }},
    {"Comm_Take", [](const Allowed& a) { return a.takeWin; }},
    {"Comm_Gamble", [](const Allowed& a) { return a.gamble; }},
    {"red", [](const Allowed& a) { return a.gambleTurn; }},
    {"Black", [](const Allowed& a) { return a.gambleTurn; }},
};

class FlagsFollowTheMachine : public ::testing::TestWithParam<bool> {
protected:
    FlagsFollowTheMachine() {
        table.form.random() = engine::Random(35, [t = std::uint64_t{0}]() mutable { return ++t; });
        table.form.setGameSpeed(100);
        table.form.setSoundOn(false);
        table.form.setMotionPacing(GetParam());
    }

    const engine::Machine& machine() { return table.form.machine(); }

    // After a click, the step ends with its last motion.
    void clickAndRest(const char* name) {
        QTest::mouseClick(table.widget(name), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !machine().inMotion(); }, 30000))
            << "the motions of " << name << " never ended";
    }

    void expectFlagsAsAllowed(const std::string& after) {
        const Allowed can = engine::allowed(machine().state());
        for (const Control& control : kControls) {
            EXPECT_EQ(table.widget(control.name)->isEnabled(), control.allows(can))
                << control.name << " after " << after;
        }
        // The menu's entries stay enabled: the machine refuses a command itself.
        for (QAction* action : table.form.menuBar()->findChildren<QAction*>()) {
            if (!action->objectName().isEmpty()) {
                EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
            }
        }
    }

    TableWindow table;
};

// A player who clicks any live control, again and again: every phase is reached,
// wins taken and gambled, five turns collected, games lost.
TEST_P(FlagsFollowTheMachine, AtTheEndOfEveryStep) {
    expectFlagsAsAllowed("the start");
    std::mt19937 choose(2026);
    std::vector<std::string> phasesSeen;
    const int steps = GetParam() ? 150 : 1500;
    int gambleTurnsInARow = 0;
    int mostTurnsInARow = 0;
    for (int step = 0; step < steps; ++step) {
        const Allowed can = engine::allowed(machine().state());
        std::vector<const char*> live;
        for (const Control& control : kControls) {
            if (control.allows(can)) {
                live.push_back(control.name);
            }
        }
        ASSERT_FALSE(live.empty()) << "nothing allowed at rest";
        const char* name =
            live[std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(choose)];
        // Mostly right guesses, so that gambles run to their fifth turn now and then.
        if (can.gambleTurn && std::uniform_int_distribution<int>(0, 4)(choose) != 0) {
            const bool red = engine::isRed(nextGambleCard(table.form.random(), machine().state()));
            name = red ? "red" : "Black";
        }
        const bool turn = std::string(name) == "red" || std::string(name) == "Black";
        gambleTurnsInARow = turn ? gambleTurnsInARow + 1 : 0;
        mostTurnsInARow = std::max(mostTurnsInARow, gambleTurnsInARow);
        clickAndRest(name);
        expectFlagsAsAllowed(name);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    if (!GetParam()) {
        EXPECT_EQ(mostTurnsInARow, 5) << "no gamble reached its fifth turn";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FlagsFollowTheMachine, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "Paced" : "AtOnce"; });

}  // namespace
}  // namespace quorvel::testing
