// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "toolkit/control.h"

namespace quorvel::engine {

// The player's choices for the table, as the machine keeps them. The dialogs and the
// saved configuration change them through Machine::setSettings; the rules read them
// here, never out of the controls that show them. Each starts at the machine's
// default.
struct Settings {
    static constexpr int kSlow = 1;
    static constexpr int kNormal = 50;
    static constexpr int kFast = 100;

    // Whether the table plays its sounds.
    bool soundOn = true;
    // Twips a motion moves a control each step: kSlow, kNormal or kFast.
    int speed = kNormal;
    // The card backs' resource number: "101", "103", "104" or "105".
    std::string cover = "101";
    // The table colour, 0x00BBGGRR.
    toolkit::Colour backColour = 0x000000;
    // The background picture's file, empty for none.
    std::string backgroundPicture;
    // Whether the table advises the best hold before each draw.
    bool advice = false;

    bool operator==(const Settings&) const = default;
};

}  // namespace quorvel::engine
