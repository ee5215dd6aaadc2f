// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapewidget.h"

#include <QPainter>

#include "settingsdialog.h"

namespace quorvel::dialogs {

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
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
