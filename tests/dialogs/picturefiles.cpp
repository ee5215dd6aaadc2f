// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturefiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace quorvel::testing {
namespace {

// Appends a 16-bit value high byte first, the byte order of every JPEG length and size field; 300
// becomes 01 2C.
void put16(QByteArray& bytes, int value) {
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
    bytes.append(static_cast<char>(value & 0xFF));
}

// A marker is 0xFF followed by its code byte, such as D8 for the start of the image.
void putMarker(QByteArray& bytes, int marker) {
    bytes.append('\xFF');
    bytes.append(static_cast<char>(marker));
}

// Entropy-coded bytes as a scan holds them: every 0xFF stuffed with a zero.
class BitWriter {
public:
    explicit BitWriter(QByteArray& out) : out_(out) {}

    // Shifts in the low length bits of code, highest first; each full byte goes out at once, so
    // put(5, 3) after five bits completes a byte ending in 101.
    void put(std::uint32_t code, int length) {
        for (int bit = length - 1; bit >= 0; --bit) {
            byte_ = static_cast<std::uint8_t>((byte_ << 1) | ((code >> bit) & 1U));
            if (++filled_ == 8) {
                flushByte();
            }
        }
    }
    // Pads the last byte with ones, as a coder does before a marker.
    void align() {
        // Writes nothing when no bits are pending, so a full byte is never followed by a padding
        // byte.
        while (filled_ != 0) {
            put(1, 1);
        }
    }

private:
    void flushByte() {
        out_.append(static_cast<char>(byte_));
        // A scan byte 0xFF is followed by 0x00 so that a decoder does not read it as a marker.
        if (byte_ == 0xFF) {
            out_.append('\0');
        }
        byte_ = 0;
        filled_ = 0;
    }

    QByteArray& out_;
    std::uint8_t byte_ = 0;
    int filled_ = 0;
};

// The usual luminance table for the DC differences, categories 0 to 11.
constexpr std::array<std::uint8_t, 16> kDcLengths = {0, 1, 5, 1, 1, 1, 1, 1,
                                                     1, 0, 0, 0, 0, 0, 0, 0};

struct Code {
    std::uint32_t bits = 0;
    int length = 0;
};

// Builds canonical codes from the length counts: codes of one length count up, and each step to
// the next length shifts the next code left. Here category 0 is 00, categories 1 to 5 are 010 to
// 110, and 6 to 11 are 1110 to 111111110.
std::array<Code, 12> dcCodes() {
    std::array<Code, 12> codes{};
    std::uint32_t code = 0;
    int symbol = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < kDcLengths[length - 1]; ++i) {
            codes[symbol++] = {code++, length};
        }
        code <<= 1;
    }
    return codes;
}

}  // namespace

QByteArray jpegBytes(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 90; a failed save throws, so a test cannot go on with empty bytes.
    if (!image.save(&buffer, "JPG", 90)) {
        throw std::runtime_error("cannot write a JPG");
    }
    return bytes;
}

QByteArray jpegClaiming(QSize claimed) {
    QByteArray bytes = jpegBytes(QSize(16, 16), Qt::darkGreen);
    // The baseline frame header: FF C0, length (2), precision (1), height (2), width (2).
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0) {
        throw std::runtime_error("no frame header");
    }
    // Overwrites two bytes in place, unlike the appending put16 above.
    const auto put16 = [&bytes](qsizetype at, int value) {
        bytes[at] = static_cast<char>((value >> 8) & 0xFF);
        bytes[at + 1] = static_cast<char>(value & 0xFF);
    };
    // Offsets 5 and 7 skip the marker, the length and the precision byte.
    put16(frame + 5, claimed.height());
    put16(frame + 7, claimed.width());
    return bytes;
}

QByteArray noiseJpeg(QSize size, bool progressive) {
    QImage image(size, QImage::Format_RGB32);
    // A fixed seed gives the same bytes on every run.
    QRandomGenerator noise(20240611);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The top byte sets alpha to opaque, as RGB32 expects.
            line[x] = noise.generate() | 0xFF000000U;
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Quality 100 keeps the noise in the coefficients rather than smoothing it away.
    writer.setQuality(100);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image)) {
        throw std::runtime_error("cannot write a JPG");
    }
    return bytes;
}

