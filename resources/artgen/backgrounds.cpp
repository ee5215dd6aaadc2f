// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backgrounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quorvel::art {

namespace {

// Every texture is painted at this size, and vignette measures distance from the picture's centre
// in halves of it, so changing it rescales the darkening as well.
constexpr int pictureWidth = 1280;
constexpr int pictureHeight = 900;

// Our own integer hash, so the textures come out the same on every machine
// (the standard library's distributions are not specified bit for bit).
double hash01(int x, int y, std::uint32_t seed) {
    // Mixes the coordinates and seed with multiplies and xor-shifts, then keeps the low 24 bits
    // and divides by 2^24, giving a value in [0, 1) that depends only on (x, y, seed).
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 0x8da6b343u) ^
                      (static_cast<std::uint32_t>(y) * 0xd8163841u);
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return (h & 0xffffffu) / double(0x1000000);
}

// Smoothstep, 3t² - 2t³: it gives 0 at 0 and 1 at 1 with zero slope at both ends, so neighbouring
// noise cells join without creases; smooth(0.5) = 0.25 * 2 = 0.5.
double smooth(double t) {
    return t * t * (3.0 - (2.0 * t));
}

// Value noise hashes the four lattice corners around (x, y) and blends them bilinearly with
// smoothed weights, so the result stays within 0..1 and equals the corner hash at integer points.
double valueNoise(double x, double y, std::uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = smooth(x - ix);
    const double fy = smooth(y - iy);
    const double a = hash01(ix, iy, seed);
    const double b = hash01(ix + 1, iy, seed);
    const double c = hash01(ix, iy + 1, seed);
    const double d = hash01(ix + 1, iy + 1, seed);
    return a + ((b - a) * fx) + ((c - a) * fy) + ((a - b - c + d) * fx * fy);
}

// Several octaves of noise, 0..1, with the coarsest features about `cell` pixels wide.
double fractal(double x, double y, double cell, int octaves, std::uint32_t seed) {
    // Weights halve each octave (0.5, 0.25, ...) while the cell halves (180, 90, 45, 22.5 for
    // felt), and the sum is divided by the total weight, so four octaves (total 0.9375) still give
    // 0..1; seed + i keeps the layers from repeating each other.
    double sum = 0;
    double weight = 0.5;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * valueNoise(x / cell, y / cell, seed + static_cast<std::uint32_t>(i));
        total += weight;
        weight *= 0.5;
        cell *= 0.5;
    }
    return sum / total;
}

QRgb shade(double r, double g, double b) {
    // Rounds and clamps each channel, so a light factor above 1 saturates at 255 and cannot wrap.
    const auto c = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    return qRgb(c(r), c(g), c(b));
}

double vignette(int x, int y) {
    // dx and dy run from -1 to 1 between the edges; at an edge midpoint the light is 1 - 0.35 *
    // 0.6 = 0.79, and the min caps the darkening at 0.65 once dx² + dy² reaches 1/0.6, as in the
    // corners.
    const double dx = (x - (pictureWidth / 2.0)) / (pictureWidth / 2.0);
    const double dy = (y - (pictureHeight / 2.0)) / (pictureHeight / 2.0);
    return 1.0 - (0.35 * std::min(1.0, ((dx * dx) + (dy * dy)) * 0.6));
}

QImage felt() {
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < pictureHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pictureWidth; ++x) {
            // mottle (±0.5, coarse features about 180 pixels wide) moves the brightness by up to
            // ±9%, and the per-pixel fibre by up to ±5%.
            const double mottle = fractal(x, y, 180.0, 4, 11) - 0.5;
            const double fibre = hash01(x, y, 12) - 0.5;
            const double light = vignette(x, y) * (1.0 + (0.18 * mottle) + (0.10 * fibre));
            line[x] = shade(22 * light, 112 * light, 52 * light);
        }
    }
    return image;
}

QImage wood() {
    constexpr int plank = 128;
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < pictureHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // With 128-pixel planks the last row of planks, y 896 to 899, is only four pixels high.
        const int row = y / plank;
        const int inPlank = y % plank;
        for (int x = 0; x < pictureWidth; ++x) {
            // Planks of staggered lengths, each with its own tone and grain.
            const int shift = (row * 389) % 700;
            // Each row of planks is shifted by (row * 389) % 700, e.g. 0, 389 and 78 for rows 0 to
            // 2, so the joints between 700-pixel boards are staggered; piece then numbers the
            // board within its row.
            const int piece = (x + shift) / 700;
            const std::uint32_t seed = static_cast<std::uint32_t>(row * 31 + piece * 7 + 100);
            // Each board gets its own seed and a tone between 0.85 and 1.15 from its row and
            // piece.
            const double tone = 0.85 + (0.3 * hash01(row, piece, 5));
            const double warp = fractal(x, y, 220.0, 3, seed) * 26.0;
            // A sine across the plank's height forms the grain lines; the noise bends them by up
            // to 26 pixels and a per-board hash shifts their phase.
            const double grain = std::sin(((inPlank + warp) * 0.55) + (hash01(piece, row, 6) * 6));
            // Scaling x by 0.08 and y by 2 stretches the noise: a 14-unit cell spans about 175
            // pixels across and 7 down, giving long horizontal streaks.
            const double streak = fractal(x * 0.08, y * 2.0, 14.0, 3, seed + 50) - 0.5;
            double light = tone * (1.0 + (0.12 * grain) + (0.25 * streak));
            // The first two pixel rows of each plank and the first two columns of each board are
            // darkened to 35% to draw the seams.
            const bool seam = inPlank < 2 || ((x + shift) % 700) < 2;
            if (seam) {
                light *= 0.35;
            }
            light *= vignette(x, y);
            line[x] = shade(92 * light, 52 * light, 28 * light);
        }
    }
    return image;
}

QImage velvet() {
    constexpr double cell = 64.0;
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < pictureHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pictureWidth; ++x) {
            // A quilted diamond lattice pressed into dark red velvet.
            const double u = std::fmod(x + y, cell) / cell;
            // Adding pictureHeight * cell (57600) keeps the argument positive, since x - y is
            // never below -899, so fmod returns no negative values.
            const double v = std::fmod(x - y + (pictureHeight * cell), cell) / cell;
            // ridge is the distance to the nearest lattice line in cell fractions, from 0 on a
            // line to 0.5 at a diamond's centre.
            const double ridge = std::min({u, 1.0 - u, v, 1.0 - v});
            // quilt saturates at ridge 1/6, so only a band beside each line is pressed in: ridge
            // 0.05 gives quilt 0.3 and a base light of 0.55 + 0.135 = 0.685, against 1.0 inside
            // the diamond.
            const double quilt = std::min(1.0, ridge * 6.0);
            const double nap = fractal(x, y, 90.0, 4, 21) - 0.5;
            const double light = vignette(x, y) * (0.55 + (0.45 * quilt) + (0.2 * nap) +
                                                   (0.06 * (hash01(x, y, 22) - 0.5)));
            line[x] = shade(118 * light, 16 * light, 30 * light);
        }
    }
    return image;
}

}  // namespace

std::vector<Background> sampleBackgrounds() {
    // All three images are painted on every call, each evaluating noise for every one of its 1280
    // x 900 pixels.
    return {{QStringLiteral("felt.jpg"), felt()},
            {QStringLiteral("wood.jpg"), wood()},
            {QStringLiteral("velvet.jpg"), velvet()}};
}

}  // namespace quorvel::art
