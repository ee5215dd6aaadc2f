// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window manager's close (a title bar's close box, Alt+F4) of every window in
// each state, delivered the way the platform delivers the window system's close, so
// the program cannot tell it from a real one. (QWindow::close() would be the
// program's own close, which always goes through.)
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>

#include "app/programwindows.h"
#include "meters/meters.h"
#include "shell/windows.h"
#include "table/form1.h"
#include "table/picturestore.h"

#include "fakebrowser.h"

namespace quorvel::testing {
namespace {

using Window = shell::Windows::Window;

// The program's windows as main() registers them, with a fake help component.
struct Desk {
    explicit Desk(shell::Windows::TableFactory makeTable = {})
        : windows(std::move(makeTable), [] { return std::make_unique<FakeBrowser>(); }) {
        app::registerProgramWindows(windows, meters);
        windows.start();
        table().setMotionPacing(false);
        table().setSoundOn(false);
        settle();
    }

    table::Form1& table() { return windows.form1(); }

    void start() {
        auto* start = windows.load(Window::frmSplash)->findChild<QPushButton*>("Command1");
        QTest::mouseClick(start, Qt::LeftButton);
        settle();
    }

    void command(const char* name) {
        auto* action = table().findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        settle();
    }

    // Clicks a coin and tells whether the table took the bet.
    bool coinTakesABet() {
        const std::string before = table().model().Wert_of_bet.Caption();
        QTest::mouseClick(table().findChild<QWidget*>(QStringLiteral("coin1")), Qt::LeftButton);
        return table().model().Wert_of_bet.Caption() != before;
    }

    static void windowManagerCloses(QWidget* window) {
        ASSERT_NE(window, nullptr);
        windowSystemClose(window);
        settle();
    }

    static void windowSystemClose(QWidget* window) {
        window->winId();
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window->windowHandle());
    }

    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    meters::Meters meters;  // outlives the windows, as in the program
    shell::Windows windows;
};

struct HoldingWindow {
    const char* name;
    const char* command;  // the table's menu entry that opens it
    Window window;
    // A window that refuses the window manager's close is left by this button: the
    // cover dialog, until a back is chosen. None: the close leaves the window.
    const char* leavingButton = nullptr;
};

class HeldTable : public ::testing::TestWithParam<HoldingWindow> {};

TEST_P(HeldTable, RefusesTheWindowManagersCloseUntilTheWindowIsClosedToo) {
    Desk desk;
    desk.start();
    ASSERT_NO_FATAL_FAILURE(desk.command(GetParam().command));
    ASSERT_TRUE(desk.windows.isOpen(GetParam().window));
    ASSERT_FALSE(desk.table().isEnabled());

    Desk::windowManagerCloses(&desk.table());
    ASSERT_TRUE(desk.windows.isTableOpen()) << "closed behind its window";
    EXPECT_TRUE(desk.table().isVisible());
    EXPECT_TRUE(desk.windows.isOpen(GetParam().window));

    // The window manager may close the window itself: that gives the table back.
    Desk::windowManagerCloses(desk.windows.load(GetParam().window));
    if (const char* button = GetParam().leavingButton) {
        ASSERT_TRUE(desk.windows.isOpen(GetParam().window)) << "left without its choice";
        EXPECT_FALSE(desk.table().isEnabled());
        QTest::mouseClick(desk.windows.load(GetParam().window)->findChild<QWidget*>(button),
                          Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !desk.windows.isOpen(GetParam().window); }));
        Desk::settle();
    }
    EXPECT_FALSE(desk.windows.isOpen(GetParam().window));
    EXPECT_TRUE(desk.table().isEnabled());
    EXPECT_TRUE(desk.coinTakesABet());

    QPointer<QWidget> table = &desk.table();
    Desk::windowManagerCloses(table);
    EXPECT_TRUE(table.isNull());
    EXPECT_FALSE(desk.windows.isTableOpen());
}

