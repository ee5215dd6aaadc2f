// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmsplash1.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "resources/resourcelibrary.h"
#include "table/form1.h"
#include "toolkit/picturenames.h"
#include "ui/designbutton.h"
#include "ui/version.h"

#include "iconpointer.h"
#include "shellwidgets.h"
#include "windows.h"

namespace quorvel::shell {
namespace {

// The design's place of the frame's corner on the screen, and the size inside it.
constexpr int kLeft = 1845, kTop = 1995, kWidth = 8130, kHeight = 1695;

}  // namespace

frmSplash1::frmSplash1(Windows& windows)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      windows_(windows),
      Picture1(new QWidget(this)),
      Image1(new QLabel(Picture1)) {
    setObjectName(QStringLiteral("frmSplash1"));
    setWindowTitle(tr("Info Box"));
    setWindowIcon(resources::infoIcon());
    move(px(kLeft), px(kTop));
    setFixedSize(px(kWidth), px(kHeight));
    // No cursor shape of Qt's or the desktop's is a square within a square.
    setCursor(iconPointer(devicePixelRatioF()));

    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(240, 600, 3855, 855));
    Picture1->setAutoFillBackground(true);
    QPalette black = Picture1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Picture1->setPalette(black);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Quorvel"));
    Image1->setAccessibleDescription(
        tr("The logo: the word QUORVEL in raised silver letters on black"));
    Image1->setGeometry(twipsRect(240, 120, 3270, 525));
    Image1->setPixmap(resources::picture(toolkit::pictures::kInfoLogo, devicePixelRatioF()));

    Command1 =
        designButton(this, "Command1", tr("OK"), twipsRect(6840, 120, 1095, 375), smallFont());
    connect(Command1, &QPushButton::clicked, this, &frmSplash1::Command1_Click);

    Label2 = designLabel(this, "Label2", QString::fromLatin1(version::kInfoBoxLine),
                         twipsRect(4320, 600, 1335, 255), Qt::AlignLeft | Qt::AlignTop, true);
    Maker = designLabel(this, "Maker", tr("Made by the Quorvel team"),
                        twipsRect(4200, 960, 3375, 255), Qt::AlignHCenter | Qt::AlignTop);
    Label1 = designLabel(this, "Label1", tr("Made with C++20, Qt 6 and CMake"),
                         twipsRect(4200, 1200, 3975, 255), Qt::AlignHCenter | Qt::AlignTop);

    // Key preview: every key reaches the window before its controls.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void frmSplash1::Form_Load() {}

bool frmSplash1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // A key press is a key that types a character, Enter and Escape among them;
        // Shift or an arrow alone types none.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty()) {
            Form_KeyPress(text.at(0).unicode());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSplash1::Form_KeyPress(int) {
    closeBox();
}

void frmSplash1::Command1_Click() {
    closeBox();
}

void frmSplash1::closeBox() {
    if (closing_) {
        return;
    }
    closing_ = true;
    // The table this box was opened from; a table that is gone is not made anew.
    if (table::Form1* table = windows_.openTable()) {
        table->setEnabled(true);
    }
    windows_.unload(Windows::Window::frmSplash1);
}

void frmSplash1::closeEvent(QCloseEvent* event) {
    // Closed by the window system (there is no close box, but a desktop may offer
    // one): the table must not stay disabled behind a box that is gone.
    if (event->spontaneous()) {
        closeBox();
    }
    QWidget::closeEvent(event);
}

}  // namespace quorvel::shell
