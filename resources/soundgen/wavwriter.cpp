// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavwriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace quorvel::sound {

namespace {

// WAV is little-endian whatever the machine is.
void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        // Least significant byte first: put(out, 0x1234, 2) appends 0x34 then 0x12.
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

}  // namespace

bool writeWav(const std::filesystem::path& path, const Track& track) {
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bits = 16;
    constexpr std::uint32_t blockAlign = channels * bits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(track.size() * blockAlign);

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size counts everything after this field: the 4-byte "WAVE", the 24-byte fmt chunk
    // and the 8-byte data header make 36, plus the samples.
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, channels, 2);
    put(out, sampleRate, 4);
    put(out, sampleRate * blockAlign, 4);
    put(out, blockAlign, 2);
    put(out, bits, 2);
    out += "data";
    put(out, dataBytes, 4);
    for (double v : track) {
        // Samples outside -1..1 are clamped, then scaled so that 1.0 becomes 32767 and -1.0
        // becomes -32767; 0.5 rounds to 16384.
        const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        // Going through int16_t and masking to 16 bits writes a negative sample in two's
        // complement, -1 as 0xffff.
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(s)) & 0xffffu, 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace quorvel::sound