// The program unloads the table (quitting, the last window gone) while a window that
// works on it is open: the window goes first, and whatever its closing does to the
// table is done on a table still whole.
TEST_P(HeldTable, GoesWithTheTableTheProgramUnloads) {
    Desk desk;
    desk.start();
    ASSERT_NO_FATAL_FAILURE(desk.command(GetParam().command));
    ASSERT_TRUE(desk.windows.isOpen(GetParam().window));
    QPointer<QWidget> window = desk.windows.load(GetParam().window);
    desk.windows.unloadTable();
    Desk::settle();
    EXPECT_FALSE(desk.windows.isTableOpen());
    // The info box belongs to the start-up's windows, which Quit unloads by name.
    if (GetParam().window != Window::frmSplash1) {
        EXPECT_TRUE(window.isNull());
        EXPECT_FALSE(desk.windows.isOpen(GetParam().window));
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowManagerClose, HeldTable,
    ::testing::Values(HoldingWindow{"Sound", "soundconf", Window::Dialog},
                      HoldingWindow{"GameSpeed", "gspeed", Window::Dialog2},
                      HoldingWindow{"Colour", "backcolor", Window::frmOptions},
                      HoldingWindow{"Cover", "deckblatt", Window::frmOptions1, "Command2"},
                      HoldingWindow{"BackgroundPicture", "backgroundpicture", Window::Dialog4},
                      HoldingWindow{"InfoBox", "Info", Window::frmSplash1}),
    [](const ::testing::TestParamInfo<HoldingWindow>& row) { return std::string(row.param.name); });

TEST(WindowManagerClose, IsRefusedByTheCoverDialogWhichQuitStillTakesDown) {
    Desk desk;
    desk.start();
    ASSERT_NO_FATAL_FAILURE(desk.command("deckblatt"));
    QPointer<QWidget> cover = desk.windows.load(Window::frmOptions1);
    Desk::windowManagerCloses(cover);
    ASSERT_FALSE(cover.isNull());
    EXPECT_TRUE(cover->isVisible());

    ASSERT_NO_FATAL_FAILURE(desk.command("EndGame"));
    EXPECT_TRUE(cover.isNull());
    EXPECT_FALSE(desk.windows.isTableOpen());
}

TEST(WindowManagerClose, LeavesTheStartScreenAndTheTableBehindIt) {
    Desk desk;
    Desk::windowManagerCloses(&desk.table());
    Desk::windowManagerCloses(desk.windows.load(Window::frmSplash));
    ASSERT_TRUE(desk.windows.isTableOpen());
    ASSERT_TRUE(desk.windows.isOpen(Window::frmSplash));
    EXPECT_FALSE(desk.table().isEnabled());
    desk.start();
    EXPECT_TRUE(desk.coinTakesABet());
}

// A picture loader that lets the window manager close the table while the deal asks
// for its pictures, in the middle of a game step.
class ClosingDuringTheDeal : public toolkit::PictureLoader {
public:
    toolkit::PictureRef resource(std::string_view name) override {
        if (onRequest) {
            std::exchange(onRequest, {})();
        }
        return store_.resource(name);
    }
    toolkit::PictureRef file(const std::string& path) override { return store_.file(path); }

    std::function<void()> onRequest;

private:
    table::PictureStore store_;
};

TEST(WindowManagerClose, IsRefusedWhileAGameStepRuns) {
    ClosingDuringTheDeal* pictures = nullptr;
    Desk desk([&pictures](table::WindowDirectory& windows) {
        auto loader = std::make_unique<ClosingDuringTheDeal>();
        pictures = loader.get();
        auto* table = new table::Form1(std::move(loader));
        table->setWindowDirectory(&windows);
        return table;
    });
    desk.start();
    ASSERT_NE(pictures, nullptr);
    bool closedMidGame = true;
    pictures->onRequest = [&desk, &closedMidGame] {
        Desk::windowSystemClose(&desk.table());
        closedMidGame = !desk.table().isVisible();
    };
    ASSERT_TRUE(desk.coinTakesABet());
    EXPECT_FALSE(closedMidGame);
    EXPECT_TRUE(desk.windows.isTableOpen());
    EXPECT_TRUE(desk.table().model().GIVE.Enabled()) << "the deal did not finish";
}

TEST(WindowManagerClose, OfTheWindowsBesideTheTableLeavesItPlayable) {
    Desk desk;
    desk.start();
    for (auto [command, window] :
         {std::pair{"ohelp", Window::frmBrowser}, std::pair{"showstat", Window::Statistics},
          std::pair{"showhi", Window::Highscore}}) {
        ASSERT_NO_FATAL_FAILURE(desk.command(command));
        ASSERT_TRUE(desk.windows.isOpen(window)) << command;
        Desk::windowManagerCloses(desk.windows.load(window));
        EXPECT_FALSE(desk.windows.isOpen(window)) << command;
        EXPECT_TRUE(desk.table().isEnabled()) << command;
    }
    EXPECT_TRUE(desk.coinTakesABet());
}

TEST(WindowManagerClose, OfTheTableTakesItsMetersWithItAndLeavesTheHelp) {
    Desk desk;
    desk.start();
    for (const char* command : {"ohelp", "showstat", "showhi"}) {
        ASSERT_NO_FATAL_FAILURE(desk.command(command));
    }
    ASSERT_TRUE(desk.coinTakesABet());
    QPointer<QWidget> statistics = desk.windows.load(Window::Statistics);
    QPointer<QWidget> highscores = desk.windows.load(Window::Highscore);

    Desk::windowManagerCloses(&desk.table());
    EXPECT_FALSE(desk.windows.isTableOpen());
    EXPECT_TRUE(statistics.isNull());
    EXPECT_TRUE(highscores.isNull());
    EXPECT_TRUE(desk.windows.isOpen(Window::frmBrowser));
}

}  // namespace
}  // namespace quorvel::testing
