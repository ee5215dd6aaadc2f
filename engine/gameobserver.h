// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "cardcode.h"
#include "paytable.h"

namespace quorvel::engine {

class HoldAdvice;

// Watches the machine's games without taking part in them: meters, statistics and
// high scores listen here, so the rules know nothing of them.
class GameObserver {
public:
    virtual ~GameObserver() = default;
    // A bet was taken and its deal has run: the dealt cards, and the line they make if
    // any, are in the machine's state.
    virtual void betPlaced(int bet) = 0;
    // With the advice on, the deal's end named the best hold.
    virtual void adviceGiven([[maybe_unused]] const HoldAdvice& advice) {}
    // A card was held or let go.
    virtual void holdToggled([[maybe_unused]] int position, [[maybe_unused]] bool held) {}
    // With the advice on, a press of DRAW was held back: the positions held (bit k =
    // position k) are worth less than the best hold.
    virtual void drawHeldBack([[maybe_unused]] const HoldAdvice& advice,
                              [[maybe_unused]] unsigned heldMask) {}
    // The draw has settled: the dealt hand, the positions held (bit k = position k),
    // the final category if any and its win.
    virtual void handDrawn(const std::array<CardCode, 5>& dealt, unsigned heldMask,
                           std::optional<Category> category, std::int32_t win) = 0;
    // With the advice on, a press of DRAW was held back because the hold cost value,
    // and the draw has now been made: with a hold worth the best (corrected) or with
    // one still worth less (kept against the advice). Told as the draw begins.
    virtual void holdAdvised([[maybe_unused]] bool corrected) {}
    // The cards are gathered and the gamble card lies face down: red or black.
    virtual void gambleStarted() {}
    // A guess was played: the card is the state's gambleCard.
    virtual void gambleTurnPlayed(bool won, std::int32_t winAfter) = 0;
    // The game is over: what it collected into the credits (0 when lost) and the
    // balance afterwards.
    virtual void gameEnded(std::int32_t collected, std::int32_t credits) = 0;
    // The game could not go on after a fault and was given up; its stake went back
    // into the credits, as if it had never been bet.
    virtual void gameAbandoned(std::int32_t refunded, std::int32_t credits) = 0;
};

}  // namespace quorvel::engine
