// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QString>

#include "toolkit/control.h"
#include "ui/qtcolour.h"
#include "ui/twips.h"

class QCloseEvent;
class QScreen;
class QShowEvent;
class QWidget;

namespace quorvel::table {
class Form1;
}

namespace quorvel::dialogs {

using table::designColour;
using table::qtColour;

// The message every settings window shows when something cannot be done: the
// text, an OK button, the program's title; it returns when the player has read it.
void showMessage(QWidget* owner, const QString& text);

// What the settings windows share: they stand beside the table window, which they
// change directly, and they are left only through their own button. A window
// manager may still close one (a key, a title-bar command); that counts as the
// window's own button, so the table is never left disabled. Each window deletes
// itself when it closes: the next opening is a fresh window. The table refuses the
// window manager's close while it is disabled, so it outlives its dialogs; should
// the program unload it first all the same, a dialog closes without touching it.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    enum class Border { ToolWindow, Dialog };

    table::Form1& table();

protected:
    SettingsDialog(table::Form1& table, QWidget* parent, Border border, const char* name,
                   const QString& caption, int widthTwips, int heightTwips);

    // What the window's own closing button does before the window goes.
    virtual void closingSteps() = 0;
    // Closes the window for good; its own button calls this after closingSteps().
    void unload();
    void enableTable();
    // Form_Load's centring: the window's frame in the middle of its screen, size
    // unchanged. The frame is known once the window is about to show, so the window
    // is centred again then.
    void centreOnScreen();
    void moveToTwips(int left, int top);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    const QScreen* tableScreen() const;

    QPointer<table::Form1> table_;
    bool unloading_ = false;
    bool centred_ = false;
};

}  // namespace quorvel::dialogs
