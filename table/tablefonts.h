// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

#include "toolkit/control.h"

namespace quorvel::table {

// The design's faces are not free software; these free faces from Debian take
// their place: Liberation Sans and Liberation Mono share Arial's and Courier New's
// metrics, Roboto Black stands in for Arial Black and Bebas Neue Bold for Impact.
QFont designFont(const toolkit::Font& font, int pixelSize);

// Lets any window that asks for a design family by name get its stand-in.
void installFontSubstitutions();

}  // namespace quorvel::table
