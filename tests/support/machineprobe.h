// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

#include "engine/machine.h"

namespace quorvel::engine {

// The machine's inside, for tests: a hand dealt to order, credits set at will, and
// the rules' single steps run alone.
class MachineProbe {
public:
    explicit MachineProbe(Machine& machine) : machine_(machine) {}

    TableState& state() { return machine_.state_; }
    void evaluateHand() { machine_.evaluateHand(); }
    void readSpeedStep() { machine_.readSpeedStep(); }
    // Motions played at once, as without a motion player.
    void flyInBacks() { ended(machine_.flyInBacks()); }
    void showGameOverBanner() { ended(machine_.showGameOverBanner()); }
    void showYouWinBanner() { ended(machine_.showYouWinBanner()); }
    void showCardBack(toolkit::Image& image) { machine_.showCardBack(image); }
    // The advice of the deal's end, given again for the hand as it stands.
    void adviseDeal() { machine_.adviseDeal(); }

private:
    static void ended(const GameStep& step) {
        if (!step.done()) {
            throw std::logic_error("a probed step waits for its motion player");
        }
        step.await_resume();
    }

    Machine& machine_;
};

}  // namespace quorvel::engine
