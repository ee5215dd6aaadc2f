#pragma once

namespace quorvel::shell {

// The windows of the start-up and the help are laid out as designed, in twips at
// 15 twips to the pixel (96 dots per inch); Qt scales pixels on dense screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
    // Rounded to the nearest pixel, halves away from zero, also for negatives.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int twips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// 8.25 points at 96 dots per inch.
inline constexpr int kSmallFontPixels = 11;

}  // namespace quorvel::shell
