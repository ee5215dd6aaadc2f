// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
    void flyInBacks() { machine_.flyInBacks(); }
    void gambleGather() { machine_.gambleGather(); }
    void showGameOverBanner() { machine_.showGameOverBanner(); }
    void showYouWinBanner() { machine_.showYouWinBanner(); }
    void showCardBack(toolkit::Image& image) { machine_.showCardBack(image); }

private:
    Machine& machine_;
};

}  // namespace quorvel::engine
