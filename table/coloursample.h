// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/control.h"

namespace quorvel::table {

// What the table asks of the colour dialog before it shows it: to open with the
// table's own colour in its sample field. The dialog lives in a layer above the
// table, which knows it only through this.
class ColourSample {
public:
    virtual ~ColourSample() = default;
    virtual void setSampleColour(toolkit::Colour colour) = 0;
};

}  // namespace quorvel::table
