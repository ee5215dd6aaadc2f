// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include "toolkit/control.h"

namespace quorvel::table {

// 0x00BBGGRR, as the design writes colours.
inline QColor qtColour(toolkit::Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

inline toolkit::Colour designColour(const QColor& colour) {
    return static_cast<toolkit::Colour>(colour.red()) |
           static_cast<toolkit::Colour>(colour.green()) << 8 |
           static_cast<toolkit::Colour>(colour.blue()) << 16;
}

}  // namespace quorvel::table
