#include "picturestore.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cmath>

#include "resources/resourcelibrary.h"

namespace quorvel::table {
namespace {

constexpr int kCachedFiles = 4;

QString qtString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// libjpeg only warns about a file cut off inside its image data and fills the rest
// with grey, so such a file would pass as a picture. Coded image data never holds an
// 0xFF followed by a marker byte other than a restart, so walking back from the end,
// the end-of-image marker must come before the start of the last scan.
bool jpegIsComplete(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4) {
        return false;
    }
    const uchar* bytes = file.map(0, file.size());
    if (bytes == nullptr) {
        return false;
    }
    for (qint64 i = file.size() - 2; i >= 0; --i) {
        if (bytes[i] != 0xFF) {
            continue;
        }
        if (bytes[i + 1] == 0xD9) {
            return true;  // end of image
        }
        if (bytes[i + 1] == 0xDA) {
            return false;  // a scan that never ends
        }
    }
    return false;
}

}  // namespace

toolkit::PictureRef PictureStore::resource(std::string_view name) {
    if (!resources::hasPicture(qtString(name))) {
        throw toolkit::PictureError("The program carries no picture named \"" + std::string(name) +
                                    "\".");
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
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) {
        throw toolkit::PictureError("\"" + path.toStdString() + "\" is no readable picture.");
    }
    if (static_cast<qint64>(size.width()) * size.height() > kMaxFilePixels) {
        throw toolkit::PictureError("\"" + path.toStdString() + "\" is too large a picture.");
    }
    if (reader.format() == "jpeg" && !jpegIsComplete(path)) {
        throw toolkit::PictureError("\"" + path.toStdString() + "\" is cut off.");
    }
    if (size.width() > kMaxDecodedWidth || size.height() > kMaxDecodedHeight) {
        // JPEG decoders shrink while decoding, so a large photo never lies in memory whole.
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
