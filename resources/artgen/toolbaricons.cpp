// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolbaricons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "painting.h"

namespace quorvel::art {

namespace {

const QColor outline(0x20, 0x28, 0x30);
const QColor greenLight(0x7c, 0xd8, 0x5c);
const QColor greenDark(0x1c, 0x80, 0x24);

// The tip is at (2.5, 12), the head spans y 3.5 to 20.5, and the shaft spans y 8.5 to 15.5 out to
// x 21.5.
QPainterPath leftArrow() {
    QPainterPath arrow;
    arrow.moveTo(2.5, 12.0);
    arrow.lineTo(11.5, 3.5);
    arrow.lineTo(11.5, 8.5);
    arrow.lineTo(21.5, 8.5);
    arrow.lineTo(21.5, 15.5);
    arrow.lineTo(11.5, 15.5);
    arrow.lineTo(11.5, 20.5);
    arrow.closeSubpath();
    return arrow;
}

void greenShape(QPainter& painter, const QPainterPath& path) {
    // The gradient runs downward over y 3 to 21, about the arrow's height, light at the top and
    // dark at the bottom.
    QLinearGradient fill(0, 3, 0, 21);
    fill.setColorAt(0, greenLight);
    fill.setColorAt(1, greenDark);
    painter.setPen(QPen(outline, hairline(painter), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

// A thick arc around centre from one angle through span degrees
// (counter-clockwise), ending in an arrowhead.
void circlingArrow(QPainter& painter, QPointF centre, qreal radius, qreal from, qreal span) {
    const QRectF circle(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    QPainterPath arc;
    // arcMoveTo starts the path at the arc's own first point, so arcTo adds no connecting line;
    // angles are degrees from three o'clock, counter-clockwise positive.
    arc.arcMoveTo(circle, from);
    arc.arcTo(circle, from, span);
    painter.setBrush(Qt::NoBrush);
    // The 4.2-wide dark stroke goes first and the 2.4-wide green one over it, leaving 0.9 of
    // outline on each side. Flat caps stop both strokes at the arc's end, where the head sits.
    painter.setPen(QPen(outline, 4.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(arc);
    painter.setPen(QPen(greenLight, 2.4, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(arc);

    // The head points along the arc's direction at its end.
    const QPointF end = arc.currentPosition();
    const qreal angle = (from + span) * std::numbers::pi / 180.0;
    // The sine is negated because screen y grows downward. For an end angle of 90, radial is (0,
    // -1) and along is (-1, 0): leftward, the way counter-clockwise travel heads at the top.
    const QPointF radial(std::cos(angle), -std::sin(angle));
    const QPointF along = QPointF(-radial.y(), radial.x()) * (span > 0 ? -1.0 : 1.0);
    QPainterPath head;
    // The head's base reaches 3.4 to either side of the arc's end, and its tip lies 3.6 ahead
    // along the arc.
    head.moveTo(end + (radial * 3.4));
    head.lineTo(end + (along * 3.6));
    head.lineTo(end - (radial * 3.4));
    head.closeSubpath();
    painter.setPen(QPen(outline, hairline(painter), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(greenDark);
    painter.drawPath(head);
}

}  // namespace

void backArrow(QPainter& painter) {
    greenShape(painter, leftArrow());
}

void forwardArrow(QPainter& painter) {
    // This transform maps x to 24 - x, mirroring the arrow across the icon's middle: the tip moves
    // from 2.5 to 21.5.
    greenShape(painter, QTransform(-1, 0, 0, 1, 24, 0).map(leftArrow()));
}

void stopSign(QPainter& painter) {
    QRadialGradient disc(QPointF(9, 8), 14);
    disc.setColorAt(0, QColor(0xff, 0x6a, 0x5a));
    disc.setColorAt(1, QColor(0xb8, 0x10, 0x10));
    painter.setPen(QPen(QColor(0x60, 0x08, 0x08), hairline(painter)));
    painter.setBrush(disc);
    painter.drawEllipse(QPointF(12, 12), 10.5, 10.5);
    painter.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 8), QPointF(16, 16));
    painter.drawLine(QPointF(16, 8), QPointF(8, 16));
}

void refreshPage(QPainter& painter) {
    QPainterPath page;
    page.moveTo(4.5, 1.5);
    page.lineTo(15.5, 1.5);
    page.lineTo(19.5, 5.5);
    page.lineTo(19.5, 22.5);
    page.lineTo(4.5, 22.5);
    page.closeSubpath();
    painter.setPen(QPen(QColor(0x60, 0x68, 0x70), hairline(painter)));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    // These two lines draw the crease of the corner cut off by the diagonal to (19.5, 5.5).
    painter.drawLine(QPointF(15.5, 1.5), QPointF(15.5, 5.5));
    painter.drawLine(QPointF(15.5, 5.5), QPointF(19.5, 5.5));
    const QPointF centre(12.5, 13.5);
    // The arrows run from 30 to 160 and from 210 to 340 degrees, half a turn apart, with 50-degree
    // gaps after each head.
    circlingArrow(painter, centre, 5.5, 30, 130);
    circlingArrow(painter, centre, 5.5, 210, 130);
}

void house(QPainter& painter) {
    painter.setPen(QPen(outline, hairline(painter), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0x9a, 0x4a, 0x30));
    // The chimney is drawn before the roof, which covers the part crossing it; the door comes
    // last, on the wall.
    painter.drawRect(QRectF(15.5, 3.5, 3.0, 6.0));
    painter.setBrush(QColor(0xf4, 0xe8, 0xc8));
    painter.drawRect(QRectF(5.5, 11.5, 13.0, 10.0));
    QPainterPath roof;
    // The roof is a band three units thick: the outer edge rises to the peak at 2.5, and the inner
    // edge returns from 5.5.
    roof.moveTo(1.5, 12.5);
    roof.lineTo(12.0, 2.5);
    roof.lineTo(22.5, 12.5);
    roof.lineTo(20.0, 12.5);
    roof.lineTo(12.0, 5.5);
    roof.lineTo(4.0, 12.5);
    roof.closeSubpath();
    painter.setBrush(QColor(0xd0, 0x30, 0x28));
    painter.drawPath(roof);
    painter.setBrush(QColor(0x8a, 0x5a, 0x2e));
    painter.drawRect(QRectF(10.0, 15.5, 4.0, 6.0));
}

void globeSearch(QPainter& painter) {
    const QPointF globe(10.0, 10.0);
    QRadialGradient sea(QPointF(7, 7), 11);
    sea.setColorAt(0, QColor(0x8c, 0xc8, 0xff));
    sea.setColorAt(1, QColor(0x1c, 0x58, 0xc0));
    painter.setPen(QPen(QColor(0x10, 0x30, 0x70), hairline(painter)));
    painter.setBrush(sea);
    painter.drawEllipse(globe, 8.5, 8.5);
    painter.save();
    QPainterPath clip;
    // Clipping to the globe's disc keeps land and grid lines inside it; restore drops the clip
    // before the glass.
    clip.addEllipse(globe, 8.5, 8.5);
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4c, 0xb0, 0x40));
    painter.drawEllipse(QPointF(6.5, 7.5), 3.5, 2.5);
    painter.drawEllipse(QPointF(12.5, 13.0), 3.0, 4.0);
    painter.setPen(QPen(QColor(0xe0, 0xf0, 0xff), hairline(painter, 0.6)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(globe, 4.0, 8.5);
    painter.drawLine(QPointF(1.5, 10.0), QPointF(18.5, 10.0));
    painter.restore();

    // The magnifying glass in front, its handle to the bottom right.
    painter.setPen(QPen(QColor(0x50, 0x30, 0x18), 3.2, Qt::SolidLine, Qt::RoundCap));
    // The handle starts near the lens rim (14 + 5 / √2 ≈ 17.5) and is drawn first, so the lens
    // covers its end.
    painter.drawLine(QPointF(17.5, 17.5), QPointF(22.0, 22.0));
    painter.setPen(QPen(QColor(0x40, 0x40, 0x48), 1.8));
    // An alpha of 90 out of 255 lets the globe show through the lens.
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawEllipse(QPointF(14.0, 14.0), 5.0, 5.0);
}

}  // namespace quorvel::art
