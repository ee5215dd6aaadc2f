// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form1model.h"

#include "motionplan.h"

// The table's motions as plans: the writes of the design's counted loops, in their
// order, a step each turn of the loop. Every place and distance is in motion.h.
namespace quorvel::engine::motion {

// A card falls from the top edge to distance, from 0 in steps of step twips.
Motion fall(toolkit::Image& card, int distance, int step);
// A card the draw gives up slides down out of sight.
Motion slideOut(toolkit::Image& card, int step);
// Its new card drops from the top to the height of a held card.
Motion dropIn(toolkit::Image& card, int distance, int step);
// The gamble's gather: the five cards fan into a pile at the left.
Motion gather(toolkit::Form1Model& form, int step);
// A banner drops from above the window to its place; YOU WIN! is shown before it is
// placed, GAME OVER from its first step on.
enum class BannerStart { AsItIs, Shown };
Motion bannerDrop(toolkit::Label& banner, BannerStart start, int step);

}  // namespace quorvel::engine::motion
