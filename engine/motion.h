// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "toolkit/control.h"

// The table's motions: counted steps of speedStep twips, each shown as it is
// written. Every place and distance they use is here, in twips.
namespace quorvel::engine::motion {

// The deal's fly-in: each card back falls from the top edge to its place.
inline constexpr int kFlyDistance = 5000;

// The draw: a card given up slides down out of sight from 7500 to 11100, and its new
// card drops from the top to the height of a held card.
inline constexpr int kSlideOutStart = 7500;
inline constexpr int kSlideOutDistance = 3600;
inline constexpr int kHeldTopDrop = 500;

// GAME OVER and YOU WIN! drop from above the window to their place.
inline constexpr int kBannerStart = -500;
inline constexpr int kBannerDrop = 1300;

// The gamble gather: the five cards fan into a pile at the left. Bild1 moves up
// and left together; each other card moves its Top, then its Left. Every Top starts
// from 5140 although the cards rest at 4500, so the first step jumps.
inline constexpr int kGatherTop = 5140;
inline constexpr int kGatherFirstDistance = 500;
inline constexpr int kGatherFirstLeft = 4200;

// One coordinate of the gather: from a fixed start over a distance, up or left (-1)
// or down or right (+1).
struct Leg {
    toolkit::Property coordinate;
    int start;
    int direction;
    int distance;
};

// Bild2 .. Bild5, in that order.
inline constexpr std::array<std::array<Leg, 2>, 4> kGatherLegs = {{
    {{{toolkit::Property::Top, kGatherTop, -1, 310}, {toolkit::Property::Left, 5640, -1, 1700}}},
    {{{toolkit::Property::Top, kGatherTop, -1, 120}, {toolkit::Property::Left, 7080, -1, 2900}}},
    {{{toolkit::Property::Top, kGatherTop, +1, 70}, {toolkit::Property::Left, 8520, -1, 4100}}},
    {{{toolkit::Property::Top, kGatherTop, +1, 270}, {toolkit::Property::Left, 9960, -1, 5300}}},
}};

// Steps of a motion over distance twips at step twips each: the quotient rounded to
// the nearest integer, an exact half to the even neighbour.
constexpr int stepCount(int distance, int step) {
    const int quotient = distance / step;
    const int twiceRest = 2 * (distance % step);
    if (twiceRest > step || (twiceRest == step && quotient % 2 != 0)) {
        return quotient + 1;
    }
    return quotient;
}

}  // namespace quorvel::engine::motion
