// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <future>
#include <memory>
#include <utility>

#include "strategyanalyzer.h"

namespace quorvel::engine {

// The strategy analyser's tables and the return of perfect play at one coin and at
// five, made when first wanted and then kept. prepare() starts the tables on a thread
// of their own, so that a later use rarely waits; nothing is built before that, so a
// table that is never played costs nothing.
//
// The analysis serves the meters and the advice before the draw. Should it fail (no
// thread to be had, or the tables cannot be built), the failure is kept like a result:
// it is never tried again, and every later use rethrows it at once.
class AnalyzerCache {
public:
    using Tables = std::shared_ptr<const StrategyAnalyzer>;
    using Builder = std::function<Tables()>;

    enum class Status { Computing, Ready, Failed };

    // The analyser's own tables, as the program builds them.
    static Tables analyzerTables();

    // build makes the tables on the cache's thread; tests hand in one of their own.
    explicit AnalyzerCache(Builder build = analyzerTables);

    void prepare() const;
    const StrategyAnalyzer& analyzer() const;
    // The analyser if its tables are built by now, without waiting: nullptr while they
    // are being built (or were never asked for), and when they could not be built.
    const StrategyAnalyzer* readyAnalyzer() const;

    // Starts the perfect-play figures if they are not under way, and says how far
    // they are.
    Status perfectPlayStatus() const;
    // Perfect play at this bet (1 to 4 share one paytable per coin; 5 has its own).
    // Waits for the figures; rethrows the failure that kept them from being made.
    const GameReturn& perfectPlay(int bet) const;

private:
    void preparePerfectPlay() const;

    Builder build_;
    // A cache: building it changes nothing anyone can see but the time it takes.
    mutable std::shared_future<Tables> analyzer_;
    mutable std::shared_future<std::pair<GameReturn, GameReturn>> perfectPlay_;
};

}  // namespace quorvel::engine
