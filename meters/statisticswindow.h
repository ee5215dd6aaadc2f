// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMap>
#include <QWidget>

class QGridLayout;
class QLabel;
class QTableWidget;
class QTimer;

namespace quorvel::meters {

class CreditChart;
class Meters;

// How the run is going, updated after every game: the meters of the machine, the
// hands hit beside what perfect play would expect at the bets played, the gamble,
// the balance over the games, and how well the player held.
class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    explicit StatisticsWindow(const Meters& meters, QWidget* parent = nullptr);

    void refresh();
    // The text shown for one figure, by its object name ("games", "net", ...).
    QString figure(const QString& name) const;
    // The credit balance after each game, as the chart draws it.
    QList<QPointF> balance() const;

private:
    QLabel* addFigure(QGridLayout* grid, int row, const QString& caption, const QString& name);
    void refreshStrategy();
    void refreshHands();
    void refreshChart();

    const Meters& meters_;
    bool detached_ = false;
    QMap<QString, QLabel*> figures_;
    QTableWidget* hands_;
    CreditChart* chart_;
    QTimer* waitForAnalysis_;
};

}  // namespace quorvel::meters
