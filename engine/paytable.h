// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel::engine {

// The nine winning hands in the order they are tested, which is also their priority.
enum class Category {
    RoyalFlush,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPairs,
    JacksOrBetter,
};

inline constexpr std::array<Category, 9> kCategories = {
    Category::RoyalFlush,   Category::StraightFlush, Category::FourOfAKind,
    Category::FullHouse,    Category::Flush,         Category::Straight,
    Category::ThreeOfAKind, Category::TwoPairs,      Category::JacksOrBetter,
};

inline constexpr int kMinBet = 1;
inline constexpr int kMaxBet = 5;

// The royal flush at five coins pays 4000 instead of 5 x 250.
constexpr std::int32_t payout(Category category, int bet) {
    constexpr std::array<std::int32_t, 9> base = {250, 50, 25, 8, 5, 4, 3, 2, 1};
    if (category == Category::RoyalFlush && bet == kMaxBet) {
        return 4000;
    }
    return base[static_cast<std::size_t>(category)] * bet;
}

std::string_view categoryName(Category category);

}  // namespace quorvel::engine
