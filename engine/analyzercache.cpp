// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyzercache.h"

#include <chrono>
#include <exception>
#include <stdexcept>

namespace quorvel::engine {
namespace {

// std::async throws when no thread can be started; that failure is kept in the
// future like any other, so the next use does not start another thread.
template <typename Job>
auto onThreadOfItsOwn(Job job) -> std::shared_future<decltype(job())> {
    try {
        return std::async(std::launch::async, std::move(job)).share();
    } catch (...) {
        std::promise<decltype(job())> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future().share();
    }
}

}  // namespace

AnalyzerCache::Tables AnalyzerCache::analyzerTables() {
    return std::make_shared<const StrategyAnalyzer>();
}

AnalyzerCache::AnalyzerCache(Builder build) : build_(std::move(build)) {}

void AnalyzerCache::prepare() const {
    if (!analyzer_.valid()) {
        analyzer_ = onThreadOfItsOwn([build = build_] {
            Tables tables = build();
            // Every user dereferences the tables; no tables is a failure like any other.
            if (!tables) {
                throw std::runtime_error("the strategy tables were not built");
            }
            return tables;
        });
    }
}

const StrategyAnalyzer& AnalyzerCache::analyzer() const {
    prepare();
    return *analyzer_.get();
}

const StrategyAnalyzer* AnalyzerCache::readyAnalyzer() const {
    if (!analyzer_.valid() ||
        analyzer_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return nullptr;
    }
    try {
        return analyzer_.get().get();
    } catch (...) {
        return nullptr;
    }
}

void AnalyzerCache::preparePerfectPlay() const {
    prepare();
    if (!perfectPlay_.valid()) {
        perfectPlay_ = onThreadOfItsOwn([tables = analyzer_] {
            const StrategyAnalyzer& analyzer = *tables.get();
            return std::pair{analyzer.fullGame(1, 1), analyzer.fullGame(5, 1)};
        });
    }
}

AnalyzerCache::Status AnalyzerCache::perfectPlayStatus() const {
    preparePerfectPlay();
    if (perfectPlay_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return Status::Computing;
    }
    try {
        perfectPlay_.get();
        return Status::Ready;
    } catch (...) {
        return Status::Failed;
    }
}

const GameReturn& AnalyzerCache::perfectPlay(int bet) const {
    preparePerfectPlay();
    const auto& results = perfectPlay_.get();
    return bet >= kMaxBet ? results.second : results.first;
}

}  // namespace quorvel::engine
