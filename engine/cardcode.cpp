// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cardcode.h"

namespace quorvel::engine {

namespace {
// A letter's place in this string is its rank index, as rankIndex counts it: A is 0, T is 4 and 2
// is 12.
constexpr std::string_view kRankLetters = "AKQJT98765432";
// Suits work the same way, matching suitIndex: H is 0, D is 1, S is 2 and C is 3.
constexpr std::string_view kSuitLetters = "HDSC";
}  // namespace

std::optional<CardCode> parseCard(std::string_view text) {
    if (text.size() != 2) {
        return std::nullopt;
    }
    // Only ASCII lower-case letters are raised. For example, "td" gives rank 4 and suit 1, so
    // cardCode returns 1*13+4+1 = 18.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    const std::size_t rank = kRankLetters.find(upper(text[0]));
    const std::size_t suit = kSuitLetters.find(upper(text[1]));
    if (rank == std::string_view::npos || suit == std::string_view::npos) {
        return std::nullopt;
    }
    return cardCode(static_cast<int>(suit), static_cast<int>(rank));
}

std::string shortName(int code) {
    // Both 0 and any code outside 1..52 show as "--".
    if (!isCard(code)) {
        return "--";
    }
    return {kRankLetters[static_cast<std::size_t>(rankIndex(code))],
            kSuitLetters[static_cast<std::size_t>(suitIndex(code))]};
}

}  // namespace quorvel::engine
