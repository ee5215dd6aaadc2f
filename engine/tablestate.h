// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cardcode.h"

namespace quorvel::engine {

// The table window's variables, carried from one window event to the next for the
// whole run. Everything starts at 0, false or empty. Cells described as 0..5 have six
// cells of which 0..4 (or 1..5 for the evaluation's position tables) are used.
struct TableState {
    using Cells = std::array<std::int16_t, 6>;

    Cells heldFlag{};  // 0 not held, -1 held
    std::string cardSound;
    std::string loseSound;
    std::string gambleWinSound;
    std::string takeSound;
    std::int16_t flyDistance = 0;
    std::int32_t credits = 0;
    std::int32_t winAmount = 0;
    bool hitFourOfAKind = false;
    bool hitThreeOfAKind = false;
    bool hitRoyalFlush = false;
    bool hitStraightFlush = false;
    bool hitFlush = false;
    bool hitFullHouse = false;
    bool hitStraight = false;
    bool hitJacksOrBetter = false;
    std::int16_t hitTwoPairs = 0;  // 0 or -1
    std::int16_t gambleCount = 0;
    std::array<CardCode, 6> hand{};
    std::array<CardCode, 6> previousHand{};
    CardCode gambleCard = 0;
    Cells holdMark{};  // 1 = kept by the draw
    // 18 rank rows by 4 suit columns; rows 13..17 never hold a 1, so straight windows
    // that run past the two read zeros.
    std::array<std::array<std::int16_t, 4>, 18> rankSuitGrid{};
    Cells cardSuit{};
    std::int16_t speedStep = 0;
    Cells cardRank{};
};

// Whether the code is among the first count cells of a hand.
inline bool isAmong(const std::array<CardCode, 6>& cells, int count, CardCode code) {
    for (int i = 0; i < count; ++i) {
        if (cells[static_cast<std::size_t>(i)] == code) {
            return true;
        }
    }
    return false;
}

}  // namespace quorvel::engine
