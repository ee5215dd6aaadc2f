// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "meters.h"

#include <QUuid>
#include <algorithm>
#include <vector>

#include "engine/machine.h"

namespace quorvel::meters {

Meters::Meters(QObject* parent) : Meters(engine::AnalyzerCache::analyzerTables, parent) {}

Meters::Meters(engine::AnalyzerCache::Builder buildTables, QObject* parent)
    : QObject(parent),
      analysis_(std::move(buildTables)),
      statistics_(newStatistics()),
      sessionId_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

Meters::~Meters() {
    stopWatching();
}

std::unique_ptr<engine::SessionStatistics> Meters::newStatistics() {
    return std::make_unique<engine::SessionStatistics>(
        [this]() -> const engine::StrategyAnalyzer& { return analysis_.analyzer(); },
        std::chrono::system_clock::now, [this] { analysis_.prepare(); });
}

void Meters::watch(engine::Machine& machine) {
    stopWatching();
    machine_ = &machine;
    machine_->addObserver(&observer_);
}

void Meters::stopWatching() {
    if (machine_ != nullptr) {
        machine_->removeObserver(&observer_);
        machine_ = nullptr;
    }
}

void Meters::keepRecordsIn(const QString& folder) {
    // What this session counted so far goes along into the files with its next game.
    saved::Records records(folder);
    records.load();
    records_ = std::move(records);
    recorded_ = {};
    mistakesRecorded_ = 0;
    passOnNotices();
}

void Meters::saveNow() {
    records_.save(saved::Records::kFinalWait);
    passOnNotices();
}

void Meters::Observer::betPlaced(int bet) {
    meters_.open_ = OpenGame{bet, std::nullopt, std::nullopt, 0};
    meters_.statistics_->betPlaced(bet);
}

void Meters::Observer::handDrawn(const std::array<engine::CardCode, 5>& dealt, unsigned heldMask,
                                 std::optional<engine::Category> category, std::int32_t win) {
    if (meters_.open_) {
        meters_.open_->drawn = OpenGame::Drawn{dealt, heldMask, category, win};
    }
    meters_.statistics_->handDrawn(dealt, heldMask, category, win);
}

void Meters::Observer::holdAdvised(bool corrected) {
    if (meters_.open_) {
        meters_.open_->advised = corrected;
    }
    meters_.statistics_->holdAdvised(corrected);
}

void Meters::Observer::gambleTurnPlayed(bool won, std::int32_t winAfter) {
    if (meters_.open_ && won) {
        ++meters_.open_->doublings;
    }
    meters_.statistics_->gambleTurnPlayed(won, winAfter);
}

// The game has settled and no motion plays: the save runs now, before the machine
// takes the next action.
void Meters::Observer::gameEnded(std::int32_t collected, std::int32_t credits) {
    meters_.statistics_->gameEnded(collected, credits);
    meters_.saveGame(collected, credits);
    emit meters_.gameEnded();
}

void Meters::Observer::gameAbandoned(std::int32_t refunded, std::int32_t credits) {
    meters_.statistics_->gameAbandoned(refunded, credits);
    meters_.saveGame(0, credits);
    emit meters_.gameEnded();
}

void Meters::saveGame(std::int32_t collected, std::int32_t credits) {
    const saved::LifetimeStatistics now = saved::LifetimeStatistics::fromSession(*statistics_);
    const saved::LifetimeStatistics game = saved::LifetimeStatistics::since(recorded_, now);
    recorded_ = now;
    std::vector<engine::Highscore> wins;
    if (collected > 0 && open_) {
        wins.push_back({collected, open_->drawn ? open_->drawn->category : std::nullopt, open_->bet,
                        open_->doublings, std::chrono::system_clock::now()});
    }
    open_.reset();
    // The costly holds since the last save; were there more than the statistics keep,
    // their newest.
    const std::vector<engine::Mistake>& kept = statistics_->mistakes();
    const auto fresh = static_cast<std::size_t>(std::clamp<long>(
        statistics_->mistakesRecorded() - mistakesRecorded_, 0, static_cast<long>(kept.size())));
    mistakesRecorded_ = statistics_->mistakesRecorded();
    std::vector<saved::KeptMistake> mistakes;
    for (auto mistake = kept.end() - static_cast<std::ptrdiff_t>(fresh); mistake != kept.end();
         ++mistake) {
        mistakes.push_back({*mistake, sessionId_});
    }
    records_.saveGame(game, wins, credits, mistakes);
    passOnNotices();
}

bool Meters::clearStatistics(QString* problem) {
    if (!records_.clearStatistics(problem)) {
        passOnNotices();
        return false;
    }
    // This session starts afresh as well; a game under way counts from its bet on, as
    // if it were the session's first. Its costly hold, if it has one, is not saved yet:
    // the new count holds it, once, and the game's end saves it.
    statistics_ = newStatistics();
    mistakesRecorded_ = 0;
    if (open_) {
        statistics_->betPlaced(open_->bet);
        if (open_->advised) {
            statistics_->holdAdvised(*open_->advised);
        }
        if (open_->drawn) {
            statistics_->handDrawn(open_->drawn->dealt, open_->drawn->heldMask,
                                   open_->drawn->category, open_->drawn->win);
        }
        for (int turn = 0; turn < open_->doublings; ++turn) {
            statistics_->gambleTurnPlayed(true, 0);
        }
    }
    recorded_ = {};
    passOnNotices();
    emit cleared();
    return true;
}

bool Meters::clearHighscores(QString* problem) {
    const bool done = records_.clearHighscores(problem);
    passOnNotices();
    if (done) {
        emit cleared();
    }
    return done;
}

bool Meters::clearMistakes(QString* problem) {
    const bool done = records_.clearMistakes(problem);
    passOnNotices();
    if (done) {
        emit cleared();
    }
    return done;
}

void Meters::passOnNotices() {
    for (const QString& text : records_.takeNotices()) {
        emit notice(text);
    }
}

}  // namespace quorvel::meters
