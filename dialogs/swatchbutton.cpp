// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "swatchbutton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "settingsdialog.h"

namespace quorvel::dialogs {

SwatchButton::SwatchButton(toolkit::Colour face, QWidget* parent)
    : QAbstractButton(parent), face_(face) {}

void SwatchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect whole = rect();
    // Holding the button down swaps the bevel: the light edge turns black and the inner shadow
    // white, so the face looks sunken.
    const bool down = isDown();
    const QColor light = down ? QColor(Qt::black) : QColor(Qt::white);
    const QColor shadow = down ? QColor(Qt::white) : QColor(128, 128, 128);

    // The face is filled first so the bevel lines draw over its edge pixels.
    painter.fillRect(whole, qtColour(face_));
    // The classic two-pixel bevel: light above and left, shadow below and right.
    painter.setPen(light);
    painter.drawLine(whole.topLeft(), whole.topRight() - QPoint(1, 0));
    painter.drawLine(whole.topLeft(), whole.bottomLeft() - QPoint(0, 1));
    // The outer bottom and right edge is black in both states; the shadow line below sits one
    // pixel inside it.
    painter.setPen(Qt::black);
    painter.drawLine(whole.bottomLeft(), whole.bottomRight());
    painter.drawLine(whole.topRight(), whole.bottomRight());
    painter.setPen(shadow);
    painter.drawLine(whole.bottomLeft() + QPoint(1, -1), whole.bottomRight() - QPoint(1, 1));
    painter.drawLine(whole.topRight() + QPoint(-1, 1), whole.bottomRight() - QPoint(1, 1));

    // The focus frame is inset three pixels so it falls inside the two-pixel bevel, over the face
    // colour.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = whole.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace quorvel::dialogs
