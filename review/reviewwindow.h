// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "engine/cardcode.h"
#include "saved/mistakes.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace quorvel::meters {
class Meters;
}

namespace quorvel::review {

class ChartSource;
class HandAnalysisView;

// The holds that cost value, this session's and earlier ones', newest first or
// dearest first: when, the bet, the dealt cards, the player's hold and the best one,
// the cost and whether the advice had warned. The row chosen is worked out below the
// list; Enter (or "Analyse this hand") takes its hand to the analyser. Clear... clears
// the list after asking.
class ReviewWindow : public QWidget {
    Q_OBJECT

public:
    ReviewWindow(meters::Meters& meters, const ChartSource& chart, QWidget* parent = nullptr);

    // Reads the list again, keeping the row chosen where it is still listed.
    void refresh();

    QTableWidget* list() const { return list_; }
    HandAnalysisView* analysis() const { return analysis_; }
    // The mistakes listed, in the list's order.
    const std::vector<saved::KeptMistake>& listed() const { return listed_; }

signals:
    // The player asks to analyse a listed hand.
    void analyseRequested(const std::array<engine::CardCode, 5>& dealt, int bet);

public slots:
    // Asks, then clears the review of every session.
    void clearMistakes_Click();
    void analyseHand_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showChosen();

    meters::Meters& meters_;
    bool detached_ = false;
    QComboBox* sessions_;
    QComboBox* order_;
    QTableWidget* list_;
    QLabel* summary_;
    HandAnalysisView* analysis_;
    QPushButton* analyse_;
    QPushButton* clear_;
    std::vector<saved::KeptMistake> listed_;
};

}  // namespace quorvel::review
