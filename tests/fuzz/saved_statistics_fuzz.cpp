// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lifetime statistics file's reader on any bytes: it answers, a newer version is
// told apart from a damaged file, and what it reads is a record the game could have
// written, which writes back to the same record.

#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "fuzzcheck.h"
#include "saved/lifetimestatistics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quorvel::saved::Envelope;
    using quorvel::saved::StatisticsFormat;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const StatisticsFormat::Parsed parsed = StatisticsFormat::read(bytes);
    if (parsed.state == Envelope::State::Newer) {
        QUORVEL_FUZZ_CHECK(parsed.version > StatisticsFormat::kVersion);
        return 0;
    }
    if (parsed.state == Envelope::State::Unreadable) {
        QUORVEL_FUZZ_CHECK(!parsed.problem.isEmpty());
        QUORVEL_FUZZ_CHECK(parsed.content.empty());
        return 0;
    }
    const quorvel::saved::LifetimeStatistics& s = parsed.content;
    QUORVEL_FUZZ_CHECK(s.games >= 0 && s.coinsBet >= 0 && s.coinsWon >= 0);
    QUORVEL_FUZZ_CHECK(s.longestGambleStreak >= 0 && s.longestGambleStreak <= 5);
    QUORVEL_FUZZ_CHECK(s.creditsCost >= 0 && s.heldValue >= 0 && s.bestValue >= 0);
    for (const std::int64_t count : s.hits) {
        QUORVEL_FUZZ_CHECK(count >= 0);
    }
    const StatisticsFormat::Parsed again = StatisticsFormat::read(StatisticsFormat::write(s));
    QUORVEL_FUZZ_CHECK(again.state == Envelope::State::Read);
    QUORVEL_FUZZ_CHECK(again.content == s);
    return 0;
}
