// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small drawing helpers shared by every picture. All pictures are drawn in
// 1x pixel units on a painter already scaled to the output resolution.

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace quorvel::art {

enum class Face { SansBold, SerifBold, Sans };

// Lettering as an outline, baseline at y = 0, cap height 1. Outlines are
// unhinted so they scale exactly and render the same on every machine.
QPainterPath letters(Face face, const QString& text);

// Places an outline of cap height 1 (as letters() gives) so that its caps fill
// box's height and it is centred in box. Lettering too wide is first narrowed
// (down to 80%), then made smaller.
QPainterPath fitLetters(const QPainterPath& outline, const QRectF& box);

// A pen width that stays near one device pixel: thin lines stay thin at 2x and 3x.
qreal hairline(const QPainter& painter, qreal pixels = 1.0);

QColor mix(const QColor& a, const QColor& b, qreal t);

// A raised (or, when sunken, pressed) tile face with bevelled edges.
void bevelTile(QPainter& painter, const QRectF& rect, const QColor& face, bool sunken);

}  // namespace quorvel::art
