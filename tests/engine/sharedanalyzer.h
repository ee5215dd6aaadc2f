// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/strategyanalyzer.h"

namespace quorvel::testing {

// One analyzer for the whole test program: its tables take a moment to build.
inline const engine::StrategyAnalyzer& analyzer() {
    static const engine::StrategyAnalyzer instance;
    return instance;
}

}  // namespace quorvel::testing
