// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "startup.h"

namespace quorvel::testing {
namespace {

using Window = shell::Windows::Window;

// The table after START, with the info box opened from its "&Info" command.
struct InfoBoxOpen : Program {
    // Clicks START and settles so the start screen is gone, then triggers the table's Info action
    // and lets events run before fetching the box.
    InfoBoxOpen() {
        QTest::mouseClick(in<QPushButton>(Window::frmSplash, "Command1"), Qt::LeftButton);
        settle();
        table().findChild<QAction*>(QStringLiteral("Info"))->trigger();
        QApplication::processEvents();
        box = windows.load(Window::frmSplash1);
    }
    // Goes null once the widget is deleted, which lets tests tell that closing really destroyed
    // the box.
    QPointer<QWidget> box;
};

TEST(InfoBox, LooksAsDesigned) {
    InfoBoxOpen program;
    QWidget* box = program.box;
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Info Box"));
    EXPECT_FALSE(box->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(box->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    // Equal minimum and maximum sizes mean the player cannot resize the box.
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    // Width 8130 and height 1695 inside, the frame's corner at 1845, 1995: the tools
    // line, the lowest, has the margin below it that the sides have.
    EXPECT_EQ(box->size(), QSize(542, 113));
    EXPECT_EQ(box->pos(), QPoint(123, 133));
    const QRect lowest = box->findChild<QLabel*>(QStringLiteral("Label1"))->geometry();
    // bottom() is the label's last pixel row, so this counts the rows below it: a height of 113
    // and a bottom of 96 give 16.
    EXPECT_GE(box->height() - lowest.bottom() - 1, 16);
    EXPECT_FALSE(box->windowIcon().isNull());
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
              QStringLiteral("VERSION 1.55e"));
    EXPECT_FALSE(box->findChild<QLabel*>(QStringLiteral("Label1"))->text().isEmpty());
    EXPECT_FALSE(box->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
    EXPECT_EQ(box->findChild<QPushButton*>(QStringLiteral("Command1"))->text(),
              QStringLiteral("OK"));
}

TEST(InfoBox, WhileOpenTheTableTakesNoInput) {
    InfoBoxOpen program;
    ASSERT_TRUE(program.windows.isOpen(Window::frmSplash1));
    EXPECT_FALSE(program.table().isEnabled());
    // coinTakesABet clicks coin1 and compares the bet caption before and after the click.
    EXPECT_FALSE(program.coinTakesABet());
}

TEST(InfoBox, OkClosesItAndGivesTheTableItsInputBack) {
    InfoBoxOpen program;
    QTest::mouseClick(program.in<QPushButton>(Window::frmSplash1, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(program.windows.isOpen(Window::frmSplash1));
    EXPECT_TRUE(program.table().isEnabled());
    // The box is deleted later; only after the deferred deletes run does the pointer become null.
    Program::settle();
    EXPECT_TRUE(program.box.isNull());
    EXPECT_TRUE(program.coinTakesABet());
}

struct KeyCase {
    const char* name;
    Qt::Key key;
};

class InfoBoxKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(InfoBoxKeys, AKeyClosesIt) {
    InfoBoxOpen program;
    // The key goes to whatever has the focus inside the box: the window sees it first.
    QWidget* target =
        program.box->focusWidget() != nullptr ? program.box->focusWidget() : program.box.data();
    QTest::keyClick(target, GetParam().key);
    EXPECT_FALSE(program.windows.isOpen(Window::frmSplash1));
    EXPECT_TRUE(program.table().isEnabled());
    Program::settle();
    EXPECT_TRUE(program.box.isNull());
}

// Each case runs as its own test, named by its name field, e.g.
// Keys/InfoBoxKeys.AKeyClosesIt/letter.
INSTANTIATE_TEST_SUITE_P(Keys, InfoBoxKeys,
                         ::testing::Values(KeyCase{"letter", Qt::Key_Q},
                                           KeyCase{"enter", Qt::Key_Return},
                                           KeyCase{"escape", Qt::Key_Escape},
                                           KeyCase{"space", Qt::Key_Space},
                                           KeyCase{"digit", Qt::Key_7}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(InfoBox, KeysThatTypeNothingLeaveItOpen) {
    InfoBoxOpen program;
    QTest::keyClick(program.box.data(), Qt::Key_Shift);
    QTest::keyClick(program.box.data(), Qt::Key_Left);
    EXPECT_TRUE(program.windows.isOpen(Window::frmSplash1));
    EXPECT_FALSE(program.table().isEnabled());
}

// After Escape and a settle, the old pointer is null; the next Info command must produce a new,
// visible widget.
TEST(InfoBox, EachOpeningIsAFreshWindow) {
    InfoBoxOpen program;
    QTest::keyClick(program.box.data(), Qt::Key_Escape);
    Program::settle();
    program.table().findChild<QAction*>(QStringLiteral("Info"))->trigger();
    QWidget* second = program.windows.load(Window::frmSplash1);
    EXPECT_NE(second, nullptr);
    EXPECT_TRUE(program.box.isNull());
    EXPECT_TRUE(second->isVisible());
}

}  // namespace
}  // namespace quorvel::testing
