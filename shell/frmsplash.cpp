// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmsplash.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "resources/resourcelibrary.h"
#include "table/form1.h"
#include "toolkit/picturenames.h"
#include "ui/designbutton.h"
#include "ui/flatbutton.h"
#include "ui/version.h"
#include "ui/windowframe.h"

#include "shellwidgets.h"
#include "windows.h"

namespace quorvel::shell {
namespace {

// The design's place of the frame's corner on the screen, and the size inside it.
constexpr int kLeft = 4200, kTop = 3660, kWidth = 6705, kHeight = 3615;

// A screen reader takes the start screen for what it is, a dialog, which it speaks
// as it opens; Qt would give the bare window the role of a filler, and the frame
// inside it that of a frame, which Orca takes for the window and drops as inactive.
QAccessibleInterface* startScreenInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(frmSplash::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    }
    if (className == QLatin1String("QFrame") &&
        qobject_cast<frmSplash*>(object->parent()) != nullptr) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    }
    return nullptr;
}

}  // namespace

frmSplash::frmSplash(Windows& windows)
    // No title bar: the window manager's border alone, asked for below.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint),
      windows_(windows),
      Frame1(new QFrame(this)),
      Picture1(new QWidget(Frame1)),
      Image1(new QLabel(Picture1)) {
    installStartScreenAccessibility();
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());
    // No caption shows, but a screen reader names the window and says what it is for.
    setAccessibleName(QStringLiteral("Quorvel"));
    setAccessibleDescription(
        tr("Video poker for play credits. START opens the table, HELP opens the help."));
    setWindowIcon(resources::tableIcon());
    move(px(kLeft), px(kTop));
    setFixedSize(px(kWidth), px(kHeight));
    requestBorderOnly(*this);
    setCursor(resources::pointingHandCursor(devicePixelRatioF()));

    // The frame fills the window's inside, in the window border's colour; it is
    // larger than the window, which cuts it at the right and the bottom.
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    Frame1->setGeometry(twipsRect(0, 0, 7440, 4530));
    Frame1->setAutoFillBackground(true);

    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(240, 720, 6255, 1455));
    Picture1->setAutoFillBackground(true);
    QPalette black = Picture1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Picture1->setPalette(black);
    Image1->setObjectName(QStringLiteral("Image1(101)"));
    Image1->setAccessibleName(QStringLiteral("Quorvel"));
    Image1->setAccessibleDescription(
        tr("The logo: the word QUORVEL in raised silver letters on black"));
    Image1->setGeometry(twipsRect(120, 240, 4545, 960));

    //: The start screen's version line; it names the language the program speaks, in
    //: that language: "Version 1.55 - Deutsch".
    Version =
        designLabel(Frame1, "Version",
                    tr("Version %1 - English").arg(QLatin1String(version::kStartScreenRelease)),
                    twipsRect(240, 2520, 3015, 255));
    Maker = designLabel(Frame1, "Maker", tr("Made by the Quorvel team"),
                        twipsRect(240, 2760, 4695, 255));
    Label1 = designLabel(Frame1, "Label1",
                         //: The design's note, spelling slips and all; a translation
                         //: may set them right.
                         tr("Only playable with screenresoulution: 1024x786"),
                         twipsRect(240, 3240, 4095, 255));

    Command2 =
        designButton(Frame1, "Command2", tr("HELP"), twipsRect(4800, 2640, 1455, 375), smallFont());
    // START is of the graphical style: its face is its own green, flat.
    Command1 = designButton<FlatColourButton>(Frame1, "Command1", tr("START"),
                                              twipsRect(4800, 3120, 1455, 375), smallFont());
    QPalette green = Command1->palette();
    green.setColor(QPalette::Button, QColor(0x00, 0xC0, 0x00));
    Command1->setPalette(green);
    Command1->setAccessibleDescription(tr("Opens the table to play"));
    Command2->setAccessibleDescription(tr("Opens the help, with the table behind it"));
    connect(Command1, &QPushButton::clicked, this, &frmSplash::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSplash::Command2_Click);
    // A player begins with START: it takes the focus, and Tab goes on to HELP.
    setTabOrder(Command1, Command2);
    Command1->setFocus(Qt::OtherFocusReason);
}

void frmSplash::installStartScreenAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(startScreenInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void frmSplash::Form_Load() {
    const QPixmap logo = resources::picture(toolkit::pictures::kStartLogo, devicePixelRatioF());
    Image1->setPixmap(logo);
    Image1->resize(logo.deviceIndependentSize().toSize());

    // The first reference opens the table, whose own load step shows this screen.
    table::Form1& table = windows_.form1();
    table.setEnabled(false);
    table.setCover("101");
    table.showMaximized();
    windows_.show(Windows::Window::frmSplash);
}

void frmSplash::Command1_Click() {
    enableTable();
    windows_.unload(Windows::Window::frmSplash);
    // The window manager hands the focus back to the table as this screen goes, but
    // not every time: the table asks for it, so that the keys and a screen reader are
    // at the table the player was sent to.
    if (table::Form1* table = windows_.openTable()) {
        table->activateWindow();
    }
}

void frmSplash::Command2_Click() {
    windows_.unload(Windows::Window::frmSplash);
    enableTable();
    windows_.show(Windows::Window::frmBrowser);
}

void frmSplash::enableTable() {
    // The table this screen stands before; a table that is gone is not made anew.
    if (table::Form1* table = windows_.openTable()) {
        table->setEnabled(true);
    }
}

void frmSplash::closeEvent(QCloseEvent* event) {
    // Only START and HELP lead on: a close asked for by the window system would
    // leave the table disabled for good.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace quorvel::shell
