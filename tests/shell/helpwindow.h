// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>

#include "shell/frmbrowser.h"

#include "fakebrowser.h"

namespace quorvel::testing {

// A help window around a fake component, loaded as the menu would load it.
struct HelpWindow {
    HelpWindow() {
        auto browser = std::make_unique<FakeBrowser>();
        fake = browser.get();
        window = std::make_unique<shell::frmBrowser>(std::move(browser));
        window->Form_Load();
        QApplication::processEvents();
    }

    QComboBox* address() const { return window->findChild<QComboBox*>("cboAddress"); }
    QTimer* timer() const { return window->findChild<QTimer*>("timTimer"); }
    QToolBar* toolBar() const { return window->findChild<QToolBar*>("tbToolBar"); }
    QAction* button(const char* key) const { return window->findChild<QAction*>(key); }

    void click(const char* key) const {
        QTest::mouseClick(toolBar()->widgetForAction(button(key)), Qt::LeftButton);
    }

    // One tick of the busy timer.
    void tick() const { window->timTimer_Timer(); }

    QString caption() const { return window->windowTitle(); }

    std::unique_ptr<shell::frmBrowser> window;
    FakeBrowser* fake = nullptr;
};

}  // namespace quorvel::testing
