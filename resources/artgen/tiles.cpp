// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles.h"

#include <QPainter>
#include <QStringList>

#include "painting.h"

namespace quorvel::art {

namespace {

// The 80 x 60 tile in 1x units, used by the coin and word tiles.
const QRectF tile(0, 0, tileWidth, tileHeight);

}  // namespace

void coinTile(QPainter& painter, int coin, TileState state) {
    struct Look {
        QColor face;
        QColor digit;
    };
    // Indexed by TileState's value, so the rows must stay in Normal, Pressed, Disabled order.
    static const Look looks[] = {
        {QColor(0xd4, 0xd4, 0xd4), QColor(0x22, 0x22, 0x22)},  // normal
        {QColor(0x86, 0x86, 0x86), Qt::white},                 // pressed
        {QColor(0x48, 0x48, 0x48), Qt::black},                 // disabled
    };
    const Look& look = looks[static_cast<int>(state)];
    const bool pressed = state == TileState::Pressed;
    bevelTile(painter, tile, look.face, pressed);
    // A pressed tile's digit sinks with it.
    const qreal sink = pressed ? 1.0 : 0.0;
    // The digit is fitted into a 60 x 36 box set 10 pixels in from each side; pressing moves the
    // box one pixel right and down.
    const QPainterPath digit = fitLetters(letters(Face::SansBold, QString::number(coin)),
                                          QRectF(10 + sink, 12 + sink, 60, 36));
    if (state == TileState::Normal) {
        // Only normal tiles get this lighter copy one pixel down and right, painted first so the
        // digit covers most of it.
        painter.fillPath(digit.translated(1, 1), mix(look.face, Qt::white, 0.7));
    }
    painter.fillPath(digit, look.digit);
}

void wordTile(QPainter& painter, const QString& words, const QColor& face) {
    bevelTile(painter, tile, face, false);
    const QStringList lines = words.split(QLatin1Char('\n'));
    const qreal lineHeight = lines.size() == 1 ? 18.0 : 14.0;
    const qreal lead = lines.size() == 1 ? 0.0 : 6.0;
    // One line is 18 high, so top = (60 - 18) / 2 = 21; two lines take 14 + 6 + 14 = 34, starting
    // at 13 and 33. An empty string still splits into one empty line.
    const qreal block = (lineHeight * lines.size()) + (lead * (lines.size() - 1));
    qreal top = (tileHeight - block) / 2.0;
    for (const QString& line : lines) {
        const QPainterPath word =
            fitLetters(letters(Face::SansBold, line), QRectF(8, top, tileWidth - 16, lineHeight));
        painter.fillPath(word, Qt::black);
        top += lineHeight + lead;
    }
}

void heldBar(QPainter& painter) {
    // Exactly one colour edge to edge: no smoothing at the borders.
    painter.save();
    // Turning antialiasing off between save and restore leaves the caller's painter settings as
    // they were.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(0, 0, 71, 15), QColor(0xff, 0xff, 0x4f));
    painter.restore();
}

}  // namespace quorvel::art
