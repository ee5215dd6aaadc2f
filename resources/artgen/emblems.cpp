// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "emblems.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

#include "painting.h"
#include "suitshapes.h"

namespace quorvel::art {

// Caps are 62% of the height and centred vertically, and the box leaves 0.3 x height free on each
// side. For 388 x 64 the caps are 39.68 high from y 12.16, in a box 349.6 wide starting at x 19.2.
void logo(QPainter& painter, int width, int height) {
    painter.fillRect(QRectF(0, 0, width, height), Qt::black);
    const qreal capHeight = height * 0.62;
    const qreal top = (height - capHeight) / 2.0;
    const QPainterPath name =
        fitLetters(letters(Face::SerifBold, QStringLiteral("QUORVEL")),
                   QRectF(height * 0.3, top, width - (height * 0.6), capHeight));
    // Raised: lit from the top left, shadowed to the bottom right.
    const qreal relief = height / 40.0;
    // The relief is height / 40, which is 1.6 at a height of 64. A dark copy down-right and a
    // light copy up-left are painted first. The metal fill on top then leaves a rim of each
    // showing.
    painter.fillPath(name.translated(relief, relief), QColor(0x28, 0x28, 0x28));
    painter.fillPath(name.translated(-relief, -relief), QColor(0xee, 0xee, 0xee));
    QLinearGradient metal(0, top, 0, top + capHeight);
    metal.setColorAt(0, QColor(0xc4, 0xc4, 0xc4));
    metal.setColorAt(0.5, QColor(0x9c, 0x9c, 0x9c));
    metal.setColorAt(1, QColor(0x76, 0x76, 0x76));
    painter.fillPath(name, metal);
}

void deckIcon(QPainter& painter, int edge) {
    // Fewer, wider-spread cards with bolder outlines at the panel sizes (16 to 24),
    // where four cards' thin edges run together into grey.
    const bool tiny = edge < 32;
    const int cards = tiny ? 3 : 4;
    const qreal spread = tiny ? 24.0 : 15.0;
    const QRectF card(-15, -44, 30, 42);
    std::vector<QTransform> places;
    QRectF bounds;
    // Card i is turned by (i - (cards - 1) / 2) x spread: -22.5, -7.5, 7.5 and 22.5 degrees for
    // four cards, and -24, 0 and 24 for three. The card lies above the origin, so turning about
    // the origin fans out the tops. bounds gathers every turned card.
    for (int i = 0; i < cards; ++i) {
        QTransform t;
        t.rotate((i - ((cards - 1) / 2.0)) * spread);
        places.push_back(t);
        bounds = bounds.united(t.mapRect(card));
    }
    const qreal pen = tiny ? 3.5 : 1.6;
    // Grown by the pen width so the outlines fit, then scaled so the longer side fills edge, and
    // centred. The pen is in card units, so it scales with the cards.
    bounds.adjust(-pen, -pen, pen, pen);
    const qreal scale = edge / std::max(bounds.width(), bounds.height());
    painter.save();
    painter.translate(edge / 2.0, edge / 2.0);
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
    for (int i = 0; i < cards; ++i) {
        painter.save();
        painter.setTransform(places[i], true);
        painter.setPen(QPen(QColor(0x30, 0x30, 0x38), pen));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(card, 3.5, 3.5);
        const bool last = i == cards - 1;
        // The last card, drawn on top, carries a large heart in its middle. The others alternate
        // small spades and diamonds in their top-left corner.
        const Suit suit = last ? Suit::Hearts : (i % 2 == 0 ? Suit::Spades : Suit::Diamonds);
        const qreal size = last ? 20.0 : 10.0;
        const QPointF at = last ? card.center() : card.topLeft() + QPointF(7, 8);
        painter.fillPath(pip(suit, at, size), suitColour(suit));
        painter.restore();
    }
    painter.restore();
}

void infoIcon(QPainter& painter, int edge) {
    painter.save();
    // Drawn on a 32-unit grid scaled to edge. The gradient centre sits up and left of the disc
    // centre, and the radius of 15 leaves one unit for the outline.
    painter.scale(edge / 32.0, edge / 32.0);
    QRadialGradient disc(QPointF(12, 10), 22);
    disc.setColorAt(0, QColor(0x3a, 0x62, 0xd0));
    disc.setColorAt(1, QColor(0x0c, 0x22, 0x78));
    painter.setPen(QPen(QColor(0x08, 0x14, 0x48), 1.0));
    painter.setBrush(disc);
    painter.drawEllipse(QPointF(16, 16), 15.0, 15.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 8.5), 2.6, 2.6);
    QPainterPath stem;
    stem.moveTo(12.5, 13.0);
    stem.lineTo(18.5, 13.0);
    stem.lineTo(18.5, 23.0);
    stem.lineTo(20.5, 23.0);
    stem.lineTo(20.5, 25.5);
    stem.lineTo(11.5, 25.5);
    stem.lineTo(11.5, 23.0);
    stem.lineTo(13.5, 23.0);
    stem.lineTo(13.5, 15.5);
    stem.lineTo(12.5, 15.5);
    stem.closeSubpath();
    painter.drawPath(stem);
    painter.restore();
}

void handCursor(QPainter& painter) {
    QPainterPath hand;
    // Winding fill lets the overlapping finger and palm shapes form one area. simplified() then
    // merges them into a single outline, so the stroke shows no seams where they overlap.
    hand.setFillRule(Qt::WindingFill);
    // The index finger points straight up; its tip is the hotspot.
    hand.addRoundedRect(QRectF(7.5, 0.5, 5.0, 17.0), 2.5, 2.5);
    hand.addRoundedRect(QRectF(12.5, 9.5, 5.0, 9.0), 2.5, 2.5);
    hand.addRoundedRect(QRectF(17.5, 10.5, 5.0, 9.0), 2.5, 2.5);
    hand.addRoundedRect(QRectF(22.5, 12.0, 4.5, 8.5), 2.25, 2.25);
    QPainterPath palm;
    palm.moveTo(7.5, 14.0);
    palm.lineTo(7.5, 17.0);
    palm.cubicTo(5.5, 15.0, 3.0, 13.5, 2.0, 15.5);
    palm.cubicTo(1.5, 17.0, 4.5, 20.5, 7.0, 24.5);
    palm.cubicTo(8.0, 26.5, 9.0, 27.5, 9.5, 28.5);
    palm.lineTo(25.0, 28.5);
    palm.cubicTo(26.5, 25.5, 27.0, 22.0, 27.0, 16.0);
    palm.lineTo(12.5, 16.0);
    palm.lineTo(12.5, 14.0);
    palm.closeSubpath();
    hand.addPath(palm);
    const QPainterPath outline = hand.simplified();

    // At 1x hairline() gives 1 unit, so the stroke around the top edge at y = 0.5 reaches up to y
    // = 0, where the hotspot is.
    painter.setPen(QPen(Qt::black, hairline(painter), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(outline);
    // The knuckle creases between the folded fingers.
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), hairline(painter)));
    // Drawn after the fill, so the creases lie on the white hand.
    painter.drawLine(QPointF(12.5, 13.5), QPointF(12.5, 18.5));
    painter.drawLine(QPointF(17.5, 14.0), QPointF(17.5, 19.5));
    painter.drawLine(QPointF(22.5, 15.0), QPointF(22.5, 20.5));
    // The cuff.
    painter.setPen(QPen(Qt::black, hairline(painter)));
    painter.setBrush(QColor(0x2c, 0x4c, 0xa8));
    painter.drawRect(QRectF(9.5, 28.5, 15.5, 3.0));
}

}  // namespace quorvel::art
