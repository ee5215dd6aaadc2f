// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "settingsdialog.h"

class QPushButton;
class QRadioButton;

namespace quorvel::dialogs {

// The sound dialog: switches every sound of the table on or off through the
// enabled state of the hidden SoundCO button, the moment an option is chosen.
class Dialog : public SettingsDialog {
    Q_OBJECT

public:
    // Creates the controls and runs Form_Load; the window is not shown yet.
    explicit Dialog(table::Form1& table, QWidget* parent = nullptr);

    // The class's own variables: they outlive every window of the class and are
    // never reset. soundChoice is 1 after "Sound on", 0 after "Sound off" and
    // empty before any choice; empty reads as false.
    static inline std::optional<int> soundChoice;
    static inline std::int16_t soundOffFlag = 0;
    // How often the dialog was opened; it stops at the largest 16-bit count.
    static inline std::int16_t loadCount = 0;

    static bool truth(const std::optional<int>& value) { return value.value_or(0) != 0; }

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
    // Selecting an option from the program acts as the player's click would;
    // clearing one does nothing more.
    void setOptionValue(QRadioButton* option, bool selected);

    QRadioButton* Option1_;
    QRadioButton* Option2_;
    QPushButton* Command1_;
};

}  // namespace quorvel::dialogs
