#pragma once

#include <QObject>

#include "engine/analyzercache.h"
#include "engine/sessionstatistics.h"

namespace quorvel::engine {
class Machine;
}

namespace quorvel::meters {

// The machine's meters for this run: the statistics of every game and the strategy
// analysis behind them. It watches the machine and tells its windows when a game ends.
class Meters : public QObject {
    Q_OBJECT

public:
    explicit Meters(engine::Machine& machine, QObject* parent = nullptr);
    ~Meters() override;

    const engine::SessionStatistics& statistics() const { return statistics_; }
    const engine::AnalyzerCache& analysis() const { return analysis_; }

signals:
    void gameEnded();

private:
    engine::Machine& machine_;
    engine::AnalyzerCache analysis_;
    engine::SessionStatistics statistics_;
};

}  // namespace quorvel::meters
