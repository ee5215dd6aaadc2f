#include "meters.h"

#include "engine/machine.h"

namespace quorvel::meters {

Meters::Meters(engine::Machine& machine, QObject* parent)
    : QObject(parent),
      machine_(machine),
      statistics_([this]() -> const engine::StrategyAnalyzer& { return analysis_.analyzer(); },
                  std::chrono::system_clock::now, [this] { analysis_.prepare(); }) {
    statistics_.setOnGameEnded([this] { emit gameEnded(); });
    machine_.setObserver(&statistics_);
}

Meters::~Meters() {
    machine_.setObserver(nullptr);
}

}  // namespace quorvel::meters
