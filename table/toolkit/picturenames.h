#pragma once

#include <array>
#include <string_view>

// Names of the bitmaps the program carries. The design names the faces, the backs,
// three coin tiles and the logo; the rest are ours. Lookup ignores letter case.
namespace quorvel::toolkit::pictures {

inline constexpr std::array<std::string_view, 4> kSuitWords = {"herz", "karo", "pik", "kreuz"};
inline constexpr std::array<std::string_view, 13> kRankWords = {
    "ace", "king", "queen", "jack", "10", "9", "8", "7", "6", "5", "4", "3", "2"};

// Card backs, by cover id.
inline constexpr std::array<std::string_view, 4> kBacks = {"101", "103", "104", "105"};

// Normal coin tiles: coin 1 to 3 by the design's names, 4 and 5 ours.
inline constexpr std::array<std::string_view, 5> kCoinNormal = {"BUTTON1", "BUTTON2", "102",
                                                                "COIN4", "COIN5"};
inline constexpr std::array<std::string_view, 5> kCoinDown = {
    "COIN1_PRESSED", "COIN2_PRESSED", "COIN3_PRESSED", "COIN4_PRESSED", "COIN5_PRESSED"};
inline constexpr std::array<std::string_view, 5> kCoinDisabled = {
    "COIN1_DISABLED", "COIN2_DISABLED", "COIN3_DISABLED", "COIN4_DISABLED", "COIN5_DISABLED"};

constexpr std::string_view coinNormal(int digit) {
    return kCoinNormal.at(digit - 1);
}
constexpr std::string_view coinDown(int digit) {
    return kCoinDown.at(digit - 1);
}
constexpr std::string_view coinDisabled(int digit) {
    return kCoinDisabled.at(digit - 1);
}

inline constexpr std::string_view kDraw = "DRAW";
inline constexpr std::string_view kDrawDisabled = "DRAW_DISABLED";
inline constexpr std::string_view kChance = "CHANCE";
inline constexpr std::string_view kChanceDisabled = "CHANCE_DISABLED";
inline constexpr std::string_view kTakeWin = "TAKEWIN";
inline constexpr std::string_view kTakeWinDisabled = "TAKEWIN_DISABLED";
inline constexpr std::string_view kHeld = "HELD";

}  // namespace quorvel::toolkit::pictures
