// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/picturenames.h"

#include "machine.h"

namespace quorvel::engine {

void Machine::showCardFace(int position, int code) {
    if (position < 0 || position > 4 || !isCard(code)) {
        return;
    }
    form_.card(position).setPicture(pictures_.resource(toolkit::pictures::faceName(code)));
}

void Machine::showGambleFace(int code) {
    if (!isCard(code)) {
        return;
    }
    form_.gamble.setPicture(pictures_.resource(toolkit::pictures::faceName(code)));
}

void Machine::showCardBack(toolkit::Image& image) {
    // Read at every call, so a cover chosen mid-game shows at the next back (Label1
    // shows it).
    image.setPicture(pictures_.resource(settings_.cover));
}

}  // namespace quorvel::engine
