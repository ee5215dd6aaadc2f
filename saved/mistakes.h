// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <vector>

#include "engine/sessionstatistics.h"

#include "recordfile.h"

namespace quorvel::saved {

// A costly hold as the review of mistakes keeps it, with the run of the program that
// made it: the review can show one session's alone.
struct KeptMistake {
    engine::Mistake mistake;
    QString session;

    bool operator==(const KeptMistake&) const = default;
};

// The costly holds of every session: the newest kLength of them, so that the file
// stays small however long the player plays.
struct MistakeList {
    static constexpr std::size_t kLength = 500;

    std::vector<KeptMistake> entries;  // oldest first

    // Adds the other's and keeps the newest kLength; of equal times, those already
    // here come first.
    void add(const MistakeList& other);
    bool empty() const { return entries.empty(); }
    bool operator==(const MistakeList&) const = default;
};

// The review's file: {"format": "quorvel-mistakes", "version": 1, "mistakes": [...]},
// each mistake with its time in UTC to the millisecond and its cards by their short
// names ("AH"). Written without indentation: it holds hundreds of entries, and every
// game that adds one writes it whole.
struct MistakeFormat {
    using Content = MistakeList;
    static inline const QString kFormat = QStringLiteral("quorvel-mistakes");
    static constexpr int kVersion = 1;
    static inline const QString kFileName = QStringLiteral("mistakes.json");

    static QByteArray write(const MistakeList& list);
    using Parsed = ParsedRecord<MistakeList>;
    static Parsed read(const QByteArray& bytes);
};

}  // namespace quorvel::saved
