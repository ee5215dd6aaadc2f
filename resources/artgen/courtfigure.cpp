// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "courtfigure.h"

#include <QPainter>

#include "cardface.h"
#include "painting.h"

namespace quorvel::art {

namespace {

// The picture area inside the card, with equal margins: 14.5 on each side of 71 and 11.5 above and
// below 96. The half-turn about the card's centre in courtFigure therefore maps it onto itself.
// Its half height, 36.5, is where the two ends meet.
const QRectF frame(14.5, 11.5, 42.0, 73.0);
const QColor ink(0x1a, 0x1a, 0x22);
const QColor skin(0xf7, 0xd9, 0xb0);
const QColor gold(0xf0, 0xbe, 0x2a);
const QColor red(0xc8, 0x1e, 0x2a);
const QColor blue(0x25, 0x4a, 0xb4);
const QColor black(0x26, 0x26, 0x2c);
const QColor green(0x2a, 0x8a, 0x3c);

// The four colours of one court card. coloursFor works them out once per card, and every drawing
// step of both halves uses them.
struct Colours {
    QColor robe;
    QColor trim;
    QColor accent;
    QColor hair;
};

// Each suit dresses its court in its own colours; the rank shifts them so
// that no two figures of one suit look alike.
Colours coloursFor(Suit suit, int rank) {
    // The row comes from the suit's integer value and the column from rank - 11, so only ranks 11
    // to 13 and four suits index inside the table.
    static const QColor robes[4][3] = {
        {blue, red, red},     // hearts: jack, queen, king
        {red, blue, gold},    // diamonds
        {black, blue, blue},  // spades
        {green, red, black},  // clubs
    };
    const QColor robe = robes[static_cast<int>(suit)][rank - 11];
    // The trim is gold unless the robe already is gold. The diamond king, in a gold robe, gets red
    // trim.
    const QColor trim = robe == gold ? red : gold;
    // Blue and black robes get a red accent and all others get blue. The heart queen's red robe,
    // for one, gets blue.
    const QColor accent = (robe == blue || robe == black) ? red : blue;
    static const QColor hairs[3] = {QColor(0x7a, 0x4a, 0x1e), QColor(0xe8, 0xc0, 0x40),
                                    QColor(0xe6, 0xe6, 0xea)};
    return {robe, trim, accent, hairs[rank - 11]};
}

// Strokes and fills a path with the shared ink outline. It leaves that pen and brush set on the
// painter, which is why the unoutlined details below first switch to Qt::NoPen.
void outlined(QPainter& painter, const QPainterPath& path, const QColor& fill) {
    painter.setPen(QPen(ink, hairline(painter, 0.8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

// Coordinates are relative to the frame's top left, and bottom is the half height where the two
// ends meet. The body spans x = -1 to 43, past the 42-wide clip, so its side outlines are cut away
// and the robe fills the frame edge to edge.
void robe(QPainter& painter, const Colours& c, int rank, qreal bottom) {
    QPainterPath body;
    body.moveTo(-1.0, bottom);
    body.lineTo(-1.0, 29.0);
    body.cubicTo(3.0, 24.0, 8.0, 22.0, 14.0, 21.5);
    body.lineTo(28.0, 21.5);
    body.cubicTo(34.0, 22.0, 39.0, 24.0, 43.0, 29.0);
    body.lineTo(43.0, bottom);
    body.closeSubpath();
    outlined(painter, body, c.robe);

    // The front panel, patterned with small lozenges in the trim colour.
    QPainterPath panel;
    panel.moveTo(17.0, 22.0);
    panel.lineTo(25.0, 22.0);
    panel.lineTo(28.5, bottom);
    panel.lineTo(13.5, bottom);
    panel.closeSubpath();
    outlined(painter, panel, c.accent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.trim);
    // Rows step by 3.4 from y = 26 while y stays under bottom - 1.5. With bottom at 36.5 that
    // gives rows at 26, 29.4 and 32.8, three lozenges each.
    for (qreal y = 26.0; y < bottom - 1.5; y += 3.4) {
        for (qreal x : {18.0, 21.0, 24.0}) {
            QPainterPath lozenge;
            lozenge.moveTo(x, y - 1.1);
            lozenge.lineTo(x + 0.9, y);
            lozenge.lineTo(x, y + 1.1);
            lozenge.lineTo(x - 0.9, y);
            lozenge.closeSubpath();
            painter.drawPath(lozenge);
        }
    }

    // Shoulder trim: ermine for the king and queen, a plain band for the jack.
    QPainterPath cape;
    cape.moveTo(6.0, 27.5);
    cape.cubicTo(8.0, 23.5, 11.0, 22.5, 15.0, 22.0);
    cape.lineTo(21.0, 27.5);
    cape.lineTo(27.0, 22.0);
    cape.cubicTo(31.0, 22.5, 34.0, 23.5, 36.0, 27.5);
    cape.cubicTo(32.0, 26.0, 29.0, 26.5, 27.5, 28.5);
    cape.lineTo(21.0, 31.0);
    cape.lineTo(14.5, 28.5);
    cape.cubicTo(13.0, 26.5, 10.0, 26.0, 6.0, 27.5);
    // Rank 11 takes the trim colour; every other rank gets white with ink spots.
    outlined(painter, cape, rank == 11 ? c.trim : Qt::white);
    if (rank != 11) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        for (const QPointF& spot : {QPointF(10.0, 25.2), QPointF(14.0, 24.4), QPointF(28.0, 24.4),
                                    QPointF(32.0, 25.2), QPointF(21.0, 29.0)}) {
            painter.drawEllipse(spot, 0.5, 0.7);
        }
    }

    // A belt where the two figures meet.
    QPainterPath belt;
    // Spans the full robe width and ends exactly at bottom, so the belts of the upper half and the
    // turned lower half meet on the centre line.
    belt.addRect(QRectF(-1.0, bottom - 2.6, 44.0, 2.6));
    outlined(painter, belt, c.trim);
}

void hand(QPainter& painter, QPointF at) {
    QPainterPath palm;
    palm.addEllipse(at, 1.9, 1.6);
    outlined(painter, palm, skin);
}

// Drawn back to front: neck, then the queen's hair, then the head over both, then beard or locks,
// then eyes and mouth on top.
void face(QPainter& painter, const Colours& c, int rank) {
    QPainterPath neck;
    neck.addRect(QRectF(18.8, 18.0, 4.4, 5.0));
    outlined(painter, neck, skin);

    if (rank == 12) {
        // The queen's long hair behind her face.
        QPainterPath hair;
        hair.moveTo(14.0, 24.0);
        hair.cubicTo(13.0, 16.0, 14.0, 7.5, 21.0, 7.5);
        hair.cubicTo(28.0, 7.5, 29.0, 16.0, 28.0, 24.0);
        hair.closeSubpath();
        outlined(painter, hair, c.hair);
    }
    QPainterPath head;
    head.addEllipse(QPointF(21.0, 14.5), 5.0, 6.0);
    outlined(painter, head, skin);

    if (rank == 13) {
        QPainterPath beard;
        beard.moveTo(16.0, 14.5);
        beard.cubicTo(16.0, 21.5, 18.5, 23.5, 21.0, 23.5);
        beard.cubicTo(23.5, 23.5, 26.0, 21.5, 26.0, 14.5);
        beard.cubicTo(24.5, 18.5, 17.5, 18.5, 16.0, 14.5);
        outlined(painter, beard, c.hair);
    } else if (rank == 11) {
        QPainterPath locks;
        locks.addEllipse(QPointF(16.0, 13.5), 1.8, 3.2);
        locks.addEllipse(QPointF(26.0, 13.5), 1.8, 3.2);
        outlined(painter, locks, c.hair);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(19.2, 13.6), 0.6, 0.6);
    painter.drawEllipse(QPointF(22.8, 13.6), 0.6, 0.6);
    // The queen's mouth is red. The king's is wider and higher, and is drawn over the beard.
    painter.setPen(
        QPen(rank == 12 ? red : ink, hairline(painter, 0.7), Qt::SolidLine, Qt::RoundCap));
    if (rank != 13) {
        painter.drawLine(QPointF(20.0, 17.6), QPointF(22.0, 17.6));
    } else {
        painter.drawLine(QPointF(18.8, 17.0), QPointF(23.2, 17.0));
    }
}

// Crown and tiara are matched on 13 and 12; any other rank falls to the jack's cap. Each is drawn
// after the face, so it covers the top of the head.
void headwear(QPainter& painter, const Colours& c, int rank) {
    if (rank == 13) {
        QPainterPath crown;
        crown.moveTo(15.5, 10.0);
        crown.lineTo(15.0, 3.0);
        crown.lineTo(18.2, 6.0);
        crown.lineTo(21.0, 1.5);
        crown.lineTo(23.8, 6.0);
        crown.lineTo(27.0, 3.0);
        crown.lineTo(26.5, 10.0);
        crown.closeSubpath();
        outlined(painter, crown, gold);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.accent);
        painter.drawEllipse(QPointF(21.0, 8.0), 1.1, 1.1);
        painter.setBrush(red);
        painter.drawEllipse(QPointF(17.5, 8.3), 0.8, 0.8);
        painter.drawEllipse(QPointF(24.5, 8.3), 0.8, 0.8);
    } else if (rank == 12) {
        QPainterPath tiara;
        tiara.moveTo(16.0, 9.5);
        tiara.cubicTo(16.0, 6.0, 18.0, 4.0, 19.0, 5.5);
        tiara.cubicTo(19.5, 3.0, 22.5, 3.0, 23.0, 5.5);
        tiara.cubicTo(24.0, 4.0, 26.0, 6.0, 26.0, 9.5);
        tiara.closeSubpath();
        outlined(painter, tiara, gold);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.accent);
        painter.drawEllipse(QPointF(21.0, 7.2), 1.0, 1.0);
    } else {
        // The jack's cap with a feather sweeping back.
        QPainterPath feather;
        feather.moveTo(25.0, 7.0);
        feather.cubicTo(29.0, 2.0, 33.0, 1.0, 36.0, 1.5);
        feather.cubicTo(33.0, 3.5, 30.0, 6.0, 26.5, 9.0);
        feather.closeSubpath();
        outlined(painter, feather, c.trim);
        QPainterPath cap;
        cap.moveTo(14.0, 10.5);
        cap.cubicTo(14.0, 4.0, 28.0, 4.0, 28.0, 10.5);
        cap.closeSubpath();
        outlined(painter, cap, c.accent);
        QPainterPath brim;
        brim.addRect(QRectF(14.5, 9.0, 13.0, 2.2));
        outlined(painter, brim, c.trim);
    }
}

// What each rank holds, beside the figure.
void emblem(QPainter& painter, const Colours& c, int rank, qreal bottom) {
    // Each held object ends with a hand drawn last, so the hand closes over the grip. The king's
    // sword sits at x 33.6 to 36.4, the queen's flower at the left, and the jack's halberd at x
    // 36.
    if (rank == 13) {
        QPainterPath blade;
        blade.moveTo(35.0, 3.0);
        blade.lineTo(36.4, 5.0);
        blade.lineTo(36.4, 25.0);
        blade.lineTo(33.6, 25.0);
        blade.lineTo(33.6, 5.0);
        blade.closeSubpath();
        outlined(painter, blade, QColor(0xe4, 0xe8, 0xf0));
        QPainterPath hilt;
        hilt.addRect(QRectF(31.0, 25.0, 8.0, 1.8));
        hilt.addRect(QRectF(34.2, 26.8, 1.6, 4.5));
        outlined(painter, hilt, gold);
        hand(painter, QPointF(35.0, 28.5));
    } else if (rank == 12) {
        painter.setPen(QPen(green, hairline(painter, 1.0)));
        painter.drawLine(QPointF(7.5, 28.0), QPointF(7.0, 19.0));
        QPainterPath bloom;
        // Five petals, each an ellipse centred 2 units above the bloom's centre (7, 17). Each is
        // turned by a further 72 degrees, so together they close a full circle.
        for (int i = 0; i < 5; ++i) {
            QTransform t;
            t.translate(7.0, 17.0);
            t.rotate(i * 72.0);
            QPainterPath petal;
            petal.addEllipse(QPointF(0, -2.0), 1.5, 2.0);
            bloom.addPath(t.map(petal));
        }
        // The bloom is red when the accent is red and a fixed other colour when the accent is
        // blue.
        outlined(painter, bloom, c.accent == red ? red : QColor(0xe0, 0x50, 0x90));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gold);
        painter.drawEllipse(QPointF(7.0, 17.0), 1.1, 1.1);
        hand(painter, QPointF(7.5, 28.0));
    } else {
        painter.setPen(QPen(QColor(0x8a, 0x5a, 0x2a), hairline(painter, 1.3)));
        // The shaft stops one unit short of the fold. Its top lies under the head drawn next,
        // which covers it.
        painter.drawLine(QPointF(36.0, 6.0), QPointF(36.0, bottom - 1.0));
        // A halberd: a spear point with an axe blade to one side.
        QPainterPath axe;
        axe.moveTo(36.0, 1.0);
        axe.lineTo(37.2, 5.0);
        axe.lineTo(37.2, 6.0);
        axe.cubicTo(39.0, 5.5, 40.5, 7.0, 40.8, 9.5);
        axe.cubicTo(39.5, 11.0, 38.0, 11.2, 37.2, 11.0);
        axe.lineTo(37.2, 12.0);
        axe.lineTo(34.8, 12.0);
        axe.lineTo(34.8, 5.0);
        axe.closeSubpath();
        outlined(painter, axe, QColor(0xd8, 0xdc, 0xe4));
        hand(painter, QPointF(36.0, 28.5));
    }
}

// Layers one end of the card in painting order: the robe, the held object over it, the face, the
// headwear, and last the suit pip in the corner.
void halfFigure(QPainter& painter, Suit suit, int rank, const Colours& c, qreal bottom) {
    robe(painter, c, rank, bottom);
    emblem(painter, c, rank, bottom);
    face(painter, c, rank);
    headwear(painter, c, rank);
    painter.fillPath(pip(suit, QPointF(4.5, 5.5), 6.5), suitColour(suit));
}

}  // namespace

// Draws the same half twice. The first pass fills the upper half of the frame. The second turns
// 180 degrees about the card's centre, mapping (x, y) to (71 - x, 96 - y), so the identical
// drawing lands upside down in the lower half.
void courtFigure(QPainter& painter, Suit suit, int rank) {
    const Colours c = coloursFor(suit, rank);
    const qreal half = frame.height() / 2.0;
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        // Set before any turn, so it is the frame in card coordinates. It replaces the painter's
        // clip, and restore() drops it after each pass.
        painter.setClipRect(frame);
        if (turn == 1) {
            painter.translate(cardWidth, cardHeight);
            painter.rotate(180);
        }
        painter.translate(frame.topLeft());
        // Intersected in the turned, frame-relative coordinates, so each pass is held to its own
        // half and no figure spills into the other.
        painter.setClipRect(QRectF(0, 0, frame.width(), half), Qt::IntersectClip);
        // A faint tint sets the picture off from the white of the card.
        painter.fillRect(QRectF(0, 0, frame.width(), half), mix(c.trim, Qt::white, 0.86));
        halfFigure(painter, suit, rank, c, half);
        painter.restore();
    }
    // Runs after both passes with no transform. The dividing line crosses the frame's centre at y
    // = 48, and the border is stroked in the suit colour.
    painter.save();
    painter.setPen(QPen(ink, hairline(painter, 0.7)));
    painter.drawLine(QPointF(frame.left(), frame.center().y()),
                     QPointF(frame.right(), frame.center().y()));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(suitColour(suit), hairline(painter)));
    painter.drawRect(frame);
    painter.restore();
}

}  // namespace quorvel::art
