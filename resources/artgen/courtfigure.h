// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "suitshapes.h"

class QPainter;

namespace quorvel::art {

// The framed, double-ended figure of a jack (11), queen (12) or king (13).
void courtFigure(QPainter& painter, Suit suit, int rank);

}  // namespace quorvel::art
