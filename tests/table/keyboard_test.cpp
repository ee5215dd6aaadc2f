// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table played by keys alone: Tab along the live buttons, Space to press one,
// and a focus that follows the game from button to button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "table/picturebutton.h"

#include "tablewindow.h"

namespace quorvel::testing {
namespace {

struct KeyboardTable : TableWindow {
    KeyboardTable() {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QString focused() const {
        const QWidget* widget = QApplication::focusWidget();
        return widget == nullptr ? QStringLiteral("(none)") : widget->objectName();
    }

    void press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : &form, key);
    }
};

TEST(TableKeyboard, TabGoesAlongTheLiveButtonsAsTheyStandLeftToRight) {
    KeyboardTable table;
    table.widget("coin5")->setFocus(Qt::TabFocusReason);
    // At rest only the coins live, so Tab turns round among them.
    QStringList visited;
    for (int i = 0; i < 5; ++i) {
        table.press(Qt::Key_Tab);
        visited << table.focused();
    }
    EXPECT_EQ(visited.join(QLatin1Char(' ')), QStringLiteral("coin4 coin3 coin2 coin1 coin5"));

    // With every button live, Tab visits them all in the order they stand.
    for (toolkit::CommandButton* button : table.form.model().buttons()) {
        button->setEnabled(true);
    }
    table.widget("coin5")->setFocus(Qt::TabFocusReason);
    visited.clear();
    for (int i = 0; i < 10; ++i) {
        table.press(Qt::Key_Tab);
        visited << table.focused();
    }
    EXPECT_EQ(visited.join(QLatin1Char(' ')),
              QStringLiteral("coin4 coin3 coin2 coin1 GIVE red Comm_Gamble Black Comm_Take coin5"));
}

// When the focused button dies, the focus goes to the next live one in Tab order
// once the change is done; when none lives, it waits for the next that comes alive.
TEST(TableKeyboard, FocusLeavesADyingButtonForTheNextLiveOne) {
    struct Row {
        const char* label;
        const char* focused;
        std::vector<const char*> live;  // besides the focused one, before it dies
        std::vector<const char*> comesAlive;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {"next in order", "coin3", {"coin2", "coin1"}, {}, "coin2"},
        {"round the end", "Comm_Take", {"coin5", "coin1"}, {}, "coin5"},
        {"over dead ones", "GIVE", {"Comm_Take"}, {}, "Comm_Take"},
        {"waits for the next alive", "coin1", {}, {"GIVE"}, "GIVE"},
        {"waits, then the next after it", "GIVE", {}, {"coin5", "Comm_Gamble"}, "Comm_Gamble"},
    };
    for (const Row& row : rows) {
        KeyboardTable table;
        toolkit::Form1Model& model = table.form.model();
        for (toolkit::CommandButton* button : model.buttons()) {
            button->setEnabled(false);
        }
        auto control = [&model](const char* name) {
            return static_cast<toolkit::CommandButton*>(model.find(name));
        };
        control(row.focused)->setEnabled(true);
        for (const char* name : row.live) {
            control(name)->setEnabled(true);
        }
        table.widget(row.focused)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(table.focused().toStdString(), row.focused) << row.label;

        control(row.focused)->setEnabled(false);
        QApplication::processEvents();
        for (const char* name : row.comesAlive) {
            control(name)->setEnabled(true);
        }
        QApplication::processEvents();
        EXPECT_EQ(table.focused().toStdString(), row.expected) << row.label;
    }
}

TEST(TableKeyboard, TheFocusMarkShowsAfterTabAndGoesWithTheMouse) {
    KeyboardTable table;
    auto* coin5 = table.widget<table::PictureButton>("coin5");
    auto* coin4 = table.widget<table::PictureButton>("coin4");
    coin5->setFocus(Qt::MouseFocusReason);
    table.press(Qt::Key_Tab);
    ASSERT_EQ(table.focused(), QStringLiteral("coin4"));
    EXPECT_TRUE(coin4->showsFocusMark());

    QTest::mousePress(coin4, Qt::LeftButton);
    QTest::mouseRelease(coin4, Qt::LeftButton);
    EXPECT_FALSE(table.focused() == QStringLiteral("coin4") && coin4->showsFocusMark());
    EXPECT_FALSE(coin5->showsFocusMark());
}

// Space presses the focused button; the focus then stands on what the game offers
// next. Games are played until one was taken and one gambled.
TEST(TableKeyboard, GamesUpToTheHoldsATakeAndAGambleByKeysAlone) {
    KeyboardTable table;
    table.widget("coin5")->setFocus(Qt::TabFocusReason);
    bool taken = false;
    bool gambled = false;
    for (int game = 0; game < 300 && !(taken && gambled); ++game) {
        ASSERT_EQ(table.form.machine().phase(), engine::Phase::Idle);
        ASSERT_TRUE(table.focused().startsWith(QLatin1String("coin")))
            << table.focused().toStdString();
        table.press(Qt::Key_Space);
        ASSERT_EQ(table.form.machine().phase(), engine::Phase::Holding);
        ASSERT_EQ(table.focused(), QStringLiteral("GIVE"));
        table.press(Qt::Key_Space);
        if (table.form.machine().phase() == engine::Phase::Idle) {
            continue;
        }
        ASSERT_EQ(table.form.machine().phase(), engine::Phase::Deciding);
        ASSERT_EQ(table.focused(), QStringLiteral("Comm_Gamble"));
        if (!taken) {
            table.press(Qt::Key_Tab);  // over the dead Black to TAKE WIN
            ASSERT_EQ(table.focused(), QStringLiteral("Comm_Take"));
            table.press(Qt::Key_Space);
            taken = true;
        } else {
            table.press(Qt::Key_Space);
            ASSERT_EQ(table.form.machine().phase(), engine::Phase::Gambling);
            ASSERT_EQ(table.focused(), QStringLiteral("Black"));
            table.press(Qt::Key_Space);
            gambled = true;
            if (table.form.machine().phase() != engine::Phase::Idle) {
                table.press(Qt::Key_Tab);
                ASSERT_EQ(table.focused(), QStringLiteral("Comm_Take"));
                table.press(Qt::Key_Space);
            }
        }
    }
    EXPECT_TRUE(taken && gambled);
}

}  // namespace
}  // namespace quorvel::testing
