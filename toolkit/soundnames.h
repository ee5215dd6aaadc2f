// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

// The sound files the game plays, by the plain names it asks the media player for.
// The build synthesises one file under each name; its list is read from here.
namespace quorvel::toolkit::sounds {

inline constexpr std::string_view kWinner = "WInner.wav";           // a winning hand
inline constexpr std::string_view kTake = "stest8.wav";             // a win taken
inline constexpr std::string_view kRightGuess = "Correct.wav";      // a gamble turn won
inline constexpr std::string_view kGambleCollected = "T_Harp.wav";  // five turns won
inline constexpr std::string_view kCard = "card2.wav";              // handed over by the deal
// The name the first media player holds from the window's design.
inline constexpr std::string_view kStandby = "RedAlert2.wav";

inline constexpr std::array<std::string_view, 6> kAll = {kWinner,          kTake, kRightGuess,
                                                         kGambleCollected, kCard, kStandby};

}  // namespace quorvel::toolkit::sounds
