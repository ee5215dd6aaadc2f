// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <map>

#include "dialogs/dialog.h"
#include "dialogs/dialog2.h"
#include "dialogs/dialog4.h"
#include "dialogs/frmoptions.h"
#include "dialogs/frmoptions1.h"
#include "table/form1.h"
#include "table/windowdirectory.h"

namespace quorvel::testing {

// The table as the start screen leaves it: shown, enabled, cover 101, unpaced.
struct Table {
    Table() {
        form.setCover("101");
        form.setMotionPacing(false);
        form.show();
    }
    table::Form1 form;
};

// Opens a dialog as the table's menu does: loaded, shown, the table disabled.
template <typename Dialog>
QPointer<Dialog> openDialog(Table& table) {
    QPointer<Dialog> dialog = new Dialog(table.form);
    dialog->show();
    table.form.setEnabled(false);
    return dialog;
}

// The settings dialogs behind the table's menu, as the program registers them: a
// menu command loads the real dialog on the table and shows it. For the duration
// of a test; the dialogs still open go with it.
class MenuWindows : public table::WindowDirectory {
public:
    explicit MenuWindows(table::Form1& form) : table_(form) { table_.setWindowDirectory(this); }
    ~MenuWindows() override {
        table_.setWindowDirectory(nullptr);
        for (auto& [window, widget] : open_) {
            delete widget.data();
        }
    }
    MenuWindows(const MenuWindows&) = delete;
    MenuWindows& operator=(const MenuWindows&) = delete;

    // The dialog the menu opened, while it is open.
    template <typename Dialog>
    QPointer<Dialog> opened(Window window) const {
        const auto found = open_.find(window);
        return found == open_.end() ? nullptr : qobject_cast<Dialog*>(found->second.data());
    }

    QWidget* load(Window window) override {
        QPointer<QWidget>& widget = open_[window];
        if (widget.isNull()) {
            widget = make(window);
        }
        return widget.data();
    }
    void show(Window window) override {
        if (QWidget* widget = load(window)) {
            widget->show();
            widget->raise();
        }
    }
    void unload(Window window) override {
        const auto found = open_.find(window);
        if (found != open_.end()) {
            delete found->second.data();
        }
    }
    bool isOpen(Window window) const override { return !opened<QWidget>(window).isNull(); }

private:
    QWidget* make(Window window) {
        switch (window) {
            case Window::Dialog:
                return new dialogs::Dialog(table_);
            case Window::Dialog2:
                return new dialogs::Dialog2(table_);
            case Window::Dialog4:
                return new dialogs::Dialog4(table_);
            case Window::frmOptions:
                return new dialogs::frmOptions(table_);
            case Window::frmOptions1:
                return new dialogs::frmOptions1(table_);
            default:
                return nullptr;  // the start screen, help and meters are not settings
        }
    }

    table::Form1& table_;
    std::map<Window, QPointer<QWidget>> open_;
};

// The table with the program's settings dialogs behind its menu.
struct MenuTable : Table {
    MenuWindows windows{form};
};

// Chooses a command of the table's menu by its design name ("backcolor", "gspeed"),
// as the player does, and gives the dialog it opened.
template <typename Dialog>
QPointer<Dialog> openFromMenu(MenuTable& table, const char* command, MenuWindows::Window window) {
    auto* action = table.form.findChild<QAction*>(QLatin1String(command));
    if (action == nullptr) {
        ADD_FAILURE() << "the table's menu has no command " << command;
        return nullptr;
    }
    action->trigger();
    return table.windows.opened<Dialog>(window);
}

// Unloaded windows are deleted once the event loop comes round.
inline void processDeletes() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers every message box the code under test waits for, as the player would,
// and keeps what each one showed.
class MessageBoxes {
public:
    struct Seen {
        QString text;
        QString title;
        QMessageBox::StandardButtons buttons;
    };

    MessageBoxes() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

    const QList<Seen>& seen() const { return seen_; }
    QStringList texts() const {
        QStringList all;
        for (const Seen& each : seen_) {
            all << each.text;
        }
        return all;
    }

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        seen_.append({box->text(), box->windowTitle(), box->standardButtons()});
        box->button(QMessageBox::Ok)->click();
    }

    QTimer timer_;
    QList<Seen> seen_;
};

}  // namespace quorvel::testing
