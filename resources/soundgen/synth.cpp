// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel::sound {

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

// A small fixed generator of ours: its output is the same everywhere.
struct Noise {
    std::uint32_t state;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state / 2147483648.0) - 1.0;
    }
};

// Every voice starts with a 2 ms rise so that it never clicks in.
double attack(std::size_t n) {
    const double rise = 0.002 * sampleRate;
    return n < rise ? 0.5 - (0.5 * std::cos(std::numbers::pi * n / rise)) : 1.0;
}

// Voices are cut at the end of the track: its length is the effect's length.
std::size_t available(const Track& track, std::size_t begin, std::size_t wanted) {
    return begin >= track.size() ? 0 : std::min(wanted, track.size() - begin);
}

}  // namespace

Track silence(double seconds) {
    return Track(sampleAt(seconds), 0.0);
}

void addStrike(Track& track, const Strike& strike) {
    const std::size_t begin = sampleAt(strike.start);
    const std::size_t length = available(track, begin, sampleAt(strike.decay * 7.0));
    for (std::size_t k = 0; k < strike.ratios.size(); ++k) {
        const double f = strike.frequency * strike.ratios[k];
        if (f >= sampleRate / 2.0) {
            continue;
        }
        const double weight = strike.amplitude / (1.0 + (1.5 * k));
        const double decay = strike.decay / (1.0 + (0.8 * k));
        for (std::size_t n = 0; n < length; ++n) {
            const double t = static_cast<double>(n) / sampleRate;
            track[begin + n] += weight * attack(n) * std::exp(-t / decay) * std::sin(twoPi * f * t);
        }
    }
}

void addPluck(Track& track, double start, double frequency, double amplitude, double seconds) {
    const std::size_t begin = sampleAt(start);
    const std::size_t length = available(track, begin, sampleAt(seconds));
    const std::size_t period = std::max<std::size_t>(2, sampleAt(1.0 / frequency));
    // The string starts bent into a triangle, plucked near one end: a clean,
    // round tone like a harp's, where a noise burst would sound like a guitar.
    std::vector<double> line(period);
    const double pluckAt = 0.3 * period;
    double mean = 0;
    for (std::size_t i = 0; i < period; ++i) {
        line[i] = i < pluckAt ? i / pluckAt : (period - i) / (period - pluckAt);
        mean += line[i] / period;
    }
    for (double& v : line) {
        v -= mean;
    }
    for (std::size_t n = 0; n < length; ++n) {
        const std::size_t i = n % period;
        const double out = line[i];
        line[i] = 0.4985 * (line[i] + line[(i + 1) % period]);
        track[begin + n] += amplitude * attack(n) * out;
    }
}

void addSnap(Track& track, double start, double seconds, double amplitude, double brightness,
             std::uint32_t seed) {
    const std::size_t begin = sampleAt(start);
    const std::size_t length = available(track, begin, sampleAt(seconds));
    Noise noise{seed | 1u};
    double low = 0;
    double lower = 0;
    for (std::size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        const double x = noise.next();
        low += brightness * (x - low);
        lower += 0.02 * (low - lower);
        // Band-pass: the bright part of the noise without its rumble.
        const double band = low - lower;
        track[begin + n] += amplitude * attack(n) * std::exp(-t / (seconds * 0.25)) * band;
    }
}

void addSweep(Track& track, double start, double seconds, double fromHz, double toHz,
              double amplitude) {
    const std::size_t begin = sampleAt(start);
    const std::size_t length = available(track, begin, sampleAt(seconds));
    double phase = 0;
    for (std::size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        const double f = fromHz + ((toHz - fromHz) * t / seconds);
        phase += twoPi * f / sampleRate;
        const double wave = std::sin(phase) + (std::sin(3 * phase) / 3) + (std::sin(5 * phase) / 6);
        const double fall = std::min(1.0, (seconds - t) / 0.01);
        track[begin + n] += amplitude * attack(n) * fall * wave;
    }
}

void finish(Track& track, double peak, double fadeIn, double fadeOut) {
    const std::size_t in = std::min(track.size(), sampleAt(fadeIn));
    const std::size_t out = std::min(track.size(), sampleAt(fadeOut));
    for (std::size_t n = 0; n < in; ++n) {
        track[n] *= 0.5 - (0.5 * std::cos(std::numbers::pi * n / in));
    }
    for (std::size_t n = 0; n < out; ++n) {
        track[track.size() - 1 - n] *= 0.5 - (0.5 * std::cos(std::numbers::pi * n / out));
    }
    // Scaled after fading, so that the loudest sample that remains is the peak.
    double loudest = 0;
    for (double v : track) {
        loudest = std::max(loudest, std::abs(v));
    }
    if (loudest > 0) {
        for (double& v : track) {
            v *= peak / loudest;
        }
    }
}

}  // namespace quorvel::sound
