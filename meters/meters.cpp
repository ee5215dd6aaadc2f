// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "meters.h"

#include "engine/machine.h"

namespace quorvel::meters {

Meters::Meters(QObject* parent) : Meters(engine::AnalyzerCache::analyzerTables, parent) {}

Meters::Meters(engine::AnalyzerCache::Builder buildTables, QObject* parent)
    : QObject(parent),
      analysis_(std::move(buildTables)),
      statistics_([this]() -> const engine::StrategyAnalyzer& { return analysis_.analyzer(); },
                  std::chrono::system_clock::now, [this] { analysis_.prepare(); }) {
    statistics_.setOnGameEnded([this] { emit gameEnded(); });
}

Meters::~Meters() {
    stopWatching();
}

void Meters::watch(engine::Machine& machine) {
    stopWatching();
    machine_ = &machine;
    machine_->setObserver(&statistics_);
}

void Meters::stopWatching() {
    if (machine_ != nullptr) {
        machine_->setObserver(nullptr);
        machine_ = nullptr;
    }
}

}  // namespace quorvel::meters
