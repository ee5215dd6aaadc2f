#include "analyzercache.h"

#include <chrono>

namespace quorvel::engine {

namespace {

std::shared_ptr<const StrategyAnalyzer> buildAnalyzer() {
    return std::make_shared<const StrategyAnalyzer>();
}

}  // namespace

AnalyzerCache::AnalyzerCache()
    : analyzer_(std::async(std::launch::async, buildAnalyzer).share()),
      perfectPlay_(std::async(std::launch::async, [tables = analyzer_] {
                       const StrategyAnalyzer& analyzer = *tables.get();
                       return std::pair{analyzer.fullGame(1, 1), analyzer.fullGame(5, 1)};
                   }).share()) {}

const StrategyAnalyzer& AnalyzerCache::analyzer() const {
    return *analyzer_.get();
}

bool AnalyzerCache::perfectPlayReady() const {
    return perfectPlay_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const GameReturn& AnalyzerCache::perfectPlay(int bet) const {
    const auto& results = perfectPlay_.get();
    return bet >= kMaxBet ? results.second : results.first;
}

}  // namespace quorvel::engine
