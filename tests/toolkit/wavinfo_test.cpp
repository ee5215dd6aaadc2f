// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/wavinfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using quorvel::toolkit::parseWav;
using quorvel::toolkit::readWavFile;
using Bytes = std::vector<unsigned char>;

// Bytes are appended through resize and index: GCC 12 warns falsely about
// push_back and insert on a byte vector here.
void put(Bytes& b, std::uint32_t value, int width) {
    // Appends value little-endian in width bytes, low byte first. For example, put(b, 44100, 4)
    // appends 0x44 0xAC 0x00 0x00.
    const std::size_t at = b.size();
    b.resize(at + static_cast<std::size_t>(width));
    for (std::size_t i = 0; i < static_cast<std::size_t>(width); ++i) {
        b[at + i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// Copies exactly four characters, so the literal's terminating null is never written.
void tag(Bytes& b, const char* four) {
    const std::size_t at = b.size();
    b.resize(at + 4);
    for (std::size_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<unsigned char>(four[i]);
    }
}

// The defaults describe mono 16-bit PCM at 44100 Hz. Cases change one field with designated
// initializers.
struct Fmt {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
};

// Builds a 24-byte chunk: the tag, size 16, then the fields. Byte rate and block align are derived
// from the other fields; for the defaults they are 44100 * 1 * 2 = 88200 and 1 * 2 = 2.
Bytes fmtChunk(const Fmt& f) {
    Bytes b;
    tag(b, "fmt ");
    put(b, 16, 4);
    put(b, f.format, 2);
    put(b, f.channels, 2);
    put(b, f.rate, 4);
    put(b, f.rate * f.channels * (f.bits / 8), 4);
    put(b, f.channels * (f.bits / 8), 2);
    put(b, f.bits, 2);
    return b;
}

// declared is the size written in the chunk header; present is the number of filler bytes actually
// appended. A gap between the two makes a chunk that claims more than it holds.
Bytes dataChunk(std::uint32_t declared, std::uint32_t present) {
    Bytes b;
    tag(b, "data");
    put(b, declared, 4);
    b.insert(b.end(), present, 0x11);
    return b;
}

// RIFF/WAVE around the chunks, with a correct RIFF size.
Bytes riff(const std::vector<Bytes>& chunks) {
    Bytes body;
    tag(body, "WAVE");
    for (const Bytes& c : chunks) {
        body.insert(body.end(), c.begin(), c.end());
    }
    Bytes b;
    tag(b, "RIFF");
    put(b, static_cast<std::uint32_t>(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// The reference file that several rejections alter: a format chunk, then 200 data bytes.
Bytes valid() {
    return riff({fmtChunk({}), dataChunk(200, 200)});
}

// Overwrites four bytes without touching any size field. Offset 0 is the RIFF tag and offset 8 the
// WAVE tag.
Bytes with(Bytes b, std::size_t at, const char* four) {
    std::copy(four, four + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
}

// Truncates without updating the RIFF size, which then claims more than is present.
Bytes cut(Bytes b, std::size_t keep) {
    b.resize(keep);
    return b;
}

// Widens the plain chunk to 40 bytes: 16 base bytes, 2 for the extension size and 22 of extension.
// Bytes 8 and 9 hold the format tag 0xFFFE little-endian, and the first two GUID bytes carry
// subFormat.
Bytes extensible(std::uint16_t subFormat) {
    Bytes f = fmtChunk({});
    f[4] = 40;    // chunk size
    f[8] = 0xfe;  // WAVE_FORMAT_EXTENSIBLE
    f[9] = 0xff;
    put(f, 22, 2);  // extension size
    put(f, 16, 2);  // valid bits
    put(f, 4, 4);   // channel mask
    put(f, subFormat, 2);
    f.insert(f.end(), 14, 0);  // rest of the GUID
    return riff({f, dataChunk(200, 200)});
}

// A format chunk of 14 bytes: what follows must not be read as its last field.
Bytes shortFmt() {
    Bytes f = fmtChunk({});
    f[4] = 14;
    f.resize(8 + 14);
    return f;
}

struct Bad {
    const char* what;
    Bytes bytes;
};

// Each parameter row must make parseWav return an empty optional. The name lambda at the end of
// the instantiation labels each case by its what field.
class RejectedWav : public testing::TestWithParam<Bad> {};

TEST_P(RejectedWav, IsRefused) {
    EXPECT_FALSE(parseWav(GetParam().bytes).has_value());
}

// Rewrites only the little-endian RIFF size at offset 4. 0xfffffff8 plus the 8 header bytes is
// 2^32, which wraps to 0 in 32-bit arithmetic, while the file itself is 244 bytes.
Bytes riffSize(Bytes b, std::uint32_t size) {
    for (int i = 0; i < 4; ++i) {
        b[4 + i] = static_cast<unsigned char>(size >> (8 * i));
    }
    return b;
}

// In DataShorterThanOneFrame a stereo 16-bit frame takes 2 * 2 = 4 bytes but the data holds 2.
// DataBeforeFmt puts the data chunk first.
INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, RejectedWav,
    testing::Values(
        Bad{"ZeroBytes", {}}, Bad{"RiffTagOnly", cut(valid(), 4)},
        Bad{"HeaderOnlyNoDataChunk", riff({fmtChunk({})})},
        Bad{"EmptyDataChunk", riff({fmtChunk({}), dataChunk(0, 0)})},
        Bad{"DataShorterThanOneFrame", riff({fmtChunk({.channels = 2}), dataChunk(2, 2)})},
        Bad{"DataChunkLongerThanFile", riff({fmtChunk({}), dataChunk(200, 50)})},
        Bad{"FileShorterThanRiffSize", cut(valid(), 100)},
        Bad{"ChunkSizeBeyondEverything", riff({fmtChunk({}), dataChunk(0xffffffffu, 8)})},
        Bad{"RiffSizeNearLimit", riffSize(valid(), 0xfffffff8u)},
        Bad{"NotRiff", with(valid(), 0, "RIFX")}, Bad{"NotWave", with(valid(), 8, "AVI ")},
        Bad{"FloatSamples", riff({fmtChunk({.format = 3, .bits = 32}), dataChunk(200, 200)})},
        Bad{"AdpcmSamples", riff({fmtChunk({.format = 2}), dataChunk(200, 200)})},
        Bad{"ExtensibleFloat", extensible(3)},
        Bad{"ZeroChannels", riff({fmtChunk({.channels = 0}), dataChunk(200, 200)})},
        Bad{"ZeroSampleRate", riff({fmtChunk({.rate = 0}), dataChunk(200, 200)})},
        Bad{"TwelveBitSamples", riff({fmtChunk({.bits = 12}), dataChunk(200, 200)})},
        Bad{"FmtChunkTooShort", riff({shortFmt(), dataChunk(200, 200)})},
        Bad{"DataBeforeFmt", riff({dataChunk(200, 200), fmtChunk({})})}),
    [](const testing::TestParamInfo<Bad>& row) { return std::string(row.param.what); });

// 200 bytes at 2 per mono 16-bit frame give 100 frames. The payload follows 12 bytes of RIFF
// header, 24 of format chunk and 8 of data header, so it starts at 44.
TEST(WavInfo, ReadsMonoSixteenBit) {
    const auto info = parseWav(valid());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->dataBytes, 200u);
    EXPECT_EQ(info->frames, 100u);
    EXPECT_EQ(info->dataOffset, 44u);
}

// The LIST chunk declares 3 bytes but occupies 4 with its pad byte. The payload therefore lies at
// 56 only when that pad is skipped. Stereo 16-bit gives 400 / 4 = 100 frames.
TEST(WavInfo, SkipsOddSizedChunkBeforeData) {
    Bytes list;
    tag(list, "LIST");
    put(list, 3, 4);
    list.insert(list.end(), {'a', 'b', 'c', 0});  // padded to even length
    const auto info = parseWav(riff({fmtChunk({.channels = 2}), list, dataChunk(400, 400)}));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->frames, 100u);
    EXPECT_EQ(info->dataOffset, 12u + 24u + 12u + 8u);
}

// subFormat 1 marks PCM, so the extensible header is read with the default mono 16-bit layout.
TEST(WavInfo, AcceptsPcmInExtensibleHeader) {
    const auto info = parseWav(extensible(1));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->frames, 100u);
}

// Seven bytes past the end that the RIFF size declares do not cause a refusal.
TEST(WavInfo, AllowsTrailingBytesAfterRiff) {
    Bytes b = valid();
    b.insert(b.end(), 7, 0xee);
    EXPECT_TRUE(parseWav(b).has_value());
}

// Writes the files in a directory under the temp path and removes it afterwards. A zero-length
// file and a missing path both yield no info.
TEST(WavInfo, ReadsFilesAndRefusesMissingOrEmptyOnes) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvel_wavinfo_test";
    std::filesystem::create_directories(dir);
    const auto write = [&](const char* name, const Bytes& b) {
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        return dir / name;
    };
    EXPECT_TRUE(readWavFile(write("good.wav", valid())).has_value());
    EXPECT_FALSE(readWavFile(write("empty.wav", {})).has_value());
    EXPECT_FALSE(readWavFile(dir / "missing.wav").has_value());
    std::filesystem::remove_all(dir);
}

}  // namespace
