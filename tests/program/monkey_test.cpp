// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A monkey on the whole program: for a bounded time, random clicks and keys on
// whatever is enabled in whatever window is open, and now and then the window
// manager's close of a window, with the machine's invariants checked after every
// event. Quitting is the one command it never gives.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <map>
#include <random>
#include <set>

#include "app/programwindows.h"
#include "meters/meters.h"
#include "shell/windows.h"
#include "table/form1.h"

#include "fakebrowser.h"

namespace quorvel::testing {
namespace {

using Window = shell::Windows::Window;

constexpr int kMaxEvents = 3000;
constexpr qint64 kMaxMilliseconds = 45'000;

// Windows that disable the table while they are open.
constexpr Window kTableDisablingWindows[] = {
    Window::Dialog,      Window::Dialog2,   Window::Dialog4,   Window::frmOptions,
    Window::frmOptions1, Window::frmSplash, Window::frmSplash1};

struct Monkey {
    Monkey() : windows({}, [] { return std::make_unique<FakeBrowser>(); }) {
        app::registerProgramWindows(windows, meters);
        windows.start();
        table().setMotionPacing(false);
        table().setSoundOn(false);
        // Message boxes wait for their OK; the monkey presses it.
        boxCloser.setInterval(20);
        QObject::connect(&boxCloser, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->accept();
            }
        });
        boxCloser.start();
    }

    table::Form1& table() { return windows.form1(); }

    std::vector<QWidget*> liveWindows() {
        std::vector<QWidget*> live;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->isEnabled() && top->isWindow()) {
                live.push_back(top);
            }
        }
        return live;
    }

    // Buttons and the card images: what a player clicks. Lists are left out, so the
    // monkey does not wander the file system.
    static std::vector<QWidget*> targets(QWidget* top) {
        std::vector<QWidget*> found;
        for (QWidget* child : top->findChildren<QWidget*>()) {
            const bool clickable = qobject_cast<QAbstractButton*>(child) != nullptr ||
                                   child->objectName().startsWith(QLatin1String("Bild"));
            if (clickable && child->isVisible() && child->isEnabled()) {
                found.push_back(child);
            }
        }
        return found;
    }

    void act(std::mt19937& random) {
        const std::vector<QWidget*> live = liveWindows();
        ASSERT_FALSE(live.empty()) << "no window takes input";
        // The table most of the time, as a player would; any other live window else.
        QWidget* top = live[random() % live.size()];
        if (table().isEnabled() && table().isVisible() && random() % 10 < 6) {
            top = &table();
        }
        ++visits[top->objectName().toStdString()];
        const unsigned kind = random() % 10;
        if (kind == 0) {
            const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_A, Qt::Key_Space};
            QTest::keyClick(top, keys[random() % 4]);
        } else if (kind == 9 && random() % 4 == 0) {
            windowManagerClose(random);
        } else if (kind == 1 && top == &table()) {
            std::vector<QAction*> commands;
            for (QAction* action : table().findChildren<QAction*>()) {
                if (action->objectName() != QLatin1String("EndGame") && !action->menu() &&
                    !action->objectName().isEmpty()) {
                    commands.push_back(action);
                }
            }
            if (!commands.empty()) {
                commands[random() % commands.size()]->trigger();
            }
        } else {
            const std::vector<QWidget*> candidates = targets(top);
            if (candidates.empty()) {
                QTest::qWait(20);  // a pause under way, as in the cover dialog
            } else {
                QWidget* target = candidates[random() % candidates.size()];
                QTest::mouseClick(target, kind == 2 ? Qt::RightButton : Qt::LeftButton);
            }
        }
        // A moment between inputs, as a player's hand takes, so that timers run.
        QTest::qWait(2);
    }

    // The window manager's close of any window on the screen but a table that takes
    // input, which would end the run: a table held by another window must refuse it.
    void windowManagerClose(std::mt19937& random) {
        std::vector<QWidget*> shown;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            const bool endsTheRun = top == &table() && table().isEnabled();
            if (top->isVisible() && top->windowHandle() != nullptr && !endsTheRun) {
                shown.push_back(top);
            }
        }
        if (!shown.empty()) {
            QWidget* top = shown[random() % shown.size()];
            ++visits["closed " + top->objectName().toStdString()];
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                top->windowHandle());
        }
        ASSERT_TRUE(windows.isTableOpen()) << "the table was closed behind a window";
    }

    void checkInvariants() {
        toolkit::Form1Model& model = table().model();
        const engine::TableState& state = table().machine().state();
        if (!table().isEnabled()) {
            bool dialogOpen = false;
            for (Window window : kTableDisablingWindows) {
                dialogOpen = dialogOpen || windows.isOpen(window);
            }
            ASSERT_TRUE(dialogOpen) << "the table is disabled with no window open to enable it";
        }
        ASSERT_EQ(model.Wert_cr.Caption(), std::to_string(state.credits));
        int lit = 0;
        for (const toolkit::Label* value :
             {&model.Wert_rf, &model.wert_sf, &model.Wert_4k, &model.Wert_fh, &model.Wert_fl,
              &model.Wert_st, &model.Wert_3k, &model.Wert_tp, &model.Wert_pr}) {
            lit += value->ForeColor() == 0xFFFFFF ? 1 : 0;
        }
        ASSERT_LE(lit, 1);
        if (table().machine().phase() != engine::Phase::Idle) {
            std::set<int> cards(state.hand.begin(), state.hand.begin() + 5);
            ASSERT_EQ(cards.size(), 5u) << "a hand holds five different cards";
        }
    }

    meters::Meters meters;  // outlives the windows, as in the program
    shell::Windows windows;
    QTimer boxCloser;
    std::map<std::string, int> visits;
};

TEST(Monkey, RandomInputAcrossAllWindowsNeverBreaksTheMachine) {
    Monkey monkey;
    const std::uint32_t seed = 20261213;
    std::mt19937 random(seed);
    QElapsedTimer clock;
    clock.start();
    int events = 0;
    for (; events < kMaxEvents && clock.elapsed() < kMaxMilliseconds; ++events) {
        monkey.act(random);
        ASSERT_NO_FATAL_FAILURE(monkey.checkInvariants()) << "after event " << events;
        // A slow game speed chosen by the monkey would make every motion long.
        monkey.table().setGameSpeed(100);
    }
    const auto& statistics = monkey.meters.statistics();
    std::printf("monkey: %d events in %.1f s, %ld games, %lld coins bet\n", events,
                clock.elapsed() / 1000.0, statistics.games(),
                static_cast<long long>(statistics.coinsBet()));
    for (const auto& [name, count] : monkey.visits) {
        std::printf("  %s: %d\n", name.c_str(), count);
    }
    EXPECT_GT(events, 100) << "seed " << seed;
    EXPECT_GT(statistics.coinsBet(), 0) << "the monkey never got to play";
}

}  // namespace
}  // namespace quorvel::testing
