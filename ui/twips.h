// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

namespace quorvel {

// Every window is laid out as designed, in twips at 15 twips to the pixel (96 dots
// per inch); Qt scales pixels on dense screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
    // Rounded to the nearest pixel, halves away from zero, also for negatives.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int twips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// A design place in twips as pixels.
constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

}  // namespace quorvel
