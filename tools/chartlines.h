// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cardcode.h"
#include "engine/holdpattern.h"

// The lines of the strategy chart and how a hand is read by them: quick enough for the
// game to place a hold in the chart the help's build worked out.
namespace quorvel::tools {

// The file the help's build writes the chart to, beside its page, for the game to read:
// {"format": kChartFormat, "version": kChartVersion, "fiveCoins": [...], "fewerCoins":
// [...]}, each line an object of the fields of its LineKey (the shape by its number)
// with its "value" and "share" at that stake.
inline constexpr std::string_view kChartFile = "strategychart.json";
inline constexpr std::string_view kChartFormat = "quorvel-strategy-chart";
inline constexpr int kChartVersion = 1;

// One line of a chart: a class of holds, by the fields of their pattern that the line
// tells apart. A field of -1 takes any value; ranks are ranks the hold must keep.
struct LineKey {
    engine::HoldShape shape = engine::HoldShape::Other;
    int cards = -1;
    int highCards = -1;
    int straights = -1;  // 4 to a straight (flush): 2 outside, 1 inside
    int points = -1;     // 3 to a straight flush: straights it fits plus high cards
    int ace = -1;        // 1 with an ace, 0 without
    std::uint16_t ranks = 0;
    auto operator<=>(const LineKey&) const = default;
};

// The line a hold belongs to, with every distinction below drawn; shape Other for a
// hold no chart keeps. The chart leaves out those its figures show it does not need.
LineKey lineOf(const engine::HoldPattern& pattern);
// The line as the chart writes it, e.g. "4 to an outside straight", in the language
// the tools speak.
std::string lineName(const LineKey& line);
// Whether every hold of `narrow` is one of `wide`.
bool covers(const LineKey& wide, const LineKey& narrow);

// The hold a chart, as a list of lines, keeps from a dealt hand: the first line that
// fits, and of its holds the lowest cards (then the lowest positions). The line's
// place in the list comes with it; lines.size() if none fits.
struct ChartHold {
    std::size_t line = 0;
    unsigned mask = 0;
};
ChartHold chartHold(const std::vector<LineKey>& lines,
                    const std::array<engine::CardCode, 5>& dealt);

}  // namespace quorvel::tools
