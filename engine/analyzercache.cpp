#include "analyzercache.h"

#include <chrono>

namespace quorvel::engine {
namespace {

std::shared_ptr<const StrategyAnalyzer> buildAnalyzer() {
    return std::make_shared<const StrategyAnalyzer>();
}

}  // namespace

void AnalyzerCache::prepare() const {
    if (!analyzer_.valid()) {
        analyzer_ = std::async(std::launch::async, buildAnalyzer).share();
    }
}

const StrategyAnalyzer& AnalyzerCache::analyzer() const {
    prepare();
    return *analyzer_.get();
}

void AnalyzerCache::preparePerfectPlay() const {
    prepare();
    if (!perfectPlay_.valid()) {
        perfectPlay_ = std::async(std::launch::async, [tables = analyzer_] {
                           const StrategyAnalyzer& analyzer = *tables.get();
                           return std::pair{analyzer.fullGame(1, 1), analyzer.fullGame(5, 1)};
                       }).share();
    }
}

bool AnalyzerCache::perfectPlayReady() const {
    preparePerfectPlay();
    return perfectPlay_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const GameReturn& AnalyzerCache::perfectPlay(int bet) const {
    preparePerfectPlay();
    const auto& results = perfectPlay_.get();
    return bet >= kMaxBet ? results.second : results.first;
}

}  // namespace quorvel::engine
