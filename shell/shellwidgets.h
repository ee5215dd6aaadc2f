// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

#include "ui/twips.h"

namespace quorvel::shell {

// 8.25 points at 96 dots per inch.
inline constexpr int kSmallFontPixels = 11;

// The small Arial of the start screen and the info box (Liberation Sans here).
inline QFont smallFont(bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kSmallFontPixels);
    font.setBold(bold);
    return font;
}

// A transparent label in black small type, placed in twips.
inline QLabel* designLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                           Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop,
                           bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(smallFont(bold));
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

}  // namespace quorvel::shell
