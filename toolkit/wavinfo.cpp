// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavinfo.h"

#include <fstream>
#include <string_view>
#include <vector>

namespace quorvel::toolkit {

namespace {

// The size cap is checked before anything is allocated, so an oversized file is refused without
// being read into memory.
constexpr std::uintmax_t largestFile = std::uintmax_t{64} * 1024 * 1024;
constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatExtensible = 0xfffe;

// Reads four bytes as little-endian; for example, 10 00 00 00 gives 16. The span's operator[] does
// no bounds check, so callers must make sure at + 4 lies within b.
std::uint32_t le32(std::span<const unsigned char> b, std::size_t at) {
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) |
           (std::uint32_t(b[at + 2]) << 16) | (std::uint32_t(b[at + 3]) << 24);
}

std::uint16_t le16(std::span<const unsigned char> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Compares exactly four bytes, so tag must be at least four characters and b must hold at + 4
// bytes.
bool tagIs(std::span<const unsigned char> b, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (b[at + i] != static_cast<unsigned char>(tag[i])) {
            return false;
        }
    }
    return true;
}

struct Format {
    int channels;
    int sampleRate;
    int bits;
    std::uint32_t blockAlign;
};

// Field offsets in the fmt chunk are 0 tag, 2 channels, 4 rate, 8 byte rate, 12 block align and 14
// bits. Stereo 16-bit audio at 44100 Hz must declare a block align of 4 and a byte rate of 176400,
// or the chunk is rejected.
std::optional<Format> readFormat(std::span<const unsigned char> chunk) {
    if (chunk.size() < 16) {
        return std::nullopt;
    }
    std::uint16_t tag = le16(chunk, 0);
    if (tag == formatExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (chunk.size() < 40) {
            return std::nullopt;
        }
        tag = le16(chunk, 24);
    }
    const Format f{le16(chunk, 2), static_cast<int>(le32(chunk, 4)), le16(chunk, 14),
                   le16(chunk, 12)};
    const std::uint32_t byteRate = le32(chunk, 8);
    const bool plausible = tag == formatPcm && f.channels > 0 && f.sampleRate > 0 &&
                           (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32) &&
                           f.blockAlign == std::uint32_t(f.channels) * (f.bits / 8) &&
                           byteRate == std::uint64_t(f.sampleRate) * f.blockAlign;
    return plausible ? std::optional(f) : std::nullopt;
}

}  // namespace

std::optional<WavInfo> parseWav(std::span<const unsigned char> bytes) {
    if (bytes.size() < 12 || !tagIs(bytes, 0, "RIFF") || !tagIs(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    // The RIFF size counts everything after its own field; a file shorter than
    // it claims was cut off.
    const std::uint64_t riffEnd = std::uint64_t(le32(bytes, 4)) + 8;
    // riffEnd is computed in 64 bits, so a declared size of 0xFFFFFFFF becomes 4294967303 instead
    // of wrapping to a small number.
    if (riffEnd > bytes.size()) {
        return std::nullopt;
    }
    std::optional<Format> format;
    std::uint64_t at = 12;
    // The loop only runs while a whole 8-byte chunk header fits before riffEnd. Otherwise it ends
    // with nullopt because no data chunk was found.
    while (at + 8 <= riffEnd) {
        const std::uint64_t size = le32(bytes, at + 4);
        const std::uint64_t body = at + 8;
        // A chunk whose stated length runs past the RIFF end rejects the whole file instead of
        // being clipped.
        if (body + size > riffEnd) {
            return std::nullopt;
        }
        const auto chunk = bytes.subspan(body, size);
        if (tagIs(bytes, at, "fmt ")) {
            format = readFormat(chunk);
            if (!format) {
                return std::nullopt;
            }
        } else if (tagIs(bytes, at, "data")) {
            // A data chunk that comes before fmt, or is shorter than one frame, is refused.
            if (!format || size < format->blockAlign) {
                return std::nullopt;
            }
            WavInfo info;
            info.channels = format->channels;
            info.sampleRate = format->sampleRate;
            info.bitsPerSample = format->bits;
            info.dataBytes = static_cast<std::uint32_t>(size);
            // Any partial frame at the end is dropped; 10 bytes at a block align of 4 gives 2
            // frames.
            info.frames = static_cast<std::uint32_t>(size / format->blockAlign);
            info.dataOffset = body;
            return info;
        }
        at = body + size + (size % 2);  // chunks are padded to an even length
    }
    return std::nullopt;
}

std::optional<WavInfo> readWavFile(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload reports failure without throwing.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > largestFile) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    std::ifstream file(path, std::ios::binary);
    // A short read fails the stream, so a file that shrank after file_size returns nullopt.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return parseWav(bytes);
}

}  // namespace quorvel::toolkit
