// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paytable.h"

namespace quorvel::engine {
namespace {

// The flag of each category, in Category order.
constexpr std::array<bool TableState::*, 9> kFlags = {
    &TableState::hitRoyalFlush,    &TableState::hitStraightFlush,
    &TableState::hitFourOfAKind,   &TableState::hitFullHouse,
    &TableState::hitFlush,         &TableState::hitStraight,
    &TableState::hitThreeOfAKind,  nullptr,
    &TableState::hitJacksOrBetter,
};

}  // namespace

std::string_view categoryName(Category category) {
    constexpr std::array<std::string_view, 9> names = {
        "ROYAL FLUSH", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE",     "FLUSH",
        "STRAIGHT",    "3 OF A KIND",    "TWO PAIRS",   "PR J OR BETTER",
    };
    return names[static_cast<std::size_t>(category)];
}

bool isHit(const TableState& state, Category category) {
    if (category == Category::TwoPairs) {
        return state.hitTwoPairs != 0;  // a 16-bit flag: -1 is hit
    }
    return state.*kFlags[static_cast<std::size_t>(category)];
}

void setHit(TableState& state, Category category) {
    if (category == Category::TwoPairs) {
        state.hitTwoPairs = -1;
        return;
    }
    state.*kFlags[static_cast<std::size_t>(category)] = true;
}

std::optional<Category> hitCategory(const TableState& state) {
    for (Category category : kCategories) {
        if (isHit(state, category)) {
            return category;
        }
    }
    return std::nullopt;
}

}  // namespace quorvel::engine
