// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "startup.h"

namespace quorvel::testing {
namespace {

using Window = shell::Windows::Window;

// Runs the event loop until the program ends it, or fails after a generous wait.
bool runUntilQuit(const std::function<void()>& quit) {
    // The quit is posted with a zero delay so it runs inside exec. The guard ends the loop with
    // code 1 after 30 seconds, so only an exit code of 0 counts as a proper end; settle then lets
    // the deferred deletes happen.
    bool ended = false;
    QTimer::singleShot(0, quit);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(30000);
    ended = QApplication::exec() == 0;
    guard.stop();
    Program::settle();
    return ended;
}

// Any visible top-level widget, not only the program's known windows, counts against a clean quit.
bool anyWindowVisible() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            return true;
        }
    }
    return false;
}

// After HELP: the table and the help side by side; then the info box on top.
struct EverythingOpen : Program {
    EverythingOpen() {
        // HELP leaves the browser open. The table is disabled and the info box shown by hand, in
        // the same state the Info command leaves it.
        QTest::mouseClick(in<QPushButton>(Window::frmSplash, "Command2"), Qt::LeftButton);
        settle();
        tableWindow = &table();
        help = windows.load(Window::frmBrowser);
        table().setEnabled(false);
        windows.show(Window::frmSplash1);
        info = windows.load(Window::frmSplash1);
    }
    QPointer<QWidget> tableWindow;
    QPointer<QWidget> help;
    QPointer<QWidget> info;
};

TEST(Quit, WithTheHelpOpenEndsTheProgramAndEveryWindow) {
    EverythingOpen program;
    ASSERT_TRUE(program.help && program.info && program.tableWindow);
    EXPECT_TRUE(runUntilQuit([&] { program.quitFromTheMenu(); }));
    EXPECT_TRUE(program.help.isNull());
    EXPECT_TRUE(program.info.isNull());
    EXPECT_TRUE(program.tableWindow.isNull());
    EXPECT_FALSE(program.windows.isTableOpen());
    // Each of the three tracked windows must also be reported closed.
    for (Window window : {Window::frmSplash, Window::frmSplash1, Window::frmBrowser}) {
        EXPECT_FALSE(program.windows.isOpen(window));
    }
    EXPECT_FALSE(anyWindowVisible());
}

TEST(Quit, TheMenuCommandEndsTheProgramWithTheHelpOpen) {
    Program program;
    QTest::mouseClick(program.in<QPushButton>(Window::frmSplash, "Command2"), Qt::LeftButton);
    Program::settle();
    QPointer<QWidget> help = program.windows.load(Window::frmBrowser);
    EXPECT_TRUE(runUntilQuit([&] { program.quitFromTheMenu(); }));
    EXPECT_TRUE(help.isNull());
    EXPECT_FALSE(anyWindowVisible());
    EXPECT_FALSE(program.windows.isTableOpen());
}

// Quitting while the start screen is still up must delete it too.
TEST(Quit, BeforeStartTheStartScreenGoesToo) {
    Program program;
    QPointer<QWidget> splash = program.windows.load(Window::frmSplash);
    EXPECT_TRUE(runUntilQuit([&] { program.quitFromTheMenu(); }));
    EXPECT_TRUE(splash.isNull());
    EXPECT_FALSE(anyWindowVisible());
}

}  // namespace
}  // namespace quorvel::testing
