// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

class QPainter;

namespace quorvel::art {

inline constexpr int tileWidth = 80;
inline constexpr int tileHeight = 60;

enum class TileState { Normal, Pressed, Disabled };

// A coin button's tile: the bet 1..5 in large digits.
void coinTile(QPainter& painter, int coin, TileState state);

// An action button's tile: its word (lines split at '\n') in black on the colour.
void wordTile(QPainter& painter, const QString& words, const QColor& face);

// The bar over a held card: one flat colour, no lettering.
void heldBar(QPainter& painter);

}  // namespace quorvel::art
