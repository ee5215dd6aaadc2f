// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows.h"

#include <QWindow>
#include <type_traits>

#include "table/form1.h"

#include "browserplugin.h"
#include "frmbrowser.h"
#include "frmsplash.h"
#include "frmsplash1.h"

namespace quorvel::shell {
namespace {

table::Form1* programTable(table::WindowDirectory& windows) {
    // Knowing the directory from the start, the table's load step opens the start screen.
    return new table::Form1(windows);
}

}  // namespace

// Empty factories fall back to the program's own table and to loadWebBrowser. The browser factory
// runs only when the help window is created, so no browser plugin is loaded before the help first
// opens.
Windows::Windows(TableFactory makeTable, BrowserFactory makeBrowser)
    : makeTable_(makeTable ? std::move(makeTable) : TableFactory(programTable)),
      makeBrowser_(makeBrowser ? std::move(makeBrowser)
                               : BrowserFactory([] { return loadWebBrowser(); })) {}

// Windows still waiting for their deferred deletion and windows still open are deleted now. A
// QPointer whose widget has already gone yields null, and deleting null does nothing. The table is
// deleted last, after every window.
Windows::~Windows() {
    std::vector<QPointer<QWidget>> remaining = std::move(unloaded_);
    for (auto& [window, widget] : open_) {
        remaining.push_back(widget);
    }
    for (QPointer<QWidget>& widget : remaining) {
        delete widget.data();
    }
    delete table_.data();
}

void Windows::registerWindow(Window window, WindowFactory factory) {
    factories_[window] = std::move(factory);
}

void Windows::whenTableLoaded(std::function<void(table::Form1&)> loaded) {
    tableLoaded_ = std::move(loaded);
}

void Windows::start() {
    load(Window::frmSplash);
}

// The table is made on first use. WA_DeleteOnClose lets closing it delete it, which nulls table_,
// so the next call makes a fresh table. table_ is set before the hook runs, so a call back into
// form1() from the hook returns this table instead of making a second one. The connection's
// context is tableWatch_, so it ends with this directory.
table::Form1& Windows::form1() {
    if (!table_) {
        table::Form1* table = makeTable_(*this);
        table->setAttribute(Qt::WA_DeleteOnClose);
        table_ = table;
        QObject::connect(table, &table::Form1::unloading, &tableWatch_,
                         [this] { unloadTableWindows(); });
        if (tableLoaded_) {
            tableLoaded_(*table);
        }
    }
    return *table_;
}

// The windows are gathered first and unloaded afterwards, because unload erases from open_ and
// would break a loop still walking it. Only windows made by registered factories are taken; the
// start screen, the info box and the help stay.
void Windows::unloadTableWindows() {
    std::vector<Window> made;
    for (const auto& [window, widget] : open_) {
        if (widget && factories_.contains(window)) {
            made.push_back(window);
        }
    }
    for (Window window : made) {
        unload(window);
    }
}

table::Form1* Windows::openTable() const {
    return table_.data();
}

bool Windows::isTableOpen() const {
    return !table_.isNull();
}

void Windows::unloadTable() {
    if (!table_) {
        return;
    }
    // table_ is cleared before the deferred deletion, so isTableOpen reports false at once.
    QWidget* table = table_;
    table_ = nullptr;
    forget(table);
}

// The start screen, the info box and the help are built here. Any other window needs a registered
// factory, and calling it loads the table first if it is not open. An unregistered window yields
// null.
QWidget* Windows::create(Window window) {
    switch (window) {
        case Window::frmSplash:
            return new frmSplash(*this);
        case Window::frmSplash1:
            return new frmSplash1(*this);
        case Window::frmBrowser:
            return new frmBrowser(makeBrowser_());
        default:
            break;
    }
    const auto factory = factories_.find(window);
    return factory != factories_.end() ? factory->second(form1()) : nullptr;
}

QWidget* Windows::load(Window window) {
    // operator[] adds a null entry for a window never loaded; isOpen and unload treat a null entry
    // as not open. A window that deleted itself on close also reads as null here, so it is made
    // fresh.
    if (QWidget* open = open_[window]) {
        return open;
    }
    QWidget* widget = create(window);
    if (widget == nullptr) {
        return nullptr;
    }
    // Closing a window by itself is unloading it too.
    widget->setAttribute(Qt::WA_DeleteOnClose);
    // Listed before its load step runs: the step may refer to the window itself.
    open_[window] = widget;
    if (auto* splash = qobject_cast<frmSplash*>(widget)) {
        splash->Form_Load();
    } else if (auto* info = qobject_cast<frmSplash1*>(widget)) {
        info->Form_Load();
    } else if (auto* help = qobject_cast<frmBrowser*>(widget)) {
        help->Form_Load();
    }
    // Read again after the load step, which may have unloaded the window; the result is then null.
    return open_[window];
}

void Windows::show(Window window) {
    QWidget* widget = load(window);
    if (widget == nullptr) {
        return;
    }
    // Only the start screen and the info box are tied to the table.
    if (window == Window::frmSplash || window == Window::frmSplash1) {
        keepInFrontOfTable(widget);
    }
    widget->show();
    widget->raise();
    widget->activateWindow();
}

void Windows::keepInFrontOfTable(QWidget* widget) {
    // A window manager raises a clicked window even when it is disabled; as the
    // table's transient the window stays above it and cannot be lost behind it.
    if (!table_ || widget->windowHandle() == table_->windowHandle()) {
        return;
    }
    // winId makes both native windows exist, so that windowHandle is not null. The earlier check
    // keeps the table from becoming its own transient parent.
    table_->winId();
    widget->winId();
    if (widget->windowHandle() != nullptr) {
        widget->windowHandle()->setTransientParent(table_->windowHandle());
    }
}

void Windows::unload(Window window) {
    const auto found = open_.find(window);
    // An unknown window, or one already deleted, is left alone.
    if (found == open_.end() || !found->second) {
        return;
    }
    QWidget* widget = found->second;
    open_.erase(found);
    forget(widget);
}

// Deletion is deferred to the event loop. The pointer is kept so that the destructor can delete
// any window still waiting, and pointers already gone are pruned so the list does not grow.
void Windows::forget(QWidget* widget) {
    widget->close();
    widget->hide();
    widget->deleteLater();
    unloaded_.emplace_back(widget);
    std::erase_if(unloaded_, [](const QPointer<QWidget>& gone) { return gone.isNull(); });
}

bool Windows::isOpen(Window window) const {
    const auto found = open_.find(window);
    return found != open_.end() && !found->second.isNull();
}

}  // namespace quorvel::shell
