#pragma once

#include <future>
#include <memory>

#include "strategyanalyzer.h"

namespace quorvel::engine {

// Builds the strategy analyser's tables, and then the return of perfect play at one
// coin and at five, on a thread of its own, so that nobody waits for them at start.
// Whoever needs them first waits only for what is not yet done.
class AnalyzerCache {
public:
    // Starts the work at once.
    AnalyzerCache();

    const StrategyAnalyzer& analyzer() const;
    bool perfectPlayReady() const;
    // Perfect play at this bet (1 to 4 share one paytable per coin; 5 has its own).
    const GameReturn& perfectPlay(int bet) const;

private:
    std::shared_future<std::shared_ptr<const StrategyAnalyzer>> analyzer_;
    std::shared_future<std::pair<GameReturn, GameReturn>> perfectPlay_;
};

}  // namespace quorvel::engine
