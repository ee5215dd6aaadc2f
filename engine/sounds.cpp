// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <string>

#include "toolkit/soundnames.h"

#include "machine.h"

namespace quorvel::engine {
namespace {

// Each pick draws from a list whose entries are all alike; the draw and its reseed are
// kept so that the generator's stream is the same as the machine always had.
template <std::size_t N>
std::string pick(Random& random, const std::array<std::string_view, N>& entries) {
    random.reseed();
    const int k = random.nextInt(static_cast<int>(N));
    return std::string(entries[static_cast<std::size_t>(k - 1)]);
}

}  // namespace

void Machine::playSound(toolkit::MediaPlayer& player, std::string_view name) {
    // Read at every play, so a switch made mid-game is heard at once (SoundCO shows it).
    if (!settings_.soundOn) {
        return;
    }
    player.setFileName(name);
    // A sound that cannot be played is no reason to stop the game.
    (void)player.play();
}

void Machine::pickTakeSound() {
    state_.takeSound = pick(random_, std::array{toolkit::sounds::kTake, toolkit::sounds::kTake});
}

void Machine::pickLoseSound() {
    // Losing is silent, though a name is still drawn for it.
    state_.loseSound = pick(random_, std::array<std::string_view, 2>{"", ""});
}

void Machine::pickGambleWinSound() {
    using toolkit::sounds::kGambleCollected;
    state_.gambleWinSound =
        pick(random_, std::array{kGambleCollected, kGambleCollected, kGambleCollected});
}

}  // namespace quorvel::engine
