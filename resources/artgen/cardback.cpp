// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cardback.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "cardface.h"
#include "painting.h"

namespace quorvel::art {

namespace {

// The back's drawing area in card units, the same size as the faces; every coordinate below,
// including the sword's fixed y values, lies in this space.
const QRectF backArea(0, 0, cardWidth, cardHeight);
const QPointF backCentre = backArea.center();

void paper(QPainter& painter, const BackInk& ink) {
    painter.save();
    // The outline is inset by half the pen width so the whole stroke lies inside the card; save
    // and restore leave the caller's pen and brush as they were.
    const qreal w = hairline(painter);
    painter.setPen(QPen(mix(ink.paper, QColor(0x60, 0x60, 0x66), 0.8), w));
    painter.setBrush(ink.paper);
    painter.drawRoundedRect(backArea.adjusted(w / 2, w / 2, -w / 2, -w / 2), 4.5, 4.5);
    painter.restore();
}

// Fine diagonal hatching across the field, as on printed backs.
void hatch(QPainter& painter, const QRectF& field, const QColor& colour, qreal spacing) {
    painter.save();
    // IntersectClip combines with any clip already set, and the restore below removes it again.
    painter.setClipRect(field, Qt::IntersectClip);
    painter.setPen(QPen(colour, hairline(painter, 0.6)));
    // d runs from -(w + h) to w + h so that, after clipping, the lines reach every corner of the
    // field; each pass draws one line sloping right and its mirror sloping left, both dropping the
    // field's height over the same width, giving a 45-degree cross-hatch.
    const qreal span = field.width() + field.height();
    for (qreal d = -span; d < span; d += spacing) {
        painter.drawLine(QPointF(field.left() + d, field.top()),
                         QPointF(field.left() + d + field.height(), field.bottom()));
        painter.drawLine(QPointF(field.right() - d, field.top()),
                         QPointF(field.right() - d - field.height(), field.bottom()));
    }
    painter.restore();
}

QPainterPath sword() {
    // The blade is a pointed outline: tip at y 17, full 6.4-unit width from y 23 down to 62.
    QPainterPath blade;
    blade.moveTo(backCentre.x(), 17.0);
    blade.lineTo(backCentre.x() + 3.2, 23.0);
    blade.lineTo(backCentre.x() + 3.2, 62.0);
    blade.lineTo(backCentre.x() - 3.2, 62.0);
    blade.lineTo(backCentre.x() - 3.2, 23.0);
    blade.closeSubpath();
    // Crossguard 24 wide from y 62 to 65.6, grip from 65.6 to 73.6, and a pommel of radius 3
    // centred at y 76.
    QPainterPath hilt;
    hilt.addRoundedRect(QRectF(backCentre.x() - 12.0, 62.0, 24.0, 3.6), 1.8, 1.8);
    hilt.addRect(QRectF(backCentre.x() - 1.8, 65.6, 3.6, 8.0));
    hilt.addEllipse(QPointF(backCentre.x(), 76.0), 3.0, 3.0);
    // united merges the pieces into one outline, so the stroke draws no edges where blade, guard
    // and grip meet.
    QPainterPath whole = blade.united(hilt);
    return whole;
}

void rosette(QPainter& painter, QPointF at, qreal radius, const BackInk& ink) {
    QPainterPath petals;
    // Eight petals, each an ellipse centred radius * 0.55 from the centre, turned in 45-degree
    // steps about at and gathered into one path.
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(at.x(), at.y());
        t.rotate(i * 45.0);
        QPainterPath petal;
        petal.addEllipse(QPointF(0, -radius * 0.55), radius * 0.22, radius * 0.45);
        petals.addPath(t.map(petal));
    }
    // Pen and brush are set here without being restored; callers set their own afterwards.
    painter.setPen(QPen(ink.line, hairline(painter, 0.8)));
    painter.setBrush(ink.emblem);
    painter.drawPath(petals);
    painter.drawEllipse(at, radius * 0.2, radius * 0.2);
}

}  // namespace

BackInk blueInk() {
    // The colours go in the order paper, field, line, emblem; here field and emblem are the same
    // blue.
    return {Qt::white, QColor(0x1c, 0x3c, 0x9c), QColor(0x6c, 0x8c, 0xe0),
            QColor(0x1c, 0x3c, 0x9c)};
}

BackInk goldInk() {
    return {QColor(0xff, 0xf4, 0xd0), QColor(0xc0, 0x8c, 0x10), QColor(0xf0, 0xd0, 0x60),
            QColor(0x7a, 0x50, 0x00)};
}

BackInk yellowOnBlack() {
    // Field, line and emblem are all the same yellow, on black paper.
    return {Qt::black, QColor(0xff, 0xd8, 0x20), QColor(0xff, 0xd8, 0x20),
            QColor(0xff, 0xd8, 0x20)};
}

