#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

namespace quorvel::testing {

// A real JPG of the given size and colour.
QByteArray jpegBytes(QSize size, QColor colour);
// The same JPG with the frame header claiming another size: the decoder sees that
// size before it reads any pixel.
QByteArray jpegClaiming(QSize claimed);
void writeFile(const QString& path, const QByteArray& bytes);

}  // namespace quorvel::testing
