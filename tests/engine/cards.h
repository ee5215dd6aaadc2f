// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/cardcode.h"

namespace quorvel::testing {

// "AH KH QH JH TH" -> five codes; throws on a typo so a table row cannot go wrong quietly.
inline std::array<engine::CardCode, 5> hand(const std::string& text) {
    std::array<engine::CardCode, 5> cards{};
    std::istringstream in(text);
    std::string word;
    std::size_t k = 0;
    while (in >> word) {
        const auto code = engine::parseCard(word);
        if (!code || k == cards.size()) {
            throw std::invalid_argument("bad hand: " + text);
        }
        cards[k++] = *code;
    }
    if (k != cards.size()) {
        throw std::invalid_argument("bad hand: " + text);
    }
    return cards;
}

}  // namespace quorvel::testing
