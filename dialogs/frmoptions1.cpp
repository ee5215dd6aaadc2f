// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmoptions1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <string>

#include "resources/resourcelibrary.h"
#include "table/form1.h"
#include "toolkit/picturenames.h"

#include "coverbutton.h"

namespace quorvel::dialogs {
namespace {

struct CoverDesign {
    const char* name;
    const char* id;
    int left;
    QPalette::ColorRole back;  // the scheme's colour behind the picture
};

// Left to right as the dialog shows them.
constexpr std::array<CoverDesign, 4> kCovers{{
    {"Command1", "101", 240, QPalette::HighlightedText},
    {"Command2", "104", 1440, QPalette::HighlightedText},
    {"Command4", "105", 2640, QPalette::WindowText},
    {"Command3", "103", 3840, QPalette::WindowText},
}};

// What each back shows, for a player who cannot see it.
QString coverWords(std::string_view id) {
    if (id == "101") {
        return frmOptions1::tr("Card back with a sword");
    }
    if (id == "103") {
        return frmOptions1::tr("Card back with an ornament");
    }
    if (id == "104") {
        return frmOptions1::tr("Card back with an ornament and a solid border");
    }
    return frmOptions1::tr("Card back with an ornament and a striped border");
}

bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

frmOptions1::frmOptions1(table::Form1& table, QWidget* parent)
    : SettingsDialog(table, parent, Border::ToolWindow, "frmOptions1", tr("Cover"), 5220, 1995) {
    std::array<CoverButton*, 4> made{};
    for (std::size_t i = 0; i < kCovers.size(); ++i) {
        const CoverDesign& design = kCovers[i];
        const QString id = QLatin1String(design.id);
        // Back 101 has a grey drawing of its own for the disabled look.
        const QString disabled = id == QLatin1String("101")
                                     ? resources::pictureName(toolkit::pictures::kDisabledBack101)
                                     : QString();
        made[i] = new CoverButton(
            id, id + QStringLiteral("_PRESSED"), disabled,
            designColour(QApplication::palette().color(QPalette::Active, design.back)), this);
        made[i]->setObjectName(QLatin1String(design.name));
        made[i]->setAccessibleName(coverWords(design.id));
        made[i]->setAccessibleDescription(tr("cover %1").arg(id));
        made[i]->setGeometry(twipsRect(design.left, 240, 1095, 1455));
        made[i]->installEventFilter(this);
    }
    Command1_ = made[0];
    Command2_ = made[1];
    Command4_ = made[2];
    Command3_ = made[3];
    installEventFilter(this);

    connect(Command1_, &QAbstractButton::clicked, this, &frmOptions1::Command1_Click);
    connect(Command2_, &QAbstractButton::clicked, this, &frmOptions1::Command2_Click);
    connect(Command4_, &QAbstractButton::clicked, this, &frmOptions1::Command4_Click);
    connect(Command3_, &QAbstractButton::clicked, this, &frmOptions1::Command3_Click);

    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &frmOptions1::endPause);

    Form_Load();
}

void frmOptions1::Form_Load() {
    centreOnScreen();
    // The dialog opens on the cover as it stands: its button has the focus, and a
    // screen reader hears it is the one in use.
    for (CoverButton* button : {Command1_, Command2_, Command4_, Command3_}) {
        const QString id = button->picture();
        if (id.toStdString() == table().cover()) {
            button->setAccessibleDescription(tr("cover %1, the one in use").arg(id));
            button->setFocus(Qt::OtherFocusReason);
        }
    }
}

void frmOptions1::Command1_Click() {
    chooseCover("101");
}

void frmOptions1::Command2_Click() {
    chooseCover("104");
}

void frmOptions1::Command3_Click() {
    chooseCover("103");
}

void frmOptions1::Command4_Click() {
    chooseCover("105");
}

void frmOptions1::chooseCover(std::string_view id) {
    if (pause_.isActive()) {
        return;  // the choice is made; the dialog is on its way out
    }
    table().setCover(id);
    for (CoverButton* button : {Command1_, Command2_, Command4_, Command3_}) {
        button->setEnabled(button->picture().toStdString() == id);
    }
    // A timed pause rather than a counted one, whose length would depend on the
    // machine; the event loop keeps painting meanwhile and the filter drops input.
    pause_.start();
}

void frmOptions1::endPause() {
    closingSteps();
    unload();
}

void frmOptions1::closingSteps() {
    // Closed by the program before a choice (unloaded with the table, Quit): the
    // cover stays as it was. Closed during the pause: the choice is already written.
    pause_.stop();
    enableTable();
}

void frmOptions1::closeEvent(QCloseEvent* event) {
    // A spontaneous close comes from the window system (the window manager's close
    // box, its key); the program's own closes are not spontaneous.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    SettingsDialog::closeEvent(event);
}

void frmOptions1::reject() {
    // Escape: leaving without a back is not a choice this dialog offers.
}

bool frmOptions1::eventFilter(QObject* watched, QEvent* event) {
    if (pause_.isActive() && isInput(event->type())) {
        return true;
    }
    return SettingsDialog::eventFilter(watched, event);
}

}  // namespace quorvel::dialogs
