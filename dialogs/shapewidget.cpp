// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapewidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include "settingsdialog.h"

namespace quorvel::dialogs {
namespace {

// A shape tells something by its colour alone; a screen reader gets it as a line of
// text, in the name its window gives it.
QAccessibleInterface* shapeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(ShapeWidget::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    }
    return nullptr;
}

}  // namespace

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(shapeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // A shape is drawn on its window and takes no input.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setFillColor(toolkit::Colour colour) {
    fillColor_ = colour;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qtColour(borderColor_));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), qtColour(fillColor_));
}

}  // namespace quorvel::dialogs
