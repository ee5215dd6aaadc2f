// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "engine/sessionstatistics.h"

#include "recordfile.h"

namespace quorvel::saved {

// The statistics of every session, as sums: the file stays the same size whatever
// the number of games. Each field is the session's figure of the same name summed
// over sessions; the longest streak and the biggest win are the largest of any.
struct LifetimeStatistics {
    std::int64_t games = 0;
    std::int64_t coinsBet = 0;
    std::int64_t coinsWon = 0;
    std::array<std::int64_t, 5> gamesAtBet{};  // bets 1 to 5
    std::array<std::int64_t, 9> hits{};        // in the paytable's order
    std::int64_t gambleTurnsWon = 0;
    std::int64_t gambleTurnsLost = 0;
    std::int64_t longestGambleStreak = 0;
    std::int64_t biggestWin = 0;
    std::int64_t holdsRated = 0;
    std::int64_t costlyHolds = 0;
    double creditsCost = 0;
    double heldValue = 0;
    double bestValue = 0;
    std::int64_t correctedAfterAdvice = 0;
    std::int64_t keptAgainstAdvice = 0;

    // The session's figures so far.
    static LifetimeStatistics fromSession(const engine::SessionStatistics& session);
    // What later figures of one session add to earlier ones: the sums' differences,
    // the largest values as they are now.
    static LifetimeStatistics since(const LifetimeStatistics& earlier,
                                    const LifetimeStatistics& later);
    // Adds another's sums and keeps the larger of the largest values.
    void add(const LifetimeStatistics& other);

    std::int64_t net() const { return coinsWon - coinsBet; }
    bool empty() const { return *this == LifetimeStatistics{}; }
    bool operator==(const LifetimeStatistics&) const = default;
};

// The statistics file: {"format": "quorvel-statistics", "version": 1, ...}. The two
// advice counts came later, in "strategy": a file written before them reads as none.
struct StatisticsFormat {
    using Content = LifetimeStatistics;
    static inline const QString kFormat = QStringLiteral("quorvel-statistics");
    static constexpr int kVersion = 1;
    static inline const QString kFileName = QStringLiteral("statistics.json");

    static QByteArray write(const LifetimeStatistics& statistics);
    using Parsed = ParsedRecord<LifetimeStatistics>;
    static Parsed read(const QByteArray& bytes);
};

}  // namespace quorvel::saved
