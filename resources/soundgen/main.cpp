// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Synthesises the machine's sound effects into the game folder.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "toolkit/soundnames.h"

#include "synth.h"
#include "wavwriter.h"

namespace {

using namespace quorvel::sound;

// Equal-tempered pitch, in semitones from A4.
double note(int semitones) {
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

const std::vector<double> marimba{1.0, 3.93, 9.2};
const std::vector<double> bell{1.0, 2.0, 2.76, 5.4};

// A winning hand: a rising major arpeggio that lands on a held chord.
Track winner() {
    Track t = silence(1.5);
    const int steps[] = {3, 7, 10, 15};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        addStrike(t, {0.09 * i, note(steps[i]), 0.8, 0.18, marimba});
    }
    for (int s : {3, 7, 10, 15}) {
        addStrike(t, {0.42, note(s), 0.5, 0.32, marimba});
    }
    addStrike(t, {0.42, note(27), 0.25, 0.25, bell});
    finish(t, 0.89, 0.005, 0.15);
    return t;
}

// Taking the win: coins dropping into the tray, a little quicker each time.
Track coinChime() {
    Track t = silence(0.9);
    const double at[] = {0.0, 0.11, 0.2, 0.27, 0.33};
    for (int i = 0; i < 5; ++i) {
        addStrike(t, {at[i], note(22 + (i % 2) * 3), 0.9 - (0.12 * i), 0.09, bell});
    }
    finish(t, 0.89, 0.005, 0.12);
    return t;
}

// A won gamble turn: one bright ding.
Track correct() {
    Track t = silence(1.0);
    addStrike(t, {0.0, note(19), 1.0, 0.22, bell});
    addStrike(t, {0.0, note(31), 0.35, 0.15, {1.0}});
    finish(t, 0.89, 0.005, 0.2);
    return t;
}

// The big collection: a harp sweeping up two octaves of a pentatonic scale.
Track harp() {
    Track t = silence(1.85);
    const int scale[] = {0, 2, 4, 7, 9};
    int i = 0;
    for (int octave = 0; octave < 2; ++octave) {
        for (int step : scale) {
            const int semitone = -9 + (12 * octave) + step;  // from C4
            addPluck(t, 0.06 * i, note(semitone), 0.7, 1.85 - (0.06 * i));
            ++i;
        }
    }
    addPluck(t, 0.06 * i, note(15), 0.8, 1.85 - (0.06 * i));
    finish(t, 0.89, 0.005, 0.3);
    return t;
}

// A card flicked onto the table: a sharp snap and a softer slide.
Track cardFlick() {
    Track t = silence(0.22);
    addSnap(t, 0.004, 0.05, 1.0, 0.6, 77u);
    addSnap(t, 0.03, 0.15, 0.35, 0.25, 78u);
    finish(t, 0.89, 0.005, 0.05);
    return t;
}

// An alert: three rising siren whoops.
Track alert() {
    Track t = silence(1.3);
    for (int i = 0; i < 3; ++i) {
        addSweep(t, 0.4 * i, 0.32, 520.0, 880.0, 0.6);
    }
    finish(t, 0.89, 0.005, 0.08);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvel_soundgen DATA_DIR\n");
        return 1;
    }
    const std::filesystem::path dir(argv[1]);
    std::filesystem::create_directories(dir);
    namespace names = quorvel::toolkit::sounds;
    const struct {
        std::string_view name;
        Track (*make)();
    } sounds[] = {
        {names::kWinner, winner},        {names::kTake, coinChime}, {names::kRightGuess, correct},
        {names::kGambleCollected, harp}, {names::kCard, cardFlick}, {names::kStandby, alert},
    };
    static_assert(std::size(sounds) == names::kAll.size(), "a sound without its synthesis");
    for (const auto& s : sounds) {
        if (!writeWav(dir / s.name, s.make())) {
            std::fprintf(stderr, "quorvel_soundgen: cannot write %.*s\n",
                         static_cast<int>(s.name.size()), s.name.data());
            return 1;
        }
    }
    return 0;
}
