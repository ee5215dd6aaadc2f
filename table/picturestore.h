// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include "toolkit/components.h"

namespace quorvel::table {

// The program's picture loader and the view's source of pixels. Resources are
// found by name in the embedded pictures; files are decoded once, no larger than
// the biggest table needs, and refused when their header promises an absurd size.
// Only plain files are read; links are followed to them.
class PictureStore : public toolkit::PictureLoader {
public:
    // Files whose header claims more pixels than this are refused before decoding.
    // Photos up to it are shrunk while they are decoded.
    static constexpr qint64 kMaxFilePixels = 250'000'000;
    // Decoded files are shrunk to fit this box: three times the design's table.
    static constexpr int kMaxDecodedWidth = 3 * 1025;
    static constexpr int kMaxDecodedHeight = 3 * 721;

    toolkit::PictureRef resource(std::string_view name) override;
    toolkit::PictureRef file(const std::string& path) override;

    // The drawing of a picture at the given density (device pixels per design
    // pixel); resources come at 1x, 2x or 3x, files as decoded. Null when unknown.
    QImage image(const toolkit::PictureRef& picture, double density);
    // The picture's size in design pixels; empty when unknown.
    QSize designSize(const toolkit::PictureRef& picture);

private:
    QImage decodeFile(const QString& path);

    // Only the latest files: a background picture is changed one at a time.
    QHash<QString, QImage> files_;
};

}  // namespace quorvel::table
