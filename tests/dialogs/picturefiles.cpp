#include "picturefiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <stdexcept>

namespace quorvel::testing {

QByteArray jpegBytes(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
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
    const auto put16 = [&bytes](qsizetype at, int value) {
        bytes[at] = static_cast<char>((value >> 8) & 0xFF);
        bytes[at + 1] = static_cast<char>(value & 0xFF);
    };
    put16(frame + 5, claimed.height());
    put16(frame + 7, claimed.width());
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace quorvel::testing
