// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace quorvel {

// A push button of the graphical style with a caption: a flat face of its own colour
// (the palette's Button colour) in a bevel shaded from that colour, sunk while held
// down, as the table's buttons are. The desktop style would light the colour up in a
// gradient, and the face would no longer show the colour it was given.
class FlatColourButton : public QPushButton {
public:
    FlatColourButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor face = palette().color(QPalette::Button);
        painter.fillRect(rect(), face);

        const bool down = isDown() || isChecked();
        const bool dim = face.value() < 64;  // black has no lighter or darker shade
        const QColor highlight = dim ? QColor(0x80, 0x80, 0x80) : face.lighter(150);
        const QColor shadow = dim ? QColor(0x20, 0x20, 0x20) : face.darker(200);
        const QColor topLeft = down ? shadow : highlight;
        const QColor bottomRight = down ? highlight : shadow;
        painter.fillRect(0, 0, width(), 1, topLeft);
        painter.fillRect(0, 0, 1, height(), topLeft);
        painter.fillRect(0, height() - 1, width(), 1, bottomRight);
        painter.fillRect(width() - 1, 0, 1, height(), bottomRight);

        // The caption presses in with the face.
        const QRect inside = rect().translated(down ? QPoint(1, 1) : QPoint());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.setFont(font());
        painter.drawText(inside, Qt::AlignCenter | Qt::TextShowMnemonic, text());

        // As the table's buttons: the mark shows once the keyboard has moved the
        // focus, not on a button that was given it (the start screen's START).
        if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
            // Black dotted with white, seen on any colour.
            const QRectF mark = QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5);
            painter.setPen(QPen(Qt::black, 1));
            painter.drawRect(mark);
            painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
            painter.drawRect(mark);
        }
    }
};

}  // namespace quorvel
