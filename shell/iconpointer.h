// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>

namespace quorvel::shell {

// The icon pointer over the info box: a small square within a square, drawn for
// the screen's device pixel ratio, its hotspot in the middle.
QCursor iconPointer(qreal devicePixelRatio = 1.0);

}  // namespace quorvel::shell
