// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsdialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "table/form1.h"
#include "ui/windowframe.h"

namespace quorvel::dialogs {

void showMessage(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvel"), text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("messageBox"));
    box.exec();
}

namespace {

// A child window is disabled with its parent: one that stood under the table
// would go deaf the moment the table is disabled, and the table would stay so.
QWidget* parentBesideTable(table::Form1& table, QWidget* parent) {
    const bool underTable = parent != nullptr && (parent == &table || table.isAncestorOf(parent));
    return underTable ? nullptr : parent;
}

}  // namespace

SettingsDialog::SettingsDialog(table::Form1& table, QWidget* parent, Border border,
                               const char* name, const QString& caption, int widthTwips,
                               int heightTwips)
    : QDialog(parentBesideTable(table, parent)), table_(&table) {
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_DeleteOnClose);
    // A title, but no close, minimise or maximise box.
    const Qt::WindowFlags kind = border == Border::ToolWindow ? Qt::Tool : Qt::Dialog;
    setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(caption);
    // The design's size is the inside of the window, where its controls stand; the
    // window manager's frame goes around it.
    setFixedSize(px(widthTwips), px(heightTwips));

    // The design's windows wear the colour of an active window's border, which in
    // the usual scheme is the button face grey.
    QPalette colours = palette();
    colours.setColor(QPalette::Window,
                     QApplication::palette().color(QPalette::Active, QPalette::Button));
    setPalette(colours);
    setAutoFillBackground(true);

    // The design's small dialog face: a sans of 8 points, Liberation Sans standing
    // in for the classic system face.
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPixelSize(11);
    setFont(face);
}

table::Form1& SettingsDialog::table() {
    return *table_;
}

void SettingsDialog::unload() {
    unloading_ = true;
    close();
}

void SettingsDialog::enableTable() {
    table_->setEnabled(true);
}

const QScreen* SettingsDialog::tableScreen() const {
    return table_ && table_->screen() ? table_->screen() : QGuiApplication::primaryScreen();
}

void SettingsDialog::centreOnScreen() {
    centred_ = true;
    centreFrameOnScreen(*this, tableScreen());
}

void SettingsDialog::moveToTwips(int left, int top) {
    move(px(left), px(top));
}

void SettingsDialog::showEvent(QShowEvent* event) {
    // In front of the table, though not its child.
    if (parentWidget() == nullptr && windowHandle() != nullptr && table_) {
        windowHandle()->setTransientParent(table_->windowHandle());
    }
    // Not yet on the screen, but the window manager can now say what frame it will
    // draw around the window.
    if (centred_ && !event->spontaneous()) {
        centreFrameOnScreen(*this, tableScreen());
    }
    QDialog::showEvent(event);
}

void SettingsDialog::closeEvent(QCloseEvent* event) {
    if (!unloading_) {
        // Closed from outside (a key, the window manager, quitting): do what the
        // window's own button does, so the table comes back to life. A table that is
        // gone has nothing to come back to.
        unloading_ = true;
        if (table_) {
            closingSteps();
        }
    }
    event->accept();
}

void SettingsDialog::reject() {
    // Escape would only hide the dialog; it counts as the dialog's own button.
    close();
}

}  // namespace quorvel::dialogs
