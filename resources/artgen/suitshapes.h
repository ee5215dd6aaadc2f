// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

namespace quorvel::art {

enum class Suit { Hearts, Diamonds, Spades, Clubs };

// The suit symbol as an outline one unit high, centred on the origin,
// pointing up (the heart's point and the spade's stem at the bottom).
QPainterPath suitShape(Suit suit);

// The symbol scaled to the given height around centre, turned upside down
// when flipped (pips in the lower half of a card).
QPainterPath pip(Suit suit, QPointF centre, qreal height, bool flipped = false);

QColor suitColour(Suit suit);

}  // namespace quorvel::art