QByteArray blockJpeg(QSize size, int restartInterval, bool varied) {
    QByteArray bytes;
    putMarker(bytes, 0xD8);
    // One quantisation table of ones: a coefficient is its own value.
    putMarker(bytes, 0xDB);
    // 67 is two length bytes, one byte for precision 0 and table 0, and the 64 entries.
    put16(bytes, 67);
    bytes.append('\0');
    bytes.append(QByteArray(64, '\x01'));
    putMarker(bytes, 0xC0);
    // 11 bytes: length, precision 8, height, width, then one component with id 1, sampling 1 by 1
    // and quantisation table 0.
    put16(bytes, 11);
    bytes.append('\x08');
    put16(bytes, size.height());
    put16(bytes, size.width());
    bytes.append("\x01\x01\x11\x00", 4);
    putMarker(bytes, 0xC4);
    // Length, class 0 table 0, sixteen counts, then twelve symbols, each a category standing for
    // itself.
    put16(bytes, 2 + 1 + 16 + 12);
    bytes.append('\x00');
    for (std::uint8_t count : kDcLengths) {
        bytes.append(static_cast<char>(count));
    }
    for (int category = 0; category < 12; ++category) {
        bytes.append(static_cast<char>(category));
    }
    // The AC table knows one symbol, the end of block, as the one-bit code 0.
    putMarker(bytes, 0xC4);
    put16(bytes, 2 + 1 + 16 + 1);
    // Class 1, table 0; one code of length 1 and no others, so the single symbol 0x00, end of
    // block, is coded as 0.
    bytes.append('\x10');
    bytes.append('\x01');
    bytes.append(QByteArray(15, '\0'));
    bytes.append('\0');
    if (restartInterval > 0) {
        // The restart interval tells the decoder how many blocks lie between restart markers.
        putMarker(bytes, 0xDD);
        put16(bytes, 4);
        put16(bytes, restartInterval);
    }
    putMarker(bytes, 0xDA);
    put16(bytes, 8);
    // One component, id 1, with DC and AC table 0, spectral range 0 to 63 and no successive
    // approximation.
    bytes.append("\x01\x01\x00\x00\x3F\x00", 6);

    const std::array<Code, 12> dc = dcCodes();
    // Blocks round up: a 20 by 9 picture takes 3 by 2 blocks.
    const int across = (size.width() + 7) / 8;
    const int down = (size.height() + 7) / 8;
    const qint64 blocks = static_cast<qint64>(across) * down;
    // Reserves about three bits a block, the flat case, plus slack.
    bytes.reserve(bytes.size() + blocks * 3 / 8 + blocks / 4 + 16);
    BitWriter bits(bytes);
    int predicted = 0;
    int restarts = 0;
    for (qint64 block = 0; block < blocks; ++block) {
        // At each restart the bits are padded, RST0 to RST7 follow in turn, and the DC prediction
        // starts again from zero, as a decoder resets it there.
        if (restartInterval > 0 && block > 0 && block % restartInterval == 0) {
            bits.align();
            putMarker(bytes, 0xD0 + (restarts++ % 8));
            predicted = 0;
        }
        // The DC coefficient of a flat block is eight times its shade less 128.
        const int shade = varied ? static_cast<int>((block * 37 + block / across * 91) % 256) : 128;
        const int value = (shade - 128) * 8;
        // DC is coded as the difference from the previous block's value.
        const int difference = value - predicted;
        predicted = value;
        int category = 0;
        // The category is the bit count of the difference's size: 5 gives 3, 0 gives 0, so a flat
        // block costs code 00 plus the end-of-block bit, three bits.
        while ((std::abs(difference) >> category) != 0) {
            ++category;
        }
        bits.put(dc[category].bits, dc[category].length);
        if (category > 0) {
            // A negative difference is written as the difference less one, masked to the category:
            // -5 in category 3 becomes 010, and 5 becomes 101.
            const int extra = difference > 0 ? difference : difference - 1;
            bits.put(static_cast<std::uint32_t>(extra) & ((1U << category) - 1U), category);
        }
        bits.put(0, 1);  // end of block
    }
    // The last bits are padded before the end-of-image marker.
    bits.align();
    putMarker(bytes, 0xD9);
    return bytes;
}

QByteArray videoLikeTail(int size) {
    QRandomGenerator noise(77);
    // Each chunk byte is 0 to 254.
    const auto chunk = [&noise](int length) {
        QByteArray bytes(length, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(noise.bounded(0xFF));  // never 0xFF
        }
        return bytes;
    };
    const int part = size / 4;
    // Opens with the header of an MP4 file-type box, as such a video starts.
    QByteArray tail = QByteArray(
        "\x00\x00\x00\x18"
        "ftypmp42",
        12);
    tail += chunk(part);
    tail += QByteArray("\xFF\xD9", 2);
    tail += chunk(part);
    tail += QByteArray("\xFF\xDA", 2);
    // The last chunk fills up to size: size 100 gives 12 + 25 + 2 + 25 + 2 = 66 bytes and 34 more,
    // while size 8 gives part 2, a 20-byte tail and an empty last chunk.
    tail += chunk(qMax(0, size - static_cast<int>(tail.size())));
    return tail;
}

// Throws if the file cannot be opened or fewer bytes are written than given.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace quorvel::testing
