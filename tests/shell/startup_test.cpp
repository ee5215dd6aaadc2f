// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "startup.h"

namespace quorvel::testing {
namespace {

using Window = shell::Windows::Window;

// Right after start, the table is visible, maximised and disabled, and the start screen is open
// and enabled in front of it; no help browser is loaded yet.
TEST(StartUp, TableIsShownMaximisedAndDisabledBehindTheStartScreen) {
    Program program;
    table::Form1& table = program.table();
    EXPECT_TRUE(table.isVisible());
    EXPECT_TRUE(table.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_FALSE(table.isEnabled());
    EXPECT_EQ(table.model().Label1.Caption(), "101");
    ASSERT_TRUE(program.windows.isOpen(Window::frmSplash));
    QWidget* splash = program.windows.load(Window::frmSplash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->isEnabled());
    EXPECT_FALSE(program.windows.isOpen(Window::frmBrowser));
}

// Before START or HELP, a coin click changes nothing and the bet stays at "0".
TEST(StartUp, TheTableTakesNoInputUntilStartOrHelp) {
    Program program;
    EXPECT_FALSE(program.coinTakesABet());
    EXPECT_EQ(program.table().model().Wert_of_bet.Caption(), "0");
}

TEST(StartUp, StartScreenLooksAsDesigned) {
    Program program;
    QWidget* splash = program.windows.load(Window::frmSplash);
    // No title bar, but not frameless: the window manager's border goes around it.
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(splash->windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash->windowTitle(), QString());
    EXPECT_EQ(splash->size(), QSize(447, 241));
    EXPECT_EQ(splash->pos(), QPoint(280, 244));
    // Frame1 fills the inside from its corner: no border of the window's own shifts it.
    auto* frame = splash->findChild<QFrame*>(QStringLiteral("Frame1"));
    ASSERT_NE(frame, nullptr);
    // The frame starts at the window's own corner and is larger than the 447 by 241 window, so the
    // window cuts it off at the right and bottom.
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 496, 302));
    auto text = [&](const char* name) {
        auto* label = splash->findChild<QLabel*>(QLatin1String(name));
        // The placeholder makes a missing label fail the comparison with a readable value instead
        // of dereferencing null.
        return label != nullptr ? label->text() : QStringLiteral("<missing>");
    };
    EXPECT_EQ(text("Version"), QStringLiteral("Version 1.55 - English"));
    EXPECT_EQ(text("Label1"), QStringLiteral("Only playable with screenresoulution: 1024x786"));
    auto* logo = splash->findChild<QLabel*>(QStringLiteral("Image1(101)"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), QSize(388, 64));
    EXPECT_FALSE(logo->pixmap().isNull());
    auto* start = splash->findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* help = splash->findChild<QPushButton*>(QStringLiteral("Command2"));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(start->text(), QStringLiteral("START"));
    EXPECT_EQ(help->text(), QStringLiteral("HELP"));
    EXPECT_EQ(start->palette().color(QPalette::Button), QColor(0x00, 0xC0, 0x00));
    // Origins are mapped into the start screen's coordinates: HELP sits 32 pixels above START at
    // the same x.
    EXPECT_EQ(start->mapTo(splash, QPoint()), QPoint(320, 208));
    EXPECT_EQ(help->mapTo(splash, QPoint()), QPoint(320, 176));
}

TEST(StartUp, StartShowsAFlatFaceOfItsGreen) {
    Program program;
    auto* start = program.in<QPushButton>(Window::frmSplash, "Command1");
    const QImage face = start->grab().toImage();
    ASSERT_EQ(face.size(), QSize(97, 25));
    // Beside the caption, top to bottom inside the bevel: the one colour, no gradient.
    for (int y = 1; y < face.height() - 1; ++y) {
        for (int x : {1, 12, 84, 95}) {
            ASSERT_EQ(face.pixelColor(x, y), QColor(0x00, 0xC0, 0x00)) << x << ", " << y;
        }
    }
    // The caption stands out on it.
    int ink = 0;
    // Counts dark pixels (gray below 64) on row 12 between x 30 and 66; one is enough to show a
    // caption.
    for (int x = 30; x < 67; ++x) {
        ink += qGray(face.pixel(x, 12)) < 64 ? 1 : 0;
    }
    EXPECT_GT(ink, 0) << "no caption";

    // Held down, the bevel turns: its shadow above and left.
    QTest::mousePress(start, Qt::LeftButton);
    const QImage pressed = start->grab().toImage();
    // Released at (-5, -5), outside the button, so the press does not end in a click and START is
    // not run.
    QTest::mouseRelease(start, Qt::LeftButton, {}, QPoint(-5, -5));
    // At x 40 on the top row, the pressed face must be darker than the unpressed one.
    EXPECT_LT(qGray(pressed.pixel(40, 0)), qGray(face.pixel(40, 0)));
}

TEST(StartUp, StartEnablesTheTableAndClosesTheStartScreen) {
    Program program;
    QPointer<QWidget> splash = program.windows.load(Window::frmSplash);
    QTest::mouseClick(program.in<QPushButton>(Window::frmSplash, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(program.table().isEnabled());
    EXPECT_FALSE(program.windows.isOpen(Window::frmSplash));
    EXPECT_FALSE(program.windows.isOpen(Window::frmBrowser));
    Program::settle();
    EXPECT_TRUE(splash.isNull());
    EXPECT_TRUE(program.coinTakesABet());
}

// After HELP, the fake browser's first call must end in "/index.html", and a coin click must not
// close the help.
TEST(StartUp, HelpLeavesTheBrowserOpenBesideAnEnabledTable) {
    Program program;
    QTest::mouseClick(program.in<QPushButton>(Window::frmSplash, "Command2"), Qt::LeftButton);
    Program::settle();
    EXPECT_FALSE(program.windows.isOpen(Window::frmSplash));
    EXPECT_TRUE(program.table().isEnabled());
    ASSERT_TRUE(program.windows.isOpen(Window::frmBrowser));
    EXPECT_TRUE(program.windows.load(Window::frmBrowser)->isVisible());
    ASSERT_NE(program.lastBrowser, nullptr);
    EXPECT_TRUE(program.lastBrowser->calls.first().endsWith(QLatin1String("/index.html")));
    EXPECT_TRUE(program.coinTakesABet());
    EXPECT_TRUE(program.windows.isOpen(Window::frmBrowser));
}

// A second trigger reuses the same window: one browser is made and it has received only one call.
TEST(Help, TheMenuOpensItBesideAnEnabledTableAndAgainWithoutReloading) {
    Program program;
    QTest::mouseClick(program.in<QPushButton>(Window::frmSplash, "Command1"), Qt::LeftButton);
    auto* help = program.table().findChild<QAction*>(QStringLiteral("ohelp"));
    ASSERT_NE(help, nullptr);
    help->trigger();
    ASSERT_TRUE(program.windows.isOpen(Window::frmBrowser));
    EXPECT_TRUE(program.table().isEnabled());
    QWidget* first = program.windows.load(Window::frmBrowser);
    help->trigger();
    EXPECT_EQ(program.windows.load(Window::frmBrowser), first);
    EXPECT_EQ(program.browsersMade, 1);
    EXPECT_EQ(program.lastBrowser->calls.size(), 1);
}

// Once the player closes the help and it is deleted, showing it again makes a second browser whose
// address list holds a single entry.
TEST(Help, ClosedByThePlayerItComesBackFreshWithOneListEntry) {
    Program program;
    program.windows.show(Window::frmBrowser);
    program.windows.load(Window::frmBrowser)->close();
    Program::settle();
    EXPECT_FALSE(program.windows.isOpen(Window::frmBrowser));
    program.windows.show(Window::frmBrowser);
    EXPECT_EQ(program.browsersMade, 2);
    auto* list = program.in<QComboBox>(Window::frmBrowser, "cboAddress");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 1);
}

}  // namespace
}  // namespace quorvel::testing
