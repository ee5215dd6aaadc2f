// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::engine {

// 1..52 names a card; 0 is "no card". Suit = (code - 1) / 13 (hearts, diamonds,
// spades, clubs), rank = (code - 1) % 13 counted from the ace down to the two.
using CardCode = std::int16_t;

inline constexpr int kDeckSize = 52;

constexpr bool isCard(int code) {
    return code >= 1 && code <= kDeckSize;
}
constexpr int suitIndex(int code) {
    return (code - 1) / 13;
}
constexpr int rankIndex(int code) {
    return (code - 1) % 13;
}
// Hearts and diamonds come first, so the red cards are exactly 1..26.
constexpr bool isRed(int code) {
    return code >= 1 && code <= 26;
}
constexpr CardCode cardCode(int suit, int rank) {
    return static_cast<CardCode>(suit * 13 + rank + 1);
}

// Short names as players write them: rank A K Q J T 9..2, then suit H D S C, in any
// case ("AH", "td"). Nothing for anything else.
std::optional<CardCode> parseCard(std::string_view text);
std::string shortName(int code);

}  // namespace quorvel::engine
