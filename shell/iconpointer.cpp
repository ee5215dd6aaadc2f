// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "iconpointer.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace quorvel::shell {

QCursor iconPointer(qreal devicePixelRatio) {
    constexpr int kSize = 16;
    // The pixel ratio rounded up, at least 1. For example 1.25 gives 2, a 32×32 pixmap.
    const int scale = std::max(1, static_cast<int>(std::ceil(devicePixelRatio)));
    QPixmap pixmap(kSize * scale, kSize * scale);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        // Drawing stays in 16-unit coordinates whatever the scale.
        painter.scale(scale, scale);
        // White edges keep the black squares visible on a dark window.
        auto square = [&painter](int edge, int length) {
            // square(1, 14) fills 0..15, a one-unit white edge around the outline.
            painter.fillRect(edge - 1, edge - 1, length + 2, length + 2, Qt::white);
        };
        auto outline = [&painter](int edge, int length) {
            // Black 14×14 at 1, then white 12×12 at 2, leaving a one-unit black frame.
            painter.fillRect(edge, edge, length, length, Qt::black);
            painter.fillRect(edge + 1, edge + 1, length - 2, length - 2, Qt::white);
        };
        square(1, 14);
        outline(1, 14);
        // A solid black 6×6 square across 5..10, centred.
        painter.fillRect(5, 5, 6, 6, Qt::black);
    }
    pixmap.setDevicePixelRatio(scale);
    // With the ratio set, the cursor shows at 16 logical pixels with its hotspot at the centre,
    // (8, 8).
    return QCursor(pixmap, kSize / 2, kSize / 2);
}

}  // namespace quorvel::shell
