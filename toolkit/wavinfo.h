// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads the structure of a RIFF WAVE file without playing it, so that the
// sound player can refuse a broken file before handing it to the audio device.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace quorvel::toolkit {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
    std::uint32_t frames = 0;
    std::size_t dataOffset = 0;  // where the first sample starts

    double seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

// Accepts integer PCM only (plain or in the extensible header) with at least
// one whole frame of samples that lies entirely inside bytes; anything else
// (empty, header only, truncated, not RIFF/WAVE, compressed or float) is nullopt.
std::optional<WavInfo> parseWav(std::span<const unsigned char> bytes);

// The same for a file; nullopt also when it cannot be read or is implausibly
// large for a sound effect (over 64 MiB).
std::optional<WavInfo> readWavFile(const std::filesystem::path& path);

}  // namespace quorvel::toolkit
