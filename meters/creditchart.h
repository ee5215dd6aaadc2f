// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QtPlugin>
#include <cmath>

class QWidget;

namespace quorvel::meters {

// The statistics window's chart of the credit balance after each game. It is drawn
// by a plugin, the only part of the game that links Qt Charts, loaded when the
// window first opens rather than at every start.
class CreditChart {
public:
    virtual ~CreditChart() = default;
    // The chart's widget, a child of the parent it was made with.
    virtual QWidget* widget() = 0;
    // The balance after each game, game 0 being the start.
    virtual void setBalance(const QList<QPointF>& balance) = 0;
    virtual QList<QPointF> balance() const = 0;
};

class CreditChartFactory {
public:
    virtual ~CreditChartFactory() = default;
    // The chart belongs to its widget, which belongs to the parent.
    virtual CreditChart* create(QWidget* parent) = 0;
};

// The step between the labelled games along the chart's axis: whole games, 1, 2 or 5
// times a power of ten, the smallest that keeps the axis to ten steps at most.
inline double gameAxisStep(double games) {
    constexpr double kMostSteps = 10;
    double decade = 1;
    if (!std::isfinite(games)) {
        return decade;  // no count of games at all
    }
    while (true) {
        for (const double step : {decade, 2 * decade, 5 * decade}) {
            if (games <= kMostSteps * step) {
                return step;
            }
        }
        decade *= 10;
    }
}

// The chart from its plugin in the given folder (the program's by default); when the
// plugin is missing or will not load, a line of text that says so stands in, and
// still keeps the balance.
CreditChart* makeCreditChart(QWidget* parent, const QString& folder = {});

}  // namespace quorvel::meters

#define QuorvelCreditChartFactory_iid "org.quorvel.CreditChartFactory/1.0"
Q_DECLARE_INTERFACE(quorvel::meters::CreditChartFactory, QuorvelCreditChartFactory_iid)
