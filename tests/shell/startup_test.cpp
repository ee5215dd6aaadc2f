// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "startup.h"

namespace quorvel::testing {
namespace {

using Window = shell::Windows::Window;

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

TEST(StartUp, TheTableTakesNoInputUntilStartOrHelp) {
    Program program;
    EXPECT_FALSE(program.coinTakesABet());
    EXPECT_EQ(program.table().model().Wert_of_bet.Caption(), "0");
}

TEST(StartUp, StartScreenLooksAsDesigned) {
    Program program;
    QWidget* splash = program.windows.load(Window::frmSplash);
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash->windowTitle(), QString());
    EXPECT_EQ(splash->size(), QSize(447, 241));
    auto text = [&](const char* name) {
        auto* label = splash->findChild<QLabel*>(QLatin1String(name));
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
