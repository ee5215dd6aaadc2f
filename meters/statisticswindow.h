// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMap>
#include <QWidget>
#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace quorvel::meters {

class CreditChart;
class Meters;

// The table's advice before the draw, read and switched through the table's settings
// door as the program wires it.
struct AdviceSwitch {
    std::function<bool()> isOn;
    std::function<void(bool)> turn;
};

// How the run is going, updated after every game, beside the same figures for every
// session: the meters of the machine, the hands hit beside what perfect play would
// expect at the bets played, the gamble, the balance over this session's games, and
// how well the player held, with the switch of the advice before each draw beside it.
// Clear... clears the statistics, after asking.
class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    // Without a switch (no table to advise) the advice's check box cannot be used.
    explicit StatisticsWindow(Meters& meters, AdviceSwitch advice = {}, QWidget* parent = nullptr);

    void refresh();
    // The text shown for one figure, by its object name ("games", "allGames", ...).
    QString figure(const QString& name) const;
    // The credit balance after each game, as the chart draws it.
    QList<QPointF> balance() const;

protected:
    // The advice may have been switched elsewhere (the saved configuration restored).
    void changeEvent(QEvent* event) override;

public slots:
    // Asks, then clears the statistics of this session and of every other.
    void clearStatistics_Click();

private:
    // A row of the session's figure and every session's, named name and allName.
    void addFigure(QGridLayout* grid, int row, const QString& caption, const QString& name,
                   bool forAll = true);
    QLabel* addValue(QGridLayout* grid, int row, int column, const QString& name);
    void refreshMachine();
    void refreshStrategy();
    void refreshHands();
    void refreshChart();
    void refreshAdviceSwitch();
    void adviceSwitch_Click(bool on);

    Meters& meters_;
    bool detached_ = false;
    QMap<QString, QLabel*> figures_;
    QTableWidget* hands_;
    CreditChart* chart_;
    QLabel* place_;
    QPushButton* clear_;
    QTimer* waitForAnalysis_;
    AdviceSwitch adviceDoor_;
    QCheckBox* adviceSwitch_;
};

// The name of every session's figure beside a session's: "games" -> "allGames".
QString allSessionsName(const QString& name);

}  // namespace quorvel::meters
