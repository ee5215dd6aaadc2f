// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "engine/cardcode.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace quorvel::engine {
class AnalyzerCache;
}

namespace quorvel::review {

class ChartSource;
class HandAnalysisView;

// Any hand worked out: five cards picked in a grid of the 52 (by mouse, or by the
// arrows and Space) or typed as quorvel-analyze reads them ("AH KH QH JH 9S"), a bet
// of 1 to 5, and below them the 32 holds with their exact values and the chart's
// lines for the best one.
class AnalyseWindow : public QWidget {
    Q_OBJECT

public:
    AnalyseWindow(const engine::AnalyzerCache& analysis, const ChartSource& chart,
                  QWidget* parent = nullptr);

    // Starts from this hand at this bet, as a row of the review hands it on.
    void setHand(const std::array<engine::CardCode, 5>& dealt, int bet);

    HandAnalysisView* analysis() const { return analysis_; }
    // The cards picked, in the order they were picked or typed.
    const std::vector<engine::CardCode>& picked() const { return picked_; }
    QString problem() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cardToggled(engine::CardCode code, bool on);
    void typed(const QString& text);
    void pickedChanged(bool fromTyping);
    void moveInGrid(QToolButton* from, int rows, int columns);

    HandAnalysisView* analysis_;
    QLineEdit* typed_;
    QSpinBox* bet_;
    QLabel* problem_;
    // By card code - 1: hearts, diamonds, spades, clubs; ace to two in each.
    std::array<QToolButton*, 52> grid_{};
    std::vector<engine::CardCode> picked_;
};

}  // namespace quorvel::review
