// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <array>
#include <string_view>

#include "settingsdialog.h"

namespace quorvel::dialogs {

class CoverButton;

// The cover dialog: the four card backs as buttons. A click writes the back's
// cover id into the table's hidden Label1, holds the dialog still for a moment and
// closes it. There is no other way out: the dialog cannot be left without a choice.
// The other settings windows take Escape and the window manager's close as their
// own button, because each has one that leaves without changing anything (OK, Back)
// and those keys can stand for it. Every button here chooses a back; with no neutral
// one to stand for, Escape and the window manager's close do nothing. Closes from
// the program itself (unloading with the table, Quit) still go through.
class frmOptions1 : public SettingsDialog {
    Q_OBJECT

public:
    // How long the dialog stays after a choice, taking no input.
    static constexpr int kPauseMs = 300;

    // Creates the controls and runs Form_Load; the window is not shown yet.
    explicit frmOptions1(table::Form1& table, QWidget* parent = nullptr);

    CoverButton* Command1() const { return Command1_; }
    CoverButton* Command2() const { return Command2_; }
    CoverButton* Command3() const { return Command3_; }
    CoverButton* Command4() const { return Command4_; }
    bool isPausing() const { return pause_.isActive(); }

    // Writes the id, disables the other buttons, pauses, enables the table and
    // closes; the button of that id stays enabled. Returns before the pause ends.
    void chooseCover(std::string_view id);

public slots:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void closingSteps() override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endPause();

    CoverButton* Command1_;
    CoverButton* Command2_;
    CoverButton* Command4_;
    CoverButton* Command3_;
    QTimer pause_;
};

}  // namespace quorvel::dialogs
