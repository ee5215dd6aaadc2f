// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/cardcode.h"
#include "engine/machine.h"
#include "engine/random.h"
#include "toolkit/components.h"
#include "toolkit/form1model.h"
#include "toolkit/picturenames.h"

#include "cards.h"
#include "machineprobe.h"
#include "recordingpresenter.h"

namespace quorvel::testing {

// Records what the game asks of the media player; play requests can be made to fail.
class FakePlayer : public toolkit::MediaPlayer {
public:
    struct Call {
        std::string what;  // "name" or "play"
        std::string name;
        bool operator==(const Call&) const = default;
    };

    void setFileName(std::string_view name) override {
        current_ = name;
        calls.push_back({"name", current_});
    }
    bool play() override {
        calls.push_back({"play", current_});
        return !failPlay;
    }
    // The names handed over with a play request, in order.
    std::vector<std::string> played() const {
        std::vector<std::string> names;
        for (const Call& call : calls) {
            if (call.what == "play") {
                names.push_back(call.name);
            }
        }
        return names;
    }

    std::vector<Call> calls;
    bool failPlay = false;

private:
    std::string current_ = "RedAlert2.wav";
};

// Knows the faces and backs the program carries; anything else fails as the real
// resources would. A countdown makes the n-th load fail, for the deal's guard.
class FakePictures : public toolkit::PictureLoader {
public:
    FakePictures() {
        for (int code = 1; code <= engine::kDeckSize; ++code) {
            names.insert(toolkit::pictures::faceName(code));
        }
        for (std::string_view back : toolkit::pictures::kBacks) {
            names.insert(std::string(back));
        }
    }
    toolkit::PictureRef resource(std::string_view name) override {
        std::string upper(name);
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (failAfter > 0 && --failAfter == 0) {
            throw toolkit::PictureError("injected failure loading " + upper);
        }
        if (names.count(upper) == 0) {
            throw toolkit::PictureError("no picture named " + upper);
        }
        ++loads;
        return toolkit::PictureRef::resource(upper);
    }
    toolkit::PictureRef file(const std::string& path) override {
        if (path.empty()) {
            return {};
        }
        throw toolkit::PictureError("no files here: " + path);
    }

    std::set<std::string> names;
    int failAfter = 0;
    int loads = 0;
};

// A table as the start screen leaves it: the cover id set, every write recorded.
struct Table {
    Table()
        : random(1234, [] { return std::uint64_t{1}; }),
          machine(form, player, pictures, random),
          probe(machine) {
        form.setPresenter(&recorder);
    }
    engine::TableState& state() { return probe.state(); }
    // The settings with one of them changed.
    template <typename Change>
    void changeSettings(Change change) {
        engine::Settings settings = machine.settings();
        change(settings);
        machine.setSettings(settings);
    }
    // Plays one game to the draw with the given dealt hand and holds (bit k holds
    // position k).
    void drawWith(int bet, const char* dealt, unsigned holds = 0b11111) {
        machine.placeBet(bet);
        drawWithoutBet(dealt, holds);
    }
    // The same for the game already dealt: its hand replaced, held and drawn.
    void drawWithoutBet(const char* dealt, unsigned holds = 0b11111) {
        const auto codes = hand(dealt);
        std::copy(codes.begin(), codes.end(), state().hand.begin());
        for (int k = 0; k < 5; ++k) {
            if (holds & (1u << k)) {
                machine.toggleHold(k);
            }
        }
        machine.draw();
    }

    // Ends the game on the table by the player's own actions, as a lost one: the dealt
    // hand is made a loser, all of it held and drawn. The credits keep what the bet
    // took.
    void loseGame() {
        const auto codes = hand("2H 4D 6S 8C TH");
        std::copy(codes.begin(), codes.end(), state().hand.begin());
        for (int k = 0; k < 5; ++k) {
            if (!state().held[static_cast<std::size_t>(k)]) {
                machine.toggleHold(k);
            }
        }
        machine.draw();
    }

    toolkit::Form1Model form;
    FakePlayer player;
    FakePictures pictures;
    engine::Random random;
    engine::Machine machine;
    engine::MachineProbe probe;
    RecordingPresenter recorder;
};

// The card the machine's next gamble turn will show: what a copy of its generator
// draws, retried like the turn itself past the cards of the game. Tests use it to
// guess right or wrong on purpose.
inline engine::CardCode nextGambleCard(const engine::Random& random,
                                       const engine::TableState& state) {
    auto inGame = [&state](engine::CardCode code) {
        return engine::isAmong(state.hand, 5, code) || engine::isAmong(state.previousHand, 5, code);
    };
    engine::Random copy = random;
    engine::CardCode card = 0;
    do {
        copy.reseed();
        card = copy.nextCard();
    } while (inGame(card));
    return card;
}

inline engine::CardCode nextGambleCard(const Table& table) {
    return nextGambleCard(table.random, table.machine.state());
}

// A test row's name for a game speed: the dialog's word for the three it offers.
inline std::string speedName(int speed) {
    switch (speed) {
        case 1:
            return "Slow";
        case 50:
            return "Normal";
        case 100:
            return "Fast";
        default:
            return "Speed" + std::to_string(speed);
    }
}

inline std::string caption(const toolkit::PropertyValue& value) {
    return std::get<std::string>(value);
}

}  // namespace quorvel::testing
