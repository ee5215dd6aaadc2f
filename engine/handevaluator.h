// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>

#include "paytable.h"
#include "tablestate.h"

namespace quorvel::engine {

// The evaluation works from two views of the hand that it rebuilds before every use:
// a rank-by-suit grid of marks, and the suit and rank of each position.
void clearRankSuitGrid(TableState& state);
void clearCardSuitRank(TableState& state);
void buildRankSuitGrid(TableState& state);
void buildCardSuitRank(TableState& state);

// The nine tests in order, on the tables built above: the first that holds, if any.
std::optional<Category> findCategory(const TableState& state);

// The same rules on five codes alone, for tools that have no table.
std::optional<Category> classifyHand(const std::array<CardCode, 5>& cards);

}  // namespace quorvel::engine
