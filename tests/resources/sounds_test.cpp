// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "toolkit/wavinfo.h"

namespace {

using quorvel::toolkit::WavInfo;

// A file that can't be read gives an empty vector, with no error of its own.
std::vector<unsigned char> bytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The first channel's samples, -1..1.
std::vector<double> samples(const std::vector<unsigned char>& bytes, const WavInfo& info) {
    std::vector<double> out;
    // Samples are read as 16 bits, so a frame is two bytes per channel and only its first two
    // bytes are read. In stereo, frame 10 starts 40 bytes after dataOffset.
    const std::size_t frameBytes = std::size_t(info.channels) * 2;
    for (std::size_t f = 0; f < info.frames; ++f) {
        const std::size_t at = info.dataOffset + (f * frameBytes);
        // Little-endian: low byte, then high byte, with the int16_t cast restoring the sign. Bytes
        // 0x00 and 0x80 give -32768, which becomes -1.0.
        const auto v = static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
        out.push_back(v / 32768.0);
    }
    return out;
}

class SoundFile : public testing::TestWithParam<const char*> {};

TEST_P(SoundFile, IsShortNormalisedPcmWithoutClicks) {
    // QUORVEL_DATA_DIR is given to the test at build time; the file name comes from the row.
    const std::filesystem::path path = std::filesystem::path(QUORVEL_DATA_DIR) / GetParam();
    const std::vector<unsigned char> bytes = bytesOf(path);
    const auto info = quorvel::toolkit::parseWav(bytes);
    ASSERT_TRUE(info.has_value()) << path;
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_TRUE(info->channels == 1 || info->channels == 2);
    EXPECT_LT(info->seconds(), 2.0);
    // The length must lie strictly between 0.1 and 2 seconds.
    EXPECT_GT(info->seconds(), 0.1);

    const std::vector<double> s = samples(bytes, *info);
    double peak = 0;
    for (double v : s) {
        peak = std::max(peak, std::abs(v));
    }
    EXPECT_GT(peak, 0.7) << "not normalised";
    // The peak must be above 0.7 to count as normalised, and below 0.99 to show no sign of
    // clipping.
    EXPECT_LT(peak, 0.99) << "clipped";
    // Playback must start and stop at rest and rise and fall gently: a jump
    // from silence is heard as a click.
    EXPECT_LT(std::abs(s.front()), 0.01);
    EXPECT_LT(std::abs(s.back()), 0.01);
    // At 44100 Hz, 22 samples last about 0.499 ms.
    const std::size_t halfMillisecond = 22;
    for (std::size_t i = 0; i < halfMillisecond; ++i) {
        EXPECT_LT(std::abs(s[i]), 0.05) << "start, sample " << i;
        // Both ends are checked in the same loop. The 0.1 s minimum guarantees over 4000 frames,
        // so the indices stay in range.
        EXPECT_LT(std::abs(s[s.size() - 1 - i]), 0.05) << "end, sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundFile,
                         testing::Values("WInner.wav", "stest8.wav", "Correct.wav", "T_Harp.wav",
                                         "card2.wav", "RedAlert2.wav"),
                         [](const testing::TestParamInfo<const char*>& row) {
                             std::string name = row.param;
                             // The row is named after the text before the first dot: "WInner.wav"
                             // gives "WInner".
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
