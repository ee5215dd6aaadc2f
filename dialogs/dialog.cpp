// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog.h"

#include <QPushButton>
#include <QRadioButton>
#include <limits>

#include "table/form1.h"
#include "ui/designbutton.h"

namespace quorvel::dialogs {

Dialog::Dialog(table::Form1& table, QWidget* parent)
    : SettingsDialog(table, parent, Border::ToolWindow, "Dialog", QStringLiteral("Sound"), 1725,
                     2055) {
    moveToTwips(2760, 3705);

    // One parent makes the two options one group.
    Option1_ = new QRadioButton(QStringLiteral("Sound on"), this);
    Option1_->setObjectName(QStringLiteral("Option1"));
    Option1_->setGeometry(twipsRect(360, 240, 1455, 495));
    Option2_ = new QRadioButton(QStringLiteral("Sound off"), this);
    Option2_->setObjectName(QStringLiteral("Option2"));
    Option2_->setGeometry(twipsRect(360, 720, 1575, 495));
    for (QRadioButton* option : {Option1_, Option2_}) {
        QPalette colours = option->palette();
        colours.setColor(QPalette::WindowText, Qt::black);
        option->setPalette(colours);
    }

    Command1_ =
        designButton(this, "Command1", QStringLiteral("OK"), twipsRect(240, 1560, 1215, 375));

    connect(Option1_, &QRadioButton::clicked, this, &Dialog::Option1_Click);
    connect(Option2_, &QRadioButton::clicked, this, &Dialog::Option2_Click);
    connect(Command1_, &QPushButton::clicked, this, &Dialog::Command1_Click);

    Form_Load();
}

void Dialog::Form_Load() {
    // A 16-bit count would overflow after 32767 openings; it stays there instead,
    // which also keeps it away from the first opening's 1.
    if (loadCount < std::numeric_limits<std::int16_t>::max()) {
        ++loadCount;
    }
    setOptionValue(Option1_, truth(soundChoice));
    setOptionValue(Option2_, soundOffFlag != 0);
    if (loadCount == 1) {
        setOptionValue(Option1_, true);
    }
}

void Dialog::Option1_Click() {
    table().setSoundOn(true);
    soundChoice = 1;
    soundOffFlag = 0;
}

void Dialog::Option2_Click() {
    table().setSoundOn(false);
    soundOffFlag = 1;
    soundChoice = 0;
}

void Dialog::Command1_Click() {
    closingSteps();
    unload();
}

void Dialog::closingSteps() {
    enableTable();
}

void Dialog::setOptionValue(QRadioButton* option, bool selected) {
    if (!selected) {
        // A group never clears its checked button by itself.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
        return;
    }
    option->setChecked(true);
    if (option == Option1_) {
        Option1_Click();
    } else {
        Option2_Click();
    }
}

}  // namespace quorvel::dialogs
