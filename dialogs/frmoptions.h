// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "table/coloursample.h"

#include "settingsdialog.h"

class QLabel;
class QPushButton;

namespace quorvel::dialogs {

class SwatchButton;

// The colour dialog: four swatches, a sample field that shows the chosen colour,
// and the table painted in it at each click. The sample field is its only state.
class frmOptions : public SettingsDialog, public table::ColourSample {
    Q_OBJECT

public:
    // The table's four colours, 0x00BBGGRR, in the order the table checks them.
    static constexpr toolkit::Colour kGreen = 0x0FAC0F;
    static constexpr toolkit::Colour kBlack = 0x000000;
    static constexpr toolkit::Colour kNavy = 0x800000;
    static constexpr toolkit::Colour kDarkRed = 0x000050;
    // The dark red swatch's own face is brighter than the red it applies.
    static constexpr toolkit::Colour kDarkRedFace = 0x000080;

    // Creates the controls and runs Form_Load; the window is not shown yet.
    explicit frmOptions(table::Form1& table, QWidget* parent = nullptr);

    // The sample field Label_backcolor: its back colour is the chosen colour.
    toolkit::Colour sampleColour() const { return sample_; }
    void setSampleColour(toolkit::Colour colour) override;
    QLabel* Label_backcolor() const { return Label_backcolor_; }

    SwatchButton* change_to_green() const { return change_to_green_; }
    SwatchButton* change_to_black() const { return change_to_black_; }
    SwatchButton* change_to_blue() const { return change_to_blue_; }
    SwatchButton* Command4() const { return Command4_; }
    QPushButton* cmdOK() const { return cmdOK_; }

    // Paints the table in the sample colour when it is one of the table's four.
    void applyChosenColour();

public slots:
    void Form_Load();
    void change_to_green_Click();
    void change_to_black_Click();
    void change_to_blue_Click();
    void Command4_Click();
    void cmdOK_Click();

protected:
    void closingSteps() override;

private:
    void choose(toolkit::Colour colour);
    void showSample(toolkit::Colour colour);

    toolkit::Colour sample_ = kGreen;
    SwatchButton* change_to_green_;
    SwatchButton* change_to_black_;
    SwatchButton* change_to_blue_;
    SwatchButton* Command4_;
    QLabel* Label_backcolor_;
    QPushButton* cmdOK_;
};

}  // namespace quorvel::dialogs
