// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPainter;

namespace quorvel::art {

// The help browser's toolbar pictures, 24 x 24.
void backArrow(QPainter& painter);
void forwardArrow(QPainter& painter);
void stopSign(QPainter& painter);
void refreshPage(QPainter& painter);
void house(QPainter& painter);
void globeSearch(QPainter& painter);

}  // namespace quorvel::art
