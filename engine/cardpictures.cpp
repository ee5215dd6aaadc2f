// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/picturenames.h"

#include "machine.h"

namespace quorvel::engine {

// Each picture is loaded before the state changes, so that one the resources lack
// changes nothing; the state changes before the picture shows, so that whoever hears
// of the new picture reads the state that goes with it.
void Machine::showCardFace(int position, int code) {
    if (position < 0 || position > 4 || !isCard(code)) {
        return;
    }
    const toolkit::PictureRef face = pictures_.resource(toolkit::pictures::faceName(code));
    state_.showing[static_cast<std::size_t>(position)] = Showing::Face;
    form_.card(position).setPicture(face);
}

void Machine::showGambleFace(int code) {
    if (!isCard(code)) {
        return;
    }
    const toolkit::PictureRef face = pictures_.resource(toolkit::pictures::faceName(code));
    state_.gambleShowing = Showing::Face;
    form_.gamble.setPicture(face);
}

void Machine::showCardBack(toolkit::Image& image) {
    // Read at every call, so a cover chosen mid-game shows at the next back (Label1
    // shows it).
    const toolkit::PictureRef back = pictures_.resource(settings_.cover);
    if (Showing* showing = showingOf(image)) {
        *showing = Showing::Back;
    }
    image.setPicture(back);
}

Showing* Machine::showingOf(const toolkit::Image& image) {
    if (&image == &form_.gamble) {
        return &state_.gambleShowing;
    }
    for (int position = 0; position < 5; ++position) {
        if (&image == &form_.card(position)) {
            return &state_.showing[static_cast<std::size_t>(position)];
        }
    }
    return nullptr;
}

}  // namespace quorvel::engine
