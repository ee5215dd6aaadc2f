// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "suitshapes.h"

class QPainter;

namespace quorvel::art {

inline constexpr int cardWidth = 71;
inline constexpr int cardHeight = 96;

// The white card with its rounded border, shared by faces and backs.
void cardBlank(QPainter& painter);

// A face: rank 1 is the ace, 2..10 the pip cards, 11 jack, 12 queen, 13 king.
void drawFace(QPainter& painter, Suit suit, int rank);

}  // namespace quorvel::art
