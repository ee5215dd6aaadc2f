// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

// The names of every picture the program carries: the game asks for them by these
// names, and the picture generator draws one picture under each. A typo then fails
// to compile instead of showing nothing. Lookup ignores letter case.
namespace quorvel::toolkit::pictures {

// Card codes 1..52 run hearts, diamonds, spades, clubs; within a suit ace, king,
// queen, jack, 10 down to 2. A face is named by its suit word and rank word.
inline constexpr std::array<std::string_view, 4> kSuitWords = {"HERZ", "KARO", "PIK", "KREUZ"};
inline constexpr std::array<std::string_view, 13> kRankWords = {
    "ACE", "KING", "QUEEN", "JACK", "10", "9", "8", "7", "6", "5", "4", "3", "2"};

// "HERZACE" for 1 .. "KREUZ2" for 52; empty outside 1..52.
inline std::string faceName(int code) {
    if (code < 1 || code > 52) {
        return {};
    }
    std::string name(kSuitWords[static_cast<std::size_t>((code - 1) / 13)]);
    name += kRankWords[static_cast<std::size_t>((code - 1) % 13)];
    return name;
}

// Card backs, named by their cover id; each has a pressed look for the cover dialog,
// and 101 a grey one for a disabled button.
inline constexpr std::array<std::string_view, 4> kBacks = {"101", "103", "104", "105"};
inline constexpr std::array<std::string_view, 4> kPressedBacks = {"101_PRESSED", "103_PRESSED",
                                                                  "104_PRESSED", "105_PRESSED"};
inline constexpr std::string_view kDisabledBack101 = "101_DISABLED";

// Coin tiles, 80 x 60. Coins 1 to 3 keep the names the table loads them by.
enum class TileLook { Normal, Pressed, Disabled };
inline constexpr std::array<std::string_view, 5> kCoinNormal = {"BUTTON1", "BUTTON2", "102",
                                                                "COIN4", "COIN5"};
inline constexpr std::array<std::string_view, 5> kCoinDown = {
    "COIN1_PRESSED", "COIN2_PRESSED", "COIN3_PRESSED", "COIN4_PRESSED", "COIN5_PRESSED"};
inline constexpr std::array<std::string_view, 5> kCoinDisabled = {
    "COIN1_DISABLED", "COIN2_DISABLED", "COIN3_DISABLED", "COIN4_DISABLED", "COIN5_DISABLED"};

// The tile of coin button 1..5 in the given look; empty for another coin.
constexpr std::string_view coinTile(int coin, TileLook look = TileLook::Normal) {
    if (coin < 1 || coin > 5) {
        return {};
    }
    const auto index = static_cast<std::size_t>(coin - 1);
    switch (look) {
        case TileLook::Pressed:
            return kCoinDown[index];
        case TileLook::Disabled:
            return kCoinDisabled[index];
        case TileLook::Normal:
            break;
    }
    return kCoinNormal[index];
}

// Action tiles, 80 x 60, normal and disabled.
inline constexpr std::string_view kDraw = "DRAW";
inline constexpr std::string_view kDrawDisabled = "DRAW_DISABLED";
inline constexpr std::string_view kChance = "CHANCE";
inline constexpr std::string_view kChanceDisabled = "CHANCE_DISABLED";
inline constexpr std::string_view kTakeWin = "TAKEWIN";
inline constexpr std::string_view kTakeWinDisabled = "TAKEWIN_DISABLED";

// The pale yellow bar over a held card, 71 x 15.
inline constexpr std::string_view kHeld = "HELD";

// Logos: the start screen's (388 x 64) and the info box's (218 x 35).
inline constexpr std::string_view kStartLogo = "BLACKQV";
inline constexpr std::string_view kInfoLogo = "INFOLOGO";

// The table's fanned-deck icon and the info box's icon, square, one picture per
// edge length in pixels. The deck's edges are those of the desktop's icon theme
// (hicolor), each drawn for its size: a panel asks for 22 or 24, a launcher grid
// for 128, and a scaled picture would blur there.
inline constexpr std::array<std::string_view, 8> kDeckIcons = {
    "DECKICON16", "DECKICON22", "DECKICON24",  "DECKICON32",
    "DECKICON48", "DECKICON64", "DECKICON128", "DECKICON256"};
inline constexpr std::array<int, 8> kDeckIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};
inline constexpr std::array<std::string_view, 3> kInfoIcons = {"INFOICON16", "INFOICON32",
                                                               "INFOICON48"};
inline constexpr std::array<int, 3> kInfoIconSizes = {16, 32, 48};

// The pointing hand over the table and the start screen, 32 x 32.
inline constexpr std::string_view kHandCursor = "HANDCURSOR";

// The help browser's toolbar pictures, 24 x 24, in toolbar order: back, forward,
// stop, refresh, home, search.
inline constexpr std::array<std::string_view, 6> kToolbar = {
    "TB_BACK", "TB_FORWARD", "TB_STOP", "TB_REFRESH", "TB_HOME", "TB_SEARCH"};

}  // namespace quorvel::toolkit::pictures
