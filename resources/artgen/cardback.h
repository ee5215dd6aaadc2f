// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QPainter;

namespace quorvel::art {

// The colours one back is printed in: the normal blue, or the cover
// dialog's pressed look (gold for the sword back, yellow on black otherwise).
struct BackInk {
    QColor paper;
    QColor field;
    QColor line;
    QColor emblem;
};

BackInk blueInk();
BackInk goldInk();
BackInk yellowOnBlack();

// Back 101: a sword on a blue field.
void swordBack(QPainter& painter, const BackInk& ink);

// Backs 103, 104 and 105 share the ornament and differ in their borders.
enum class Border { None, Solid, Striped };
void ornamentBack(QPainter& painter, const BackInk& ink, Border border);

}  // namespace quorvel::art
