// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settingsdialog.h"

class QPushButton;
class QRadioButton;

namespace quorvel::dialogs {

// The sound dialog: switches every sound of the table on or off (the machine's
// Settings::soundOn, which the hidden SoundCO shows) the moment an option is chosen.
// It opens on the setting as it stands.
class Dialog : public SettingsDialog {
    Q_OBJECT

public:
    // Creates the controls and runs Form_Load; the window is not shown yet.
    explicit Dialog(table::Form1& table, QWidget* parent = nullptr);

    QRadioButton* Option1() const { return Option1_; }
    QRadioButton* Option2() const { return Option2_; }
    QPushButton* Command1() const { return Command1_; }

public slots:
    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Command1_Click();

protected:
    void closingSteps() override;

private:
    void markOption(QRadioButton* option);

    QRadioButton* Option1_;
    QRadioButton* Option2_;
    QPushButton* Command1_;
};

}  // namespace quorvel::dialogs
