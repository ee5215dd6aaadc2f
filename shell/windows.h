// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "table/windowdirectory.h"

#include "webbrowser.h"

namespace quorvel::table {
class Form1;
}

namespace quorvel::shell {

// The program's windows: the table, the start screen, the info box, the help and
// the dialogs the table's menu opens. A window that was unloaded comes back fresh
// at its next load; what its class keeps in statics survives. The start screen,
// the info box and the help are made here; the other windows come from factories.
class Windows : public table::WindowDirectory {
public:
    using WindowFactory = std::function<QWidget*(table::Form1&)>;
    using TableFactory = std::function<table::Form1*(table::WindowDirectory&)>;
    using BrowserFactory = std::function<std::unique_ptr<WebBrowser>()>;

    // Without factories: the program's own table and the web engine's browser.
    explicit Windows(TableFactory makeTable = {}, BrowserFactory makeBrowser = {});
    ~Windows() override;
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    void registerWindow(Window window, WindowFactory factory);
    // Called with every table as it is loaded, before its load step's windows open.
    void whenTableLoaded(std::function<void(table::Form1&)> loaded);

    // Starts the program: the start screen's load step opens the table behind it.
    void start();

    // The table; the first reference loads it (its load step runs).
    table::Form1& form1();
    // The table if it is open, without loading it.
    table::Form1* openTable() const;
    bool isTableOpen() const;
    void unloadTable();

    QWidget* load(Window window) override;
    void show(Window window) override;
    void unload(Window window) override;
    bool isOpen(Window window) const override;

private:
    QWidget* create(Window window);
    void forget(QWidget* widget);
    // Keeps a window in front of the table (it may be disabled behind it).
    void keepInFrontOfTable(QWidget* widget);
    // The windows the factories made work on the table; they go with it.
    void unloadTableWindows();

    TableFactory makeTable_;
    BrowserFactory makeBrowser_;
    std::map<Window, WindowFactory> factories_;
    std::function<void(table::Form1&)> tableLoaded_;
    QPointer<table::Form1> table_;
    std::map<Window, QPointer<QWidget>> open_;
    // Unloaded windows go when control is back in the event loop, as one may be
    // unloaded from its own handler; those still waiting at the end go with us.
    std::vector<QPointer<QWidget>> unloaded_;
    // Ties the table's going to this directory's lifetime.
    QObject tableWatch_;
};

}  // namespace quorvel::shell
