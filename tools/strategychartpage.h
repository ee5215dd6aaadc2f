// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "strategychart.h"

namespace quorvel::tools {

// The help's file name for the chart.
inline constexpr std::string_view kChartPage = "strategy.html";

// A card as the table's advice writes it: rank, then the suit's symbol ("T♠", "K♥").
std::string cardText(int card);
// A dealt hand for the chart, the kept cards first in bold: "<b>K♥ Q♥</b> 7♠ 4♦ 2♣".
std::string handText(const std::array<int, 5>& cards, std::uint8_t mask);

// The contents bar of the help's start page as the chart's page wears it: the chart's
// own link marked as the current page, added before the search if the bar lacks it.
// Empty if the start page has no bar.
std::string navigationFor(std::string_view startPage);

// The whole help page: the chart, its changes at one to four coins and how it was made.
// The footer's release is filled in.
std::string chartPage(const Derivation& chart, std::string_view navigation,
                      std::string_view release);

// The chart as the game reads it (kChartFile): every line of both stakes in order,
// with its value and share to the last bit.
std::string chartFile(const Derivation& chart);

}  // namespace quorvel::tools
