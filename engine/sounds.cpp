#include <array>
#include <string>

#include "machine.h"

namespace quorvel::engine {
namespace {

// Each pick draws from a list whose entries are all alike; the draw and its reseed are
// kept so that the generator's stream is the same as the machine always had.
template <std::size_t N>
std::string pick(Random& random, const std::array<const char*, N>& entries) {
    random.reseed();
    const int k = random.nextInt(static_cast<int>(N));
    return entries[static_cast<std::size_t>(k - 1)];
}

}  // namespace

void Machine::playSound(toolkit::MediaPlayer& player, std::string_view name) {
    if (!form_.SoundCO.Enabled()) {
        return;
    }
    player.setFileName(name);
    // A sound that cannot be played is no reason to stop the game.
    (void)player.play();
}

void Machine::pickTakeSound() {
    state_.takeSound = pick(random_, std::array{"stest8.wav", "stest8.wav"});
}

void Machine::pickLoseSound() {
    state_.loseSound = pick(random_, std::array{"", ""});
}

void Machine::pickGambleWinSound() {
    state_.gambleWinSound = pick(random_, std::array{"T_Harp.wav", "T_Harp.wav", "T_Harp.wav"});
}

}  // namespace quorvel::engine
