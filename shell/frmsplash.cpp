// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmsplash.h"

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

}  // namespace

frmSplash::frmSplash(Windows& windows)
    // No title bar: the window manager's border alone, asked for below.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint),
      windows_(windows),
      Frame1(new QFrame(this)),
      Picture1(new QWidget(Frame1)),
      Image1(new QLabel(Picture1)) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());
    // No caption shows, but a screen reader names the window.
    setAccessibleName(QStringLiteral("Quorvel"));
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
        QStringLiteral("The logo: the word QUORVEL in raised silver letters on black"));
    Image1->setGeometry(twipsRect(120, 240, 4545, 960));

    Version = designLabel(Frame1, "Version", QString::fromLatin1(version::kStartScreenLine),
                          twipsRect(240, 2520, 3015, 255));
    Maker = designLabel(Frame1, "Maker", tr("Made by the Quorvel team"),
                        twipsRect(240, 2760, 4695, 255));
    Label1 = designLabel(Frame1, "Label1",
                         QStringLiteral("Only playable with screenresoulution: 1024x786"),
                         twipsRect(240, 3240, 4095, 255));

    Command2 = designButton(Frame1, "Command2", QStringLiteral("HELP"),
                            twipsRect(4800, 2640, 1455, 375), smallFont());
    // START is of the graphical style: its face is its own green, flat.
    Command1 = designButton<FlatColourButton>(Frame1, "Command1", QStringLiteral("START"),
                                              twipsRect(4800, 3120, 1455, 375), smallFont());
    QPalette green = Command1->palette();
    green.setColor(QPalette::Button, QColor(0x00, 0xC0, 0x00));
    Command1->setPalette(green);
    connect(Command1, &QPushButton::clicked, this, &frmSplash::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSplash::Command2_Click);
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
