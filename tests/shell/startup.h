// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <memory>

#include "shell/windows.h"
#include "table/form1.h"

#include "fakebrowser.h"

namespace quorvel::testing {

// The program's windows with the real table and a fake help component, started
// as the program starts.
struct Program {
    using Window = shell::Windows::Window;

    Program()
        : windows({}, [this] {
              auto browser = std::make_unique<FakeBrowser>();
              ++browsersMade;
              lastBrowser = browser.get();
              return browser;
          }) {
        windows.start();
        table().setMotionPacing(false);
        QApplication::processEvents();
    }

    table::Form1& table() { return windows.form1(); }

    template <typename Widget = QWidget>
    Widget* in(Window window, const char* name) {
        QWidget* top = windows.isOpen(window) ? windows.load(window) : nullptr;
        return top != nullptr ? top->findChild<Widget*>(QLatin1String(name)) : nullptr;
    }

    // Clicks a coin button of the table and tells whether it took the bet.
    bool coinTakesABet() {
        const std::string before = table().model().Wert_of_bet.Caption();
        auto* coin = table().findChild<QWidget*>(QStringLiteral("coin1"));
        QTest::mouseClick(coin, Qt::LeftButton);
        return table().model().Wert_of_bet.Caption() != before;
    }

    // Quit as the player does it: the table's "Quit Game".
    void quitFromTheMenu() {
        if (auto* quit = table().findChild<QAction*>(QStringLiteral("EndGame"))) {
            quit->trigger();
        }
    }

    // Unloaded windows go once the event loop has had its turn.
    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    int browsersMade = 0;
    FakeBrowser* lastBrowser = nullptr;
    shell::Windows windows;
};

}  // namespace quorvel::testing
