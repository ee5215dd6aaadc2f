// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A few lines of additive and plucked-string synthesis, enough for the
// machine's short effects. Tracks are mono, at sampleRate, nominally -1..1;
// a track's length is fixed when it is made and voices stop at its end.

#include <cstdint>
#include <vector>

namespace quorvel::sound {

inline constexpr int sampleRate = 44100;

using Track = std::vector<double>;

Track silence(double seconds);

// A struck bell or bar: partials at the given frequency ratios, each decaying
// exponentially; higher partials die faster.
struct Strike {
    double start = 0;      // seconds
    double frequency = 0;  // Hz of the first partial
    double amplitude = 1;
    double decay = 0.4;  // seconds to fall by 1/e
    std::vector<double> ratios{1.0};
};
void addStrike(Track& track, const Strike& strike);

// A plucked string (Karplus-Strong).
void addPluck(Track& track, double start, double frequency, double amplitude, double seconds);

// A short burst of filtered noise: the snap of a card.
void addSnap(Track& track, double start, double seconds, double amplitude, double brightness,
             std::uint32_t seed);

// A tone sweeping linearly in frequency, with a few odd harmonics: a siren.
void addSweep(Track& track, double start, double seconds, double fromHz, double toHz,
              double amplitude);

// Fades the ends so that playback starts and stops at zero without a click,
// then scales the loudest sample to peak.
void finish(Track& track, double peak, double fadeIn, double fadeOut);

}  // namespace quorvel::sound
