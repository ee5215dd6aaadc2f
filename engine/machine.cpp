// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine.h"

#include <string>
#include <utility>

namespace quorvel::engine {

Machine::Machine(toolkit::Form1Model& form, toolkit::MediaPlayer& player,
                 toolkit::PictureLoader& pictures, Random& random)
    : form_(form), player_(player), pictures_(pictures), random_(random) {
    showSettings(nullptr);
}

void Machine::start(GameStep step) {
    if (step.done()) {
        if (std::exception_ptr failure = step.failure()) {
            std::rethrow_exception(failure);
        }
        return;
    }
    step.whenFinished([this](std::exception_ptr failure) {
        // The step's frame goes before anyone hears of its end, so that the listener
        // may start the next action.
        running_ = GameStep();
        if (stepEnded_) {
            stepEnded_(std::move(failure));
        }
    });
    running_ = std::move(step);
}

void Machine::placeBet(int bet) {
    if (!inMotion()) {
        start(placeBetStep(bet));
    }
}

void Machine::draw() {
    if (!inMotion()) {
        start(drawStep());
    }
}

void Machine::takeWin() {
    if (!inMotion()) {
        start(takeWinStep());
    }
}

void Machine::startGamble() {
    if (!inMotion()) {
        start(startGambleStep());
    }
}

void Machine::gambleTurn(GambleChoice choice) {
    if (!inMotion()) {
        start(gambleTurnStep(choice));
    }
}

void Machine::setSettings(const Settings& settings, PictureLoad load) {
    const bool newPicture =
        load == PictureLoad::Always || settings.backgroundPicture != settings_.backgroundPicture;
    // Loaded before anything changes, so that a picture that fails changes nothing.
    const toolkit::PictureRef picture =
        newPicture ? pictures_.file(settings.backgroundPicture) : toolkit::PictureRef{};
    const Settings previous = std::exchange(settings_, settings);
    showSettings(&previous);
    if (newPicture) {
        form_.Image2.setPicture(picture);
    }
}

void Machine::showSettings(const Settings* previous) {
    // The hidden holders are read by nobody in the game; the windows that show a
    // setting, and those that find controls by name, see it there.
    if (previous == nullptr || previous->soundOn != settings_.soundOn) {
        form_.SoundCO.setEnabled(settings_.soundOn);
    }
    if (previous == nullptr || previous->speed != settings_.speed) {
        form_.gamespeed.setCaption(std::to_string(settings_.speed));
    }
    if (previous == nullptr || previous->cover != settings_.cover) {
        form_.Label1.setCaption(settings_.cover);
    }
}

}  // namespace quorvel::engine
