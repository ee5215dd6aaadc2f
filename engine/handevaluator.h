// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "paytable.h"
#include "tablestate.h"

namespace quorvel::engine {

// The evaluation works from two views of the hand that it rebuilds before every use:
// a rank-by-suit grid of marks, and the suit and rank of each position. Cells
// described as 1..5 have six cells of which 0 is never used.
struct HandTables {
    using Cells = std::array<std::int16_t, 6>;
    // 18 rank rows by 4 suit columns; rows 13..17 never hold a 1, so straight
    // windows that run past the two read zeros.
    std::array<std::array<std::int16_t, 4>, 18> rankSuitGrid{};
    Cells cardSuit{};
    Cells cardRank{};
};

void clearRankSuitGrid(HandTables& tables);
void clearCardSuitRank(HandTables& tables);
void buildRankSuitGrid(HandTables& tables, const Hand& hand);
void buildCardSuitRank(HandTables& tables, const Hand& hand);

// The nine tests in order, on the tables built above: the first that holds, if any.
std::optional<Category> findCategory(const HandTables& tables);

// The whole evaluation of five cards: the tables cleared and built, then the tests.
Result classifyHand(const Hand& cards);

}  // namespace quorvel::engine
