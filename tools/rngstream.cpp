// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Streams the machine's generator to stdout as raw bytes, for test batteries such
// as dieharder (`quorvel-rngstream | dieharder -g 200 -a`).
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/random.h"

namespace {

// Usage goes to stderr so that stdout carries only generator bytes.
void usage() {
    std::fputs(
        "usage: quorvel-rngstream [--seed N] [--reseed-every K] [--fixed-clock] [--words N]\n"
        "  Writes 64-bit outputs of the generator, little-endian, until stdout closes.\n"
        "  --seed N         start from seed N instead of the system's entropy\n"
        "  --reseed-every K reseed from the clock before every K-th word, as the game\n"
        "                   does before each deal, replacement card and gamble card\n"
        "  --game           reseed as a game does: before the five cards of a deal, then\n"
        "                   before each of five replacement cards and one gamble card\n"
        "  --fixed-clock    every reseed reads the same clock value (worst case)\n"
        "  --words N        stop after N words\n",
        stderr);
}

// Accepts text only if strtoull consumes all of it without setting errno; e.g. "12x" and "" fail,
// "12" gives 12. errno is cleared first because strtoull sets it only on error.
bool parseNumber(const char* text, std::uint64_t& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoull(text, &end, 10);
    return errno == 0 && end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    // With SIGPIPE ignored, a reader closing the pipe makes fwrite fail with EPIPE instead of
    // ending the process, so the loop can exit with status 0.
    std::signal(SIGPIPE, SIG_IGN);
    std::uint64_t seed = 0;
    bool seeded = false;
    std::uint64_t reseedEvery = 0;
    std::uint64_t words = 0;
    bool fixedClock = false;
    bool gamePattern = false;
    // A flag whose value is missing or not a whole number falls through to usage and exit status
    // 2.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue && parseNumber(argv[i + 1], seed)) {
            seeded = true;
            ++i;
        } else if ((arg == "--reseed-every" && hasValue && parseNumber(argv[i + 1], reseedEvery)) ||
                   (arg == "--words" && hasValue && parseNumber(argv[i + 1], words))) {
            ++i;
        } else if (arg == "--game") {
            gamePattern = true;
        } else if (arg == "--fixed-clock") {
            fixedClock = true;
        } else {
            usage();
            return 2;
        }
    }

    quorvel::engine::Random random = [&] {
        // With --fixed-clock the clock always reads 42, so every reseed sees the same value; an
        // unseeded run then starts from seed 1.
        if (fixedClock) {
            return quorvel::engine::Random(seeded ? seed : 1, [] { return std::uint64_t{42}; });
        }
        return seeded ? quorvel::engine::Random(seed) : quorvel::engine::Random();
    }();

    constexpr std::size_t kChunk = 8192;
    std::vector<unsigned char> buffer(kChunk * 8);
    std::uint64_t written = 0;
    // A words count of 0 means no limit; each pass fills at most kChunk words of 8 bytes before
    // one fwrite.
    while (words == 0 || written < words) {
        std::size_t count = 0;
        for (; count < kChunk && (words == 0 || written < words); ++count, ++written) {
            // A game reads words 0..4 after one reseed, then 5..10 one reseed each.
            const std::uint64_t inGame = written % 11;
            // E.g. word 11 starts the second game and reseeds, words 12 to 15 do not, and 16 to 21
            // each do; --game and --reseed-every can be combined, and a word still reseeds at most
            // once.
            if ((gamePattern && (inGame == 0 || inGame >= 5)) ||
                (reseedEvery != 0 && written % reseedEvery == 0)) {
                random.reseed();
            }
            const std::uint64_t value = random.nextRaw();
            // Bytes are taken lowest first by shifts, so the stream is little-endian on any host.
            for (int b = 0; b < 8; ++b) {
                buffer[count * 8 + static_cast<std::size_t>(b)] =
                    static_cast<unsigned char>(value >> (8 * b));
            }
        }
        if (std::fwrite(buffer.data(), 8, count, stdout) != count) {
            return errno == EPIPE ? 0 : 1;  // the reader has had enough
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
