#pragma once

#include <future>
#include <memory>
#include <utility>

#include "strategyanalyzer.h"

namespace quorvel::engine {

// The strategy analyser's tables and the return of perfect play at one coin and at
// five, made when first wanted and then kept. prepare() starts the tables on a thread
// of their own, so that a later use rarely waits; nothing is built before that, so a
// table that is never played costs nothing.
class AnalyzerCache {
public:
    void prepare() const;
    const StrategyAnalyzer& analyzer() const;

    // Starts the perfect-play figures if they are not under way; true once they are done.
    bool perfectPlayReady() const;
    // Perfect play at this bet (1 to 4 share one paytable per coin; 5 has its own).
    const GameReturn& perfectPlay(int bet) const;

private:
    void preparePerfectPlay() const;

    // A cache: building it changes nothing anyone can see but the time it takes.
    mutable std::shared_future<std::shared_ptr<const StrategyAnalyzer>> analyzer_;
    mutable std::shared_future<std::pair<GameReturn, GameReturn>> perfectPlay_;
};

}  // namespace quorvel::engine
