// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmoptions.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "table/form1.h"
#include "ui/designbutton.h"

#include "swatchbutton.h"

namespace quorvel::dialogs {
namespace {

// The table's colours in words, for a player who cannot see the swatches.
QString colourWords(toolkit::Colour colour) {
    // The four table colours get translated words; any other value, such as one given through
    // setSampleColour, is written as its six hex digits, zero-padded, so 0x000080 reads "#000080".
    switch (colour) {
        case frmOptions::kGreen:
            return frmOptions::tr("green");
        case frmOptions::kBlack:
            return frmOptions::tr("black");
        case frmOptions::kNavy:
            return frmOptions::tr("navy blue");
        case frmOptions::kDarkRed:
            return frmOptions::tr("dark red");
        default:
            return QStringLiteral("#%1").arg(colour, 6, 16, QLatin1Char('0'));
    }
}

}  // namespace

// Label_backcolor_ must exist before showSample runs, since showSample reads and rewrites its
// palette; the swatches and OK button only need to exist before the connects.
frmOptions::frmOptions(table::Form1& table, QWidget* parent)
    : SettingsDialog(table, parent, Border::ToolWindow, "frmOptions", tr("Background color"), 2985,
                     2565) {
    // Every swatch sits on one row, 120 twips down and 615 by 375 twips; the lefts step by 720, so
    // 120, 840, 1560 and 2280 leave 105-twip gaps.
    auto swatch = [this](const char* name, toolkit::Colour face, int left) {
        auto* made = new SwatchButton(face, this);
        made->setObjectName(QLatin1String(name));
        made->setGeometry(twipsRect(left, 120, 615, 375));
        return made;
    };
    change_to_green_ = swatch("change_to_green", kGreen, 120);
    change_to_green_->setAccessibleName(tr("Green"));
    // This face follows the scheme's button text; the colour it applies is black.
    change_to_black_ = swatch(
        "change_to_black",
        designColour(QApplication::palette().color(QPalette::Active, QPalette::ButtonText)), 840);
    change_to_black_->setAccessibleName(tr("Black"));
    change_to_blue_ = swatch("change_to_blue", kNavy, 1560);
    change_to_blue_->setAccessibleName(tr("Navy blue"));
    Command4_ = swatch("Command4", kDarkRedFace, 2280);
    Command4_->setAccessibleName(tr("Dark red"));

    Label_backcolor_ = new QLabel(this);
    Label_backcolor_->setObjectName(QStringLiteral("Label_backcolor"));
    Label_backcolor_->setGeometry(twipsRect(120, 720, 2775, 855));
    Label_backcolor_->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label_backcolor_->setLineWidth(1);
    Label_backcolor_->setAutoFillBackground(true);
    // sample_ already starts at kGreen; this call paints the field and gives it a screen-reader
    // name to match.
    showSample(kGreen);

    cmdOK_ = designButton(this, "cmdOK", tr("&OK"), twipsRect(960, 1920, 1095, 375));

    connect(change_to_green_, &QAbstractButton::clicked, this, &frmOptions::change_to_green_Click);
    connect(change_to_black_, &QAbstractButton::clicked, this, &frmOptions::change_to_black_Click);
    connect(change_to_blue_, &QAbstractButton::clicked, this, &frmOptions::change_to_blue_Click);
    connect(Command4_, &QAbstractButton::clicked, this, &frmOptions::Command4_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);

    // centreOnScreen also marks the dialog so that showEvent centres it again once the frame size
    // is known.
    Form_Load();
}

void frmOptions::setSampleColour(toolkit::Colour colour) {
    showSample(colour);
}

// Not virtual, so the constructor can colour the field before the object is whole.
void frmOptions::showSample(toolkit::Colour colour) {
    sample_ = colour;
    // The palette is copied, changed and set back, so only these two roles change; the text stays
    // black whatever the fill.
    QPalette colours = Label_backcolor_->palette();
    colours.setColor(QPalette::Window, qtColour(colour));
    colours.setColor(QPalette::WindowText, Qt::black);
    Label_backcolor_->setPalette(colours);
    //: The sample field as a screen reader names it; %1 is a colour, "navy blue".
    Label_backcolor_->setAccessibleName(tr("Chosen colour: %1").arg(colourWords(colour)));
}

void frmOptions::applyChosenColour() {
    // A sample outside the four leaves the table as it is; the four constants differ, so at most
    // one branch is taken.
    for (toolkit::Colour colour : {kGreen, kBlack, kNavy, kDarkRed}) {
        if (sample_ == colour) {
            table().setBackColor(colour);
        }
    }
}

void frmOptions::Form_Load() {
    centreOnScreen();
}

void frmOptions::change_to_green_Click() {
    choose(kGreen);
}

void frmOptions::change_to_black_Click() {
    choose(kBlack);
}

void frmOptions::change_to_blue_Click() {
    choose(kNavy);
}

void frmOptions::Command4_Click() {
    choose(kDarkRed);
}

void frmOptions::cmdOK_Click() {
    // closingSteps runs first because unload marks the dialog as unloading, after which closeEvent
    // no longer runs them.
    closingSteps();
    unload();
}

void frmOptions::closingSteps() {
    // The colour is applied again on the way out, so a sample set through setSampleColour without
    // a click still reaches the table.
    enableTable();
    applyChosenColour();
}

void frmOptions::choose(toolkit::Colour colour) {
    // Each click paints the table at once rather than waiting for OK.
    setSampleColour(colour);
    applyChosenColour();
}

}  // namespace quorvel::dialogs
