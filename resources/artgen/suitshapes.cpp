// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "suitshapes.h"

#include <QTransform>

namespace quorvel::art {

namespace {

// Builds a symmetric outline from its right half: the points run from the
// top of the centre line down the right side to the bottom of the centre line.
QPainterPath mirrored(const QPainterPath& rightHalf) {
    // The mirrored copy still runs top to bottom, so it is reversed; because the right half ends
    // on the centre line, the join adds no visible segment.
    QPainterPath left = QTransform::fromScale(-1, 1).map(rightHalf);
    QPainterPath whole = rightHalf;
    whole.connectPath(left.toReversed());
    whole.closeSubpath();
    return whole;
}

// Starts at the dip between the lobes, is widest at x = 0.53 and ends at the point (0, 0.50).
QPainterPath heart() {
    QPainterPath half;
    half.moveTo(0, -0.30);
    half.cubicTo(0.04, -0.44, 0.15, -0.50, 0.26, -0.50);
    half.cubicTo(0.42, -0.50, 0.53, -0.38, 0.53, -0.20);
    half.cubicTo(0.53, 0.05, 0.25, 0.25, 0, 0.50);
    return mirrored(half);
}

QPainterPath diamond() {
    QPainterPath half;
    half.moveTo(0, -0.50);
    half.cubicTo(0.12, -0.32, 0.26, -0.16, 0.40, 0);
    half.cubicTo(0.26, 0.16, 0.12, 0.32, 0, 0.50);
    return mirrored(half);
}

// The final lineTo brings the stem's flare back to the centre line, where mirrored expects the
// half to end.
QPainterPath spade() {
    QPainterPath half;
    half.moveTo(0, -0.50);
    half.cubicTo(0.16, -0.30, 0.52, -0.12, 0.52, 0.12);
    half.cubicTo(0.52, 0.28, 0.40, 0.38, 0.27, 0.38);
    half.cubicTo(0.17, 0.38, 0.09, 0.33, 0.05, 0.25);
    half.cubicTo(0.06, 0.36, 0.12, 0.46, 0.22, 0.50);
    half.lineTo(0, 0.50);
    return mirrored(half);
}

QPainterPath club() {
    // The lobes do not touch one another: the top and a side centre are about 0.45 apart against
    // two radii of 0.43. The disc at (0, 0.04) overlaps all three and joins them, and winding fill
    // plus simplified() merge everything into one outline.
    const qreal r = 0.215;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(0, -0.27), r, r);
    path.addEllipse(QPointF(-0.26, 0.10), r, r);
    path.addEllipse(QPointF(0.26, 0.10), r, r);
    path.addEllipse(QPointF(0, 0.04), 0.14, 0.14);
    QPainterPath half;
    half.moveTo(0, 0.0);
    half.lineTo(0.05, 0.0);
    half.cubicTo(0.05, 0.25, 0.10, 0.44, 0.22, 0.50);
    half.lineTo(0, 0.50);
    path.addPath(mirrored(half));
    return path.simplified();
}

}  // namespace

QPainterPath suitShape(Suit suit) {
    // Clubs breaks out of the switch, so any value not matched above also yields the club.
    switch (suit) {
        case Suit::Hearts:
            return heart();
        case Suit::Diamonds:
            return diamond();
        case Suit::Spades:
            return spade();
        case Suit::Clubs:
            break;
    }
    return club();
}

QPainterPath pip(Suit suit, QPointF centre, qreal height, bool flipped) {
    // Built once and indexed by enum value, so its order must follow the order Suit declares.
    static const QPainterPath shapes[] = {suitShape(Suit::Hearts), suitShape(Suit::Diamonds),
                                          suitShape(Suit::Spades), suitShape(Suit::Clubs)};
    QTransform t;
    t.translate(centre.x(), centre.y());
    // Scale applies before translation: with height 20 and centre (30, 40), the heart's point (0,
    // 0.5) maps to (30, 50), or to (30, 30) when flipped.
    t.scale(height, flipped ? -height : height);
    return t.map(shapes[static_cast<int>(suit)]);
}

QColor suitColour(Suit suit) {
    return (suit == Suit::Hearts || suit == Suit::Diamonds) ? QColor(0xd0, 0x10, 0x1c)
                                                            : QColor(0x14, 0x14, 0x18);
}

}  // namespace quorvel::art
