// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "engine/analyzercache.h"
#include "engine/sessionstatistics.h"

namespace quorvel::engine {
class Machine;
}

namespace quorvel::meters {

// The meters of this run: the statistics of every game and the strategy analysis
// behind them. They live as long as the program and watch the machine of the table
// that is open; they tell their windows when a game ends.
class Meters : public QObject {
    Q_OBJECT

public:
    explicit Meters(QObject* parent = nullptr);
    // With another way to build the strategy tables than the analyser's own (tests).
    explicit Meters(engine::AnalyzerCache::Builder buildTables, QObject* parent = nullptr);
    ~Meters() override;
    Meters(const Meters&) = delete;
    Meters& operator=(const Meters&) = delete;

    // Watches the machine's games from now on, as its one observer.
    void watch(engine::Machine& machine);
    // Stops watching; the machine goes on without an observer.
    void stopWatching();
    // The machine is gone: there is nothing left to tell it.
    void machineGone() { machine_ = nullptr; }

    const engine::SessionStatistics& statistics() const { return statistics_; }
    const engine::AnalyzerCache& analysis() const { return analysis_; }

signals:
    void gameEnded();

private:
    engine::Machine* machine_ = nullptr;
    engine::AnalyzerCache analysis_;
    engine::SessionStatistics statistics_;
};

}  // namespace quorvel::meters
