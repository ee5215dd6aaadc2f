// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog2.h"

#include <QPushButton>

#include "table/form1.h"
#include "ui/designbutton.h"

#include "shapewidget.h"

namespace quorvel::dialogs {
namespace {

// The lamp says the speed in words too, for a player who cannot tell its colour.
void nameLamp(ShapeWidget& lamp) {
    // The lamp's fill is matched against the three speed colours. Any other fill reads "not
    // chosen", as happens when Form_Load met a speed other than 1, 50 or 100.
    const toolkit::Colour colour = lamp.FillColor();
    const QString speed = colour == Dialog2::kSlowLamp     ? Dialog2::tr("slow")
                          : colour == Dialog2::kNormalLamp ? Dialog2::tr("normal")
                          : colour == Dialog2::kFastLamp   ? Dialog2::tr("fast")
                                                           : Dialog2::tr("not chosen");
    //: The speed lamp as a screen reader names it; %1 is the speed chosen.
    lamp.setAccessibleName(Dialog2::tr("Game speed: %1").arg(speed));
}

}  // namespace

// Builds the three speed buttons, OK and the lamp, and wires their clicks. It then runs Form_Load
// so the lamp shows the table's current speed.
Dialog2::Dialog2(table::Form1& table, QWidget* parent)
    : SettingsDialog(table, parent, Border::Dialog, "Dialog2", tr("Gamespeed"), 2580, 3195) {
    moveToTwips(2760, 3750);

    Command1_ = designButton(this, "Command1", tr("slow"), twipsRect(240, 360, 1455, 375));
    Command2_ = designButton(this, "Command2", tr("normal"), twipsRect(240, 960, 1455, 375));
    Command3_ = designButton(this, "Command3", tr("fast"), twipsRect(240, 1560, 1455, 375));
    OKButton_ = designButton(this, "OKButton", tr("OK"), twipsRect(360, 2640, 1215, 375));

    Shape1_ = new ShapeWidget(this);
    Shape1_->setObjectName(QStringLiteral("Shape1"));
    Shape1_->setGeometry(twipsRect(1920, 360, 495, 1575));

    connect(Command1_, &QPushButton::clicked, this, &Dialog2::Command1_Click);
    connect(Command2_, &QPushButton::clicked, this, &Dialog2::Command2_Click);
    connect(Command3_, &QPushButton::clicked, this, &Dialog2::Command3_Click);
    connect(OKButton_, &QPushButton::clicked, this, &Dialog2::OKButton_Click);

    Form_Load();
}

// Only the speeds 1, 50 and 100 relight the lamp. Any other value leaves its fill untouched, and
// the lamp is then named from whatever fill it has.
void Dialog2::Form_Load() {
    switch (table().gameSpeed()) {
        case 1:
            Shape1_->setFillColor(kSlowLamp);
            break;
        case 50:
            Shape1_->setFillColor(kNormalLamp);
            break;
        case 100:
            Shape1_->setFillColor(kFastLamp);
            break;
        default:
            break;
    }
    nameLamp(*Shape1_);
}

// Each speed button changes the table at once, before OK. The three values are the ones Form_Load
// reads back.
void Dialog2::Command1_Click() {
    chooseSpeed(1, kSlowLamp);
}

void Dialog2::Command2_Click() {
    chooseSpeed(50, kNormalLamp);
}

void Dialog2::Command3_Click() {
    chooseSpeed(100, kFastLamp);
}

// The table is enabled again before the dialog unloads.
void Dialog2::OKButton_Click() {
    closingSteps();
    unload();
}

void Dialog2::closingSteps() {
    enableTable();
}

// Renaming the lamp after the recolour keeps the spoken speed in step with its colour.
void Dialog2::chooseSpeed(int speed, toolkit::Colour lamp) {
    table().setGameSpeed(speed);
    Shape1_->setFillColor(lamp);
    nameLamp(*Shape1_);
}

}  // namespace quorvel::dialogs
