// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <string>

#include "engine/advice.h"

namespace quorvel::table {

// The exact analyser's advice, its line under the table's buttons in the player's
// language and number format: "Best: hold J♥ Q♥ K♥ (1.47)", "Beste: J♥ Q♥ K♥ halten
// (1,47)". The cards keep the analyser's letters in every language.
class AdviceLine : public engine::AnalyzerAdvice {
    Q_DECLARE_TR_FUNCTIONS(AdviceLine)

public:
    using AnalyzerAdvice::AnalyzerAdvice;

    std::string bestLine(const engine::HoldAdvice& advice) const override;
    std::string costLine(const engine::HoldAdvice& advice, unsigned heldMask) const override;
};

}  // namespace quorvel::table
