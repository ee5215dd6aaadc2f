// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/sessionstatistics.h"

#include "recordfile.h"

namespace quorvel::saved {

// The biggest wins of every session, and the highest credit balance any session
// reached at the end of a game.
struct HighscoreTable {
    static constexpr std::size_t kLength = 10;

    // The biggest first; of equal wins, the earlier first.
    std::vector<engine::Highscore> entries;
    std::int32_t highestCredits = 0;

    // Each win in its place; the list keeps its ten biggest.
    void add(const std::vector<engine::Highscore>& wins);
    void add(const HighscoreTable& other);
    bool empty() const { return entries.empty() && highestCredits == 0; }
    bool operator==(const HighscoreTable& other) const;
};

// The high-score file: {"format": "quorvel-highscores", "version": 1, ...}.
struct HighscoreFormat {
    using Content = HighscoreTable;
    static inline const QString kFormat = QStringLiteral("quorvel-highscores");
    static constexpr int kVersion = 1;
    static inline const QString kFileName = QStringLiteral("highscores.json");

    static QByteArray write(const HighscoreTable& table);
    using Parsed = ParsedRecord<HighscoreTable>;
    static Parsed read(const QByteArray& bytes);
};

}  // namespace quorvel::saved
