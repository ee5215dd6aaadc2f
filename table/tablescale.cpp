// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tablescale.h"

#include <algorithm>
#include <cmath>

namespace quorvel::table {
namespace {

// Below this a table would be too small to see; it keeps sizes and fonts positive.
constexpr double kSmallestFactor = 0.05;

int roundToInt(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

TableScale TableScale::fitting(QSize inner) {
    const double byWidth = static_cast<double>(inner.width()) / kDesignWidth;
    const double byHeight = static_cast<double>(inner.height()) / kDesignHeight;
    const double factor = std::max(kSmallestFactor, std::min(byWidth, byHeight));
    const int width = roundToInt(kDesignWidth * factor);
    const int height = roundToInt(kDesignHeight * factor);
    const QRect surface((inner.width() - width) / 2, (inner.height() - height) / 2, width, height);
    return TableScale(factor, surface);
}

int TableScale::toPixels(int twips) const {
    return roundToInt(twips * factor_ / kTwipsPerPixel);
}

QRect TableScale::toPixels(const toolkit::Geometry& geometry) const {
    const int left = toPixels(geometry.left);
    const int top = toPixels(geometry.top);
    const int right = toPixels(geometry.left + geometry.width);
    const int bottom = toPixels(geometry.top + geometry.height);
    return QRect(left, top, right - left, bottom - top);
}

QSize TableScale::scaled(QSize designPixels) const {
    return QSize(roundToInt(designPixels.width() * factor_),
                 roundToInt(designPixels.height() * factor_));
}

int TableScale::fontPixels(double points) const {
    // 1440 twips per inch at 15 twips per pixel is 96 pixels per inch.
    return std::max(1, roundToInt(points * 96.0 / 72.0 * factor_));
}

}  // namespace quorvel::table
