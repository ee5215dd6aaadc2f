// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "engine/cardcode.h"
#include "engine/strategyanalyzer.h"

#include "strategychartfile.h"

class QLabel;
class QTableWidget;
class QTimer;

namespace quorvel::engine {
class AnalyzerCache;
}

namespace quorvel::review {

// The help's strategy chart as the build wrote it beside the help, read when first
// wanted and kept: the file is small, but the windows that show its lines open often.
class ChartSource {
public:
    explicit ChartSource(QString path);

    // Null when the file cannot be read; problem() then says why.
    const StrategyChart* chart() const;
    QString problem() const;

private:
    void read() const;

    QString path_;
    mutable bool read_ = false;
    mutable std::optional<StrategyChart> chart_;
    mutable QString problem_;
};

// Cards as the table's advice line writes them, "K♥ Q♥", of the positions in mask;
// "discard all" for none.
QString heldText(const std::array<engine::CardCode, 5>& dealt, unsigned mask);
// The same as a screen reader says it: "King of hearts, Queen of hearts".
QString heldSpoken(const std::array<engine::CardCode, 5>& dealt, unsigned mask);

// An exact value per coin as a fraction in lowest terms, as quorvel-analyze writes it.
QString fractionPerCoin(const engine::HoldValue& value, int bet);

// One hand worked out: the 32 holds with their exact value per coin, best first, the
// best one and the player's marked, and the chart's lines for the bet's stake that
// keep each of the two. While the analyser's tables are still being built, it says
// so and fills in once they are there.
class HandAnalysisView : public QWidget {
    Q_OBJECT

public:
    HandAnalysisView(const engine::AnalyzerCache& analysis, const ChartSource& chart,
                     QWidget* parent = nullptr);

    // The hand dealt at this bet; the player's hold, when there was one to review.
    void showHand(const std::array<engine::CardCode, 5>& dealt, int bet,
                  std::optional<unsigned> playerMask = std::nullopt);
    // No hand: the reason in place of the figures.
    void showNothing(const QString& reason);

    QTableWidget* holds() const { return holds_; }
    // What the view says above the table and of the chart's lines, as shown.
    QString heading() const;
    QString chartLines() const;

private:
    void fill();
    // Where the chart puts the hold, its cards written or, for a screen reader, named.
    QString chartLine(const QString& who, unsigned mask, bool spoken = false) const;

    const engine::AnalyzerCache& analysis_;
    const ChartSource& chart_;
    std::optional<std::array<engine::CardCode, 5>> dealt_;
    int bet_ = 5;
    std::optional<unsigned> playerMask_;
    QLabel* heading_;
    QLabel* lines_;
    QTableWidget* holds_;
    QTimer* waitForAnalysis_;
};

}  // namespace quorvel::review
