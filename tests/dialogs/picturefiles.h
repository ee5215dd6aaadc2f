// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
// A JPG of seeded noise, the worst case for the coder: its scans are full of
// stuffed 0xFF bytes. Progressive files carry several scans.
QByteArray noiseJpeg(QSize size, bool progressive);
// A grey JPG built byte by byte, each 8 x 8 block one flat shade: with restarts
// every restartInterval blocks (0 for none), and shades that vary from block to
// block or one flat grey. Flat, it costs three bits a block, so a photo of
// hundreds of megapixels takes a megabyte or two and is written in milliseconds.
QByteArray blockJpeg(QSize size, int restartInterval, bool varied);
// Bytes that look like what phones append after the picture, a video: seeded
// noise with end-of-image and start-of-scan pairs in it, the last one a start of
// scan. No 0xFF byte stands in it otherwise.
QByteArray videoLikeTail(int size);
void writeFile(const QString& path, const QByteArray& bytes);

}  // namespace quorvel::testing
