// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine.h"

#include <algorithm>
#include <string>
#include <utility>

namespace quorvel::engine {

Machine::Machine(toolkit::Form1Model& form, toolkit::MediaPlayer& player,
                 toolkit::PictureLoader& pictures, Random& random)
    : form_(form),
      player_(player),
      pictures_(pictures),
      random_(random),
      signature_(form.Signatur.Caption()) {
    showSettings(nullptr);
}

void Machine::addObserver(GameObserver* observer) {
    if (observer != nullptr &&
        std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
        observers_.push_back(observer);
    }
}

void Machine::removeObserver(GameObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Machine::start(GameStep step) {
    if (step.done()) {
        state_.inMotion = false;
        if (std::exception_ptr failure = step.failure()) {
            std::rethrow_exception(failure);
        }
        return;
    }
    state_.inMotion = true;
    step.whenFinished([this](std::exception_ptr failure) {
        // The step's frame goes before anyone hears of its end, so that the listener
        // may start the next action.
        running_ = GameStep();
        state_.inMotion = false;
        if (stepEnded_) {
            stepEnded_(std::move(failure));
        }
    });
    running_ = std::move(step);
}

void Machine::placeBet(int bet) {
    act(allowed(state_).bet(bet), [this, bet] { return placeBetStep(bet); });
}

void Machine::draw() {
    if (!allowed(state_).draw) {
        return;
    }
    const unsigned held = static_cast<unsigned>(state_.held.to_ulong());
    if (dealAdvice_ && !dealAdvice_->drawsWith(held)) {
        form_.Signatur.setCaption(costLine(held));
        tellObserver(
            [this, held](GameObserver& observer) { observer.drawHeldBack(*dealAdvice_, held); });
        return;
    }
    act(true, [this] { return drawStep(); });
}

void Machine::takeWin() {
    act(allowed(state_).takeWin, [this] { return takeWinStep(); });
}

void Machine::startGamble() {
    act(allowed(state_).gamble, [this] { return startGambleStep(); });
}

void Machine::gambleTurn(GambleChoice choice) {
    act(allowed(state_).gambleTurn, [this, choice] { return gambleTurnStep(choice); });
}

void Machine::adviseDeal() {
    dealAdvice_.reset();
    if (!advice_) {
        return;
    }
    // The advice is a help, never part of the game: without an answer at once the
    // deal goes on as if it were off.
    try {
        if (const std::optional<HoldValues> values = advice_->holdValues(state_.hand, state_.bet)) {
            dealAdvice_.emplace(state_.hand, state_.bet, *values);
            // Shown before it changes, so that a screen reader hears the change.
            form_.Signatur.setVisible(true);
            form_.Signatur.setCaption(bestLine());
        }
    } catch (...) {
        dealAdvice_.reset();
    }
    if (dealAdvice_) {
        tellObserver([this](GameObserver& observer) { observer.adviceGiven(*dealAdvice_); });
    }
}

std::string Machine::bestLine() const {
    return advice_ ? advice_->bestLine(*dealAdvice_) : dealAdvice_->bestLine();
}

std::string Machine::costLine(unsigned held) const {
    return advice_ ? advice_->costLine(*dealAdvice_, held) : dealAdvice_->costLine(held);
}

void Machine::endAdvice() {
    if (!dealAdvice_) {
        return;
    }
    dealAdvice_.reset();
    // Hidden again, as the deal left it; the game's ending shows it.
    form_.Signatur.setVisible(false);
    form_.Signatur.setCaption(signature_);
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
