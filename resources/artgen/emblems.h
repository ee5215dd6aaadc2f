// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPainter;

namespace quorvel::art {

// The product name in grey raised lettering on black, filling width x height.
void logo(QPainter& painter, int width, int height);

// A small fan of cards, edge pixels square.
void deckIcon(QPainter& painter, int edge);

// A white letter i on a dark blue disc, edge pixels square.
void infoIcon(QPainter& painter, int edge);

// A white pointing hand with a black outline, 32 x 32, fingertip at (10, 0).
void handCursor(QPainter& painter);

}  // namespace quorvel::art
