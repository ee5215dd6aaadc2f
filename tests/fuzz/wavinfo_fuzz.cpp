// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WAV reader on any bytes: it answers, and what it accepts can be played as it
// says, every sample of every frame inside the bytes given.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzzcheck.h"
#include "toolkit/wavinfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    const auto info = quorvel::toolkit::parseWav(bytes);
    if (!info) {
        return 0;
    }
    QUORVEL_FUZZ_CHECK(info->channels > 0);
    QUORVEL_FUZZ_CHECK(info->sampleRate > 0);
    QUORVEL_FUZZ_CHECK(info->bitsPerSample == 8 || info->bitsPerSample == 16 ||
                       info->bitsPerSample == 24 || info->bitsPerSample == 32);
    QUORVEL_FUZZ_CHECK(info->frames >= 1);
    QUORVEL_FUZZ_CHECK(info->dataOffset >= 12 + 8);
    QUORVEL_FUZZ_CHECK(std::uint64_t(info->dataOffset) + info->dataBytes <= size);
    const std::uint64_t frameBytes =
        std::uint64_t(info->channels) * std::uint64_t(info->bitsPerSample / 8);
    QUORVEL_FUZZ_CHECK(std::uint64_t(info->frames) * frameBytes <= info->dataBytes);
    QUORVEL_FUZZ_CHECK(info->dataBytes - std::uint64_t(info->frames) * frameBytes < frameBytes);
    QUORVEL_FUZZ_CHECK(std::isfinite(info->seconds()) && info->seconds() > 0.0);
    return 0;
}
