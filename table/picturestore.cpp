// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturestore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "resources/resourcelibrary.h"

namespace quorvel::table {
namespace {

constexpr int kCachedFiles = 4;

QString qtString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Only a plain file is ever opened: reading a pipe no one writes to waits forever,
// and a device may never end. The name is looked at first (links followed), and the
// open itself cannot wait, so a pipe put in the file's place meanwhile is caught by
// looking at what was really opened.
bool openPlainFile(const QString& path, QFile& file) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

constexpr uchar kMarker = 0xFF;
constexpr uchar kStartOfImage = 0xD8;
constexpr uchar kEndOfImage = 0xD9;
constexpr uchar kStartOfScan = 0xDA;

bool isRestart(uchar marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

// The end of a scan's coded data: the first 0xFF that starts a real marker. In the
// data an 0xFF is followed by a stuffed zero or a restart marker, and fill bytes
// 0xFF may pad before a marker. -1 when the file ends inside the scan.
qint64 endOfScanData(const uchar* bytes, qint64 size, qint64 at) {
    while (at < size) {
        const auto* found = static_cast<const uchar*>(
            std::memchr(bytes + at, kMarker, static_cast<std::size_t>(size - at)));
        if (found == nullptr) {
            return -1;
        }
        at = found - bytes;
        if (at + 1 >= size) {
            return -1;
        }
        const uchar next = bytes[at + 1];
        if (next == kMarker) {
            ++at;  // a fill byte; the marker comes after it
        } else if (next == 0x00 || isRestart(next)) {
            at += 2;
        } else {
            return at;
        }
    }
    return -1;
}

// libjpeg only warns about a file cut off inside its image data and fills the rest
// with grey, so such a file would pass as a picture. The markers are walked forward
// from the start as a decoder reads them, segments by their lengths and each scan's
// data to its end, so that only the end-of-image marker at the end of the last scan
// counts: phones append videos and tools append metadata after it, and whatever
// bytes stand there never decide.
bool jpegIsComplete(const uchar* bytes, qint64 size) {
    if (size < 4 || bytes[0] != kMarker || bytes[1] != kStartOfImage) {
        return false;
    }
    qint64 at = 2;
    while (at < size) {
        // Stray bytes before a marker are skipped, as the decoder skips them.
        if (bytes[at] != kMarker) {
            ++at;
            continue;
        }
        while (at < size && bytes[at] == kMarker) {
            ++at;
        }
        if (at >= size) {
            return false;
        }
        const uchar marker = bytes[at++];
        if (marker == kEndOfImage) {
            return true;
        }
        if (marker == kStartOfImage) {
            return false;  // a second image start: no decoder goes on
        }
        if (marker == 0x00 || marker == 0x01 || isRestart(marker)) {
            continue;  // no segment follows these
        }
        if (at + 2 > size) {
            return false;
        }
        const qint64 length = (qint64{bytes[at]} << 8) | bytes[at + 1];
        if (length < 2 || at + length > size) {
            return false;
        }
        at += length;
        if (marker == kStartOfScan) {
            at = endOfScanData(bytes, size, at);
            if (at < 0) {
                return false;  // cut off inside the scan
            }
        }
    }
    return false;
}

bool jpegIsComplete(QFile& file) {
    const qint64 size = file.size();
    if (size < 4) {
        return false;
    }
    const uchar* mapped = file.map(0, size);
    if (mapped != nullptr) {
        const bool complete = jpegIsComplete(mapped, size);
        file.unmap(const_cast<uchar*>(mapped));
        return complete;
    }
    const QByteArray bytes = file.readAll();
    file.seek(0);
    return jpegIsComplete(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
}

}  // namespace

toolkit::PictureRef PictureStore::resource(std::string_view name) {
    if (!resources::hasPicture(qtString(name))) {
        // A fault the player is told of, when a game cannot go on without it.
        //: %1 is a picture's name, "HERZACE".
        throw toolkit::PictureError(
            QCoreApplication::translate("PictureStore",
                                        "The program carries no picture named \"%1\".")
                .arg(qtString(name))
                .toStdString());
    }
    return toolkit::PictureRef::resource(std::string(name));
}

toolkit::PictureRef PictureStore::file(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    const QString qtPath = QString::fromStdString(path);
    QImage image = decodeFile(qtPath);
    if (files_.size() >= kCachedFiles && !files_.contains(qtPath)) {
        files_.clear();
    }
    files_.insert(qtPath, image);  // shared, not copied
    return toolkit::PictureRef::file(path);
}

QImage PictureStore::decodeFile(const QString& path) {
    QFile file;
    if (!openPlainFile(path, file)) {
        throw toolkit::PictureError("\"" + path.toStdString() + "\" is no plain file to read.");
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) {
        throw toolkit::PictureError("\"" + path.toStdString() + "\" is no readable picture.");
    }
    if (static_cast<qint64>(size.width()) * size.height() > kMaxFilePixels) {
        throw toolkit::PictureError("\"" + path.toStdString() + "\" is too large a picture.");
    }
    if (reader.format() == "jpeg" && !jpegIsComplete(file)) {
        throw toolkit::PictureError("\"" + path.toStdString() + "\" is cut off.");
    }
    if (size.width() > kMaxDecodedWidth || size.height() > kMaxDecodedHeight) {
        // The JPEG decoder shrinks while decoding (by its DCT scaling), so a large
        // photo never lies in memory whole; Qt's allocation limit still bounds what
        // any decoder may take, and a picture beyond it is refused.
        reader.setScaledSize(size.scaled(kMaxDecodedWidth, kMaxDecodedHeight, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        throw toolkit::PictureError("\"" + path.toStdString() +
                                    "\" could not be read: " + reader.errorString().toStdString());
    }
    return image;
}

QImage PictureStore::image(const toolkit::PictureRef& picture, double density) {
    switch (picture.source) {
        case toolkit::PictureRef::Source::None:
            return {};
        case toolkit::PictureRef::Source::Resource: {
            // The smallest drawing at least as fine as the screen; smoothing does the rest.
            const int scale = std::clamp(static_cast<int>(std::ceil(density - 0.01)), 1, 3);
            QImage drawing = resources::pictureImage(qtString(picture.name), scale);
            return drawing.isNull() ? resources::pictureImage(qtString(picture.name), 1) : drawing;
        }
        case toolkit::PictureRef::Source::File: {
            const QString path = QString::fromStdString(picture.name);
            auto found = files_.constFind(path);
            if (found != files_.constEnd()) {
                return *found;
            }
            try {
                return decodeFile(path);
            } catch (const toolkit::PictureError&) {
                return {};
            }
        }
    }
    return {};
}

QSize PictureStore::designSize(const toolkit::PictureRef& picture) {
    if (picture.source == toolkit::PictureRef::Source::Resource) {
        return resources::pictureSize(qtString(picture.name));
    }
    return image(picture, 1.0).size();
}

}  // namespace quorvel::table
