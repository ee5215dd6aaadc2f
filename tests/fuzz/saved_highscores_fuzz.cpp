// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score file's reader on any bytes: it answers, a newer version is told apart
// from a damaged file, and what it reads is a list the game could show: ten wins at
// most, the biggest first, each a win of a hand at a bet of 1 to 5, which writes back
// to the same list.

#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "fuzzcheck.h"
#include "saved/highscoretable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quorvel::saved::Envelope;
    using quorvel::saved::HighscoreFormat;
    using quorvel::saved::HighscoreTable;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const HighscoreFormat::Parsed parsed = HighscoreFormat::read(bytes);
    if (parsed.state == Envelope::State::Newer) {
        QUORVEL_FUZZ_CHECK(parsed.version > HighscoreFormat::kVersion);
        return 0;
    }
    if (parsed.state == Envelope::State::Unreadable) {
        QUORVEL_FUZZ_CHECK(!parsed.problem.isEmpty());
        QUORVEL_FUZZ_CHECK(parsed.content.empty());
        return 0;
    }
    const HighscoreTable& table = parsed.content;
    QUORVEL_FUZZ_CHECK(table.entries.size() <= HighscoreTable::kLength);
    QUORVEL_FUZZ_CHECK(table.highestCredits >= 0);
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const auto& entry = table.entries[i];
        QUORVEL_FUZZ_CHECK(entry.amount > 0);
        QUORVEL_FUZZ_CHECK(entry.bet >= 1 && entry.bet <= 5);
        QUORVEL_FUZZ_CHECK(entry.doublings >= 0 && entry.doublings <= 5);
        QUORVEL_FUZZ_CHECK(i == 0 || table.entries[i - 1].amount >= entry.amount);
    }
    const HighscoreFormat::Parsed again = HighscoreFormat::read(HighscoreFormat::write(table));
    QUORVEL_FUZZ_CHECK(again.state == Envelope::State::Read);
    QUORVEL_FUZZ_CHECK(again.content == table);
    return 0;
}
