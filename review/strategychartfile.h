// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/cardcode.h"
#include "tools/chartlines.h"

namespace quorvel::review {

// A line of the help's strategy chart with its figures at one stake: the average
// value per coin bet of its holds where it decides, and the share of all deals it
// decides.
struct ChartEntry {
    tools::LineKey key;
    double value = 0;
    double share = 0;
};

// The chart at both stakes, each in the chart's order: at five coins, where the royal
// flush pays 4000, and at one to four coins.
struct StrategyChart {
    std::vector<ChartEntry> fiveCoins;
    std::vector<ChartEntry> fewerCoins;

    const std::vector<ChartEntry>& forBet(int bet) const {
        return bet >= 5 ? fiveCoins : fewerCoins;
    }
};

// The chart the help's build wrote, or nullopt with a problem in the player's language.
std::optional<StrategyChart> readStrategyChart(const QString& path, QString* problem);

// Where the game's data folder keeps it.
QString strategyChartPath(const QString& dataFolder);

// The place (0-based) of the first line of `lines` that keeps this hold of the dealt
// hand, or nullopt when no line keeps it: a hold no chart keeps (a kicker beside a
// pair), one the chart's lines leave out at this stake, or a hand that is not five
// different cards.
std::optional<std::size_t> lineKeeping(const std::vector<ChartEntry>& lines,
                                       const std::array<engine::CardCode, 5>& dealt, unsigned mask);

}  // namespace quorvel::review
