// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review of mistakes' reader on any bytes: it answers, a newer version is told apart
// from a damaged file, and what it reads is a list the game could have written: 500
// mistakes at most, oldest first, each five different cards at a bet of 1 to 5 with a
// hold worth no more than the best, which the hand-made writer writes back to the same
// list.

#include <cstddef>
#include <cstdint>
#include <set>

#include <QByteArray>

#include "engine/cardcode.h"
#include "fuzzcheck.h"
#include "saved/mistakes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quorvel::saved::Envelope;
    using quorvel::saved::MistakeFormat;
    using quorvel::saved::MistakeList;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const MistakeFormat::Parsed parsed = MistakeFormat::read(bytes);
    if (parsed.state == Envelope::State::Newer) {
        QUORVEL_FUZZ_CHECK(parsed.version > MistakeFormat::kVersion);
        return 0;
    }
    if (parsed.state == Envelope::State::Unreadable) {
        QUORVEL_FUZZ_CHECK(!parsed.problem.isEmpty());
        QUORVEL_FUZZ_CHECK(parsed.content.empty());
        return 0;
    }
    const MistakeList& list = parsed.content;
    QUORVEL_FUZZ_CHECK(list.entries.size() <= MistakeList::kLength);
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const quorvel::engine::Mistake& m = list.entries[i].mistake;
        QUORVEL_FUZZ_CHECK(i == 0 || list.entries[i - 1].mistake.when <= m.when);
        QUORVEL_FUZZ_CHECK(m.bet >= 1 && m.bet <= 5);
        QUORVEL_FUZZ_CHECK(m.heldMask <= 31 && m.bestMask <= 31);
        QUORVEL_FUZZ_CHECK(m.heldValue >= 0 && m.heldValue <= m.bestValue);
        std::set<int> cards;
        for (const quorvel::engine::CardCode card : m.dealt) {
            QUORVEL_FUZZ_CHECK(quorvel::engine::isCard(card));
            cards.insert(card);
        }
        QUORVEL_FUZZ_CHECK(cards.size() == m.dealt.size());
    }
    const MistakeFormat::Parsed again = MistakeFormat::read(MistakeFormat::write(list));
    QUORVEL_FUZZ_CHECK(again.state == Envelope::State::Read);
    QUORVEL_FUZZ_CHECK(again.content == list);
    return 0;
}
