// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog.h"

#include <QPushButton>
#include <QRadioButton>

#include "table/form1.h"
#include "ui/designbutton.h"

namespace quorvel::dialogs {

Dialog::Dialog(table::Form1& table, QWidget* parent)
    : SettingsDialog(table, parent, Border::ToolWindow, "Dialog", tr("Sound"), 1725, 2055) {
    moveToTwips(2760, 3705);

    // One parent makes the two options one group.
    Option1_ = new QRadioButton(tr("Sound on"), this);
    Option1_->setObjectName(QStringLiteral("Option1"));
    Option1_->setGeometry(twipsRect(360, 240, 1455, 495));
    Option2_ = new QRadioButton(tr("Sound off"), this);
    Option2_->setObjectName(QStringLiteral("Option2"));
    Option2_->setGeometry(twipsRect(360, 720, 1575, 495));
    for (QRadioButton* option : {Option1_, Option2_}) {
        QPalette colours = option->palette();
        colours.setColor(QPalette::WindowText, Qt::black);
        option->setPalette(colours);
    }

    Command1_ = designButton(this, "Command1", tr("OK"), twipsRect(240, 1560, 1215, 375));

    connect(Option1_, &QRadioButton::clicked, this, &Dialog::Option1_Click);
    connect(Option2_, &QRadioButton::clicked, this, &Dialog::Option2_Click);
    connect(Command1_, &QPushButton::clicked, this, &Dialog::Command1_Click);

    Form_Load();
}

void Dialog::Form_Load() {
    // The dialog opens on the sound as it stands, which the saved settings and
    // "Restore defaults" change too, and changes nothing by opening.
    markOption(table().soundOn() ? Option1_ : Option2_);
}

void Dialog::Option1_Click() {
    table().setSoundOn(true);
}

void Dialog::Option2_Click() {
    table().setSoundOn(false);
}

void Dialog::Command1_Click() {
    closingSteps();
    unload();
}

void Dialog::closingSteps() {
    enableTable();
}

void Dialog::markOption(QRadioButton* option) {
    // Marked without its click: the group clears the other.
    option->setChecked(true);
}

}  // namespace quorvel::dialogs
