// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The session's figures as the records count them. Apart from the file's reader and
// writer, which need nothing of the engine's code.
#include <algorithm>

#include "engine/paytable.h"

#include "lifetimestatistics.h"

namespace quorvel::saved {

LifetimeStatistics LifetimeStatistics::fromSession(const engine::SessionStatistics& session) {
    LifetimeStatistics s;
    s.games = session.games();
    s.coinsBet = session.coinsBet();
    s.coinsWon = session.coinsWon();
    for (int bet = engine::kMinBet; bet <= engine::kMaxBet; ++bet) {
        s.gamesAtBet[static_cast<std::size_t>(bet - 1)] =
            session.gamesAtBet()[static_cast<std::size_t>(bet)];
    }
    std::copy(session.hits().begin(), session.hits().end(), s.hits.begin());
    s.gambleTurnsWon = session.gambleTurnsWon();
    s.gambleTurnsLost = session.gambleTurnsLost();
    s.longestGambleStreak = session.longestGambleStreak();
    s.biggestWin = session.biggestWin();
    const engine::StrategyMeter& strategy = session.strategy();
    s.holdsRated = strategy.gamesRated;
    s.costlyHolds = strategy.costlyHolds;
    s.creditsCost = strategy.creditsCost;
    s.heldValue = strategy.heldValue;
    s.bestValue = strategy.bestValue;
    s.correctedAfterAdvice = strategy.correctedAfterAdvice;
    s.keptAgainstAdvice = strategy.keptAgainstAdvice;
    return s;
}

}  // namespace quorvel::saved