void swordBack(QPainter& painter, const BackInk& ink) {
    paper(painter, ink);
    const QRectF field = backArea.adjusted(4, 4, -4, -4);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(field, 2.5, 2.5);
    painter.fillPath(fieldPath, ink.field);
    hatch(painter, field, ink.line, 3.5);

    // A medallion with a double ring behind the sword.
    painter.setPen(QPen(ink.paper, hairline(painter, 1.2)));
    // The medallion's field-colour fill covers the hatching behind the sword, and its paper-colour
    // pen sets it apart from the field.
    painter.setBrush(ink.field);
    painter.drawEllipse(backCentre, 21.0, 31.0);
    painter.setPen(QPen(ink.line, hairline(painter, 0.8)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(backCentre, 18.5, 28.5);

    const QPainterPath blade = sword();
    // When the emblem colour equals the field, as in blueInk and yellowOnBlack, a fixed dark blue
    // outlines the blade so it still stands out.
    painter.setPen(QPen(ink.emblem == ink.field ? QColor(0x0c, 0x1c, 0x50) : ink.emblem,
                        hairline(painter, 0.9)));
    // The gradient runs across the blade's width, from paper on its left edge to a mix of paper
    // and line colour on its right.
    QLinearGradient steel(backCentre.x() - 3, 0, backCentre.x() + 3, 0);
    steel.setColorAt(0, ink.paper);
    steel.setColorAt(1, mix(ink.paper, ink.line, 0.6));
    painter.setBrush(steel);
    painter.drawPath(blade);
    painter.setPen(QPen(ink.line, hairline(painter, 0.6)));
    // A line down the middle of the blade that stops short of the tip and the guard.
    painter.drawLine(QPointF(backCentre.x(), 22.0), QPointF(backCentre.x(), 60.0));
    painter.setPen(QPen(ink.paper, hairline(painter, 0.8)));
    painter.setBrush(Qt::NoBrush);
    // The frame is drawn last so it covers the ends of the hatching at the field's edge.
    painter.drawRoundedRect(field, 2.5, 2.5);
}

void ornamentBack(QPainter& painter, const BackInk& ink, Border border) {
    paper(painter, ink);
    QRectF field = backArea.adjusted(3.5, 3.5, -3.5, -3.5);
    // Solid fills the field colour and shrinks the field by 5, so once the inner field is painted
    // over, the fill remains only as a 5-unit frame.
    if (border == Border::Solid) {
        painter.fillRect(field, ink.field);
        field = field.adjusted(5, 5, -5, -5);
    } else if (border == Border::Striped) {
        painter.save();
        painter.setClipRect(field);
        painter.fillRect(field, ink.paper);
        painter.setPen(QPen(ink.field, 2.2));
        for (qreal d = -cardHeight; d < cardWidth + cardHeight; d += 4.4) {
            painter.drawLine(QPointF(d, 0), QPointF(d + cardHeight, cardHeight));
        }
        painter.restore();
        field = field.adjusted(6, 6, -6, -6);
    }
    // Paper over the inner field; with Border::None this turns the whole field to paper.
    painter.fillRect(field, ink.paper);

    // Interlaced rings on a square grid: the ornament that fills the field.
    painter.save();
    painter.setClipRect(field);
    painter.setPen(QPen(ink.field, hairline(painter, 0.8)));
    painter.setBrush(Qt::NoBrush);
    const qreal step = 7.0;
    // Rings 7 apart, from seven steps above the centre to seven below and five to each side; a
    // radius of step / √2 makes diagonal neighbours just touch and side-by-side ones overlap,
    // which gives the interlacing, and the clip trims rings past the field.
    for (qreal y = backCentre.y() - (7 * step); y <= backCentre.y() + (7 * step); y += step) {
        for (qreal x = backCentre.x() - (5 * step); x <= backCentre.x() + (5 * step); x += step) {
            painter.drawEllipse(QPointF(x, y), step * 0.7071, step * 0.7071);
        }
    }
    painter.restore();

    // A central medallion and rosettes at the four corners of the field.
    painter.setPen(QPen(ink.field, hairline(painter, 1.2)));
    // The paper fill hides the rings under the medallion.
    painter.setBrush(ink.paper);
    painter.drawEllipse(backCentre, 14.0, 18.0);
    painter.setPen(QPen(ink.field, hairline(painter, 0.7)));
    painter.drawEllipse(backCentre, 11.5, 15.5);
    // rosette uses only line and emblem, so this ink outlines the rose in the field colour and
    // fills its petals with a mix of paper and field.
    const BackInk rose{ink.paper, ink.field, ink.field, mix(ink.paper, ink.field, 0.35)};
    rosette(painter, backCentre, 11.0, rose);
    // Rosette centres sit 6 units in from each field edge; i % 2 picks left or right and i < 2 the
    // top, so i = 0 to 3 gives top left, top right, bottom left, bottom right.
    const qreal dx = (field.width() / 2) - 6.0;
    const qreal dy = (field.height() / 2) - 6.0;
    for (int i = 0; i < 4; ++i) {
        const QPointF corner = backCentre + QPointF((i % 2 == 0) ? -dx : dx, (i < 2) ? -dy : dy);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink.paper);
        // A paper disc of radius 5 clears the rings under each corner rosette.
        painter.drawEllipse(corner, 5.0, 5.0);
        rosette(painter, corner, 5.0, rose);
    }
    painter.setPen(QPen(ink.field, hairline(painter, 0.9)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(field);
}

}  // namespace quorvel::art
