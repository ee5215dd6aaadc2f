// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settingsdialog.h"

class QPushButton;

namespace quorvel::dialogs {

class ShapeWidget;

// The game-speed dialog: writes the speed step into the hidden gamespeed label
// and shows it in the lamp Shape1. It keeps nothing: each opening reads the label.
class Dialog2 : public SettingsDialog {
    Q_OBJECT

public:
    // The lamp's colours, 0x00BBGGRR; black is its colour from the design.
    static constexpr toolkit::Colour kSlowLamp = 0x0000FF;
    static constexpr toolkit::Colour kNormalLamp = 0x00FFFF;
    static constexpr toolkit::Colour kFastLamp = 0x00FF00;
    static constexpr toolkit::Colour kDesignLamp = 0x000000;

    // Creates the controls and runs Form_Load; the window is not shown yet.
    explicit Dialog2(table::Form1& table, QWidget* parent = nullptr);

    ShapeWidget* Shape1() const { return Shape1_; }
    QPushButton* Command1() const { return Command1_; }
    QPushButton* Command2() const { return Command2_; }
    QPushButton* Command3() const { return Command3_; }
    QPushButton* OKButton() const { return OKButton_; }

public slots:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void OKButton_Click();

protected:
    void closingSteps() override;

private:
    void chooseSpeed(int speed, toolkit::Colour lamp);

    QPushButton* Command1_;
    QPushButton* Command2_;
    QPushButton* Command3_;
    QPushButton* OKButton_;
    ShapeWidget* Shape1_;
};

}  // namespace quorvel::dialogs
