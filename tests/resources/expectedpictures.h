// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>
#include <vector>

#include "resources/resourcelibrary.h"
#include "toolkit/picturenames.h"

namespace quorvel::resources::testing {

// One entry of the list: a picture's name as the library spells it, and its size in pixels at
// scale 1, which the lookup tests multiply by each scale.
struct Expected {
    QString name;
    QSize size;
};

// Every picture the program needs, with its 1x size, written out
// independently of the generator's own list.
inline std::vector<Expected> expectedPictures() {
    std::vector<Expected> all;
    namespace pic = toolkit::pictures;
    // Each name goes through pictureName, so an entry holds the same spelling the library is asked
    // for, not the raw string written here.
    const auto add = [&all](std::string_view name, QSize size) {
        all.push_back({pictureName(name), size});
    };
    const QSize card(71, 96);
    const QSize tile(80, 60);
    // Codes 1 to 52 inclusive, one card-sized face for each.
    for (int code = 1; code <= 52; ++code) {
        add(pic::faceName(code), card);
    }
    for (std::string_view name : {"101", "103", "104", "105"}) {
        add(name, card);
    }
    for (std::string_view name : pic::kPressedBacks) {
        add(name, card);
    }
    add(pic::kDisabledBack101, card);
    for (std::string_view name : {"102", "BUTTON1", "BUTTON2"}) {
        add(name, tile);
    }
    for (int coin = 1; coin <= 5; ++coin) {
        for (pic::TileLook look :
             {pic::TileLook::Normal, pic::TileLook::Pressed, pic::TileLook::Disabled}) {
            // The Normal look is skipped for coins 1 to 3. So the 5 × 3 = 15 combinations give 3 ×
            // 2 + 2 × 3 = 12 coin tiles.
            if (look != pic::TileLook::Normal || coin > 3) {
                add(pic::coinTile(coin, look), tile);
            }
        }
    }
    for (std::string_view name : {pic::kDraw, pic::kDrawDisabled, pic::kChance,
                                  pic::kChanceDisabled, pic::kTakeWin, pic::kTakeWinDisabled}) {
        add(name, tile);
    }
    add(pic::kHeld, QSize(71, 15));
    add("BLACKQV", QSize(388, 64));
    add(pic::kInfoLogo, QSize(218, 35));
    // kDeckIcons and kDeckIconSizes are read by the same index. Each icon is square, with the edge
    // at its index, so the sizes array needs at least as many entries as the names.
    for (std::size_t i = 0; i < pic::kDeckIcons.size(); ++i) {
        add(pic::kDeckIcons[i], QSize(pic::kDeckIconSizes[i], pic::kDeckIconSizes[i]));
    }
    for (std::size_t i = 0; i < pic::kInfoIcons.size(); ++i) {
        add(pic::kInfoIcons[i], QSize(pic::kInfoIconSizes[i], pic::kInfoIconSizes[i]));
    }
    add(pic::kHandCursor, QSize(32, 32));
    for (std::string_view name : pic::kToolbar) {
        add(name, QSize(24, 24));
    }
    // The lookup tests name each parameterised row after an entry's name. Two entries whose names
    // differ only in underscores would collide there.
    return all;
}

}  // namespace quorvel::resources::testing
