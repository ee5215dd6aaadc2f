// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The credit chart comes from its plugin, and a missing plugin costs only the chart.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QWidget>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "meters/creditchart.h"

namespace quorvel::meters {
namespace {

const QList<QPointF> kBalance{{0, 0}, {1, 14}, {2, 13}};

TEST(CreditChart, IsDrawnByItsPluginBesideTheProgram) {
    QWidget window;
    CreditChart* chart = makeCreditChart(&window);
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->widget()->inherits("QChartView"));
    EXPECT_EQ(chart->widget()->parent(), &window);
    chart->setBalance(kBalance);
    EXPECT_EQ(chart->balance(), kBalance);
}

TEST(CreditChart, SaysSoAndKeepsTheBalanceWithoutItsPlugin) {
    const QTemporaryDir empty;
    QWidget window;
    CreditChart* chart = makeCreditChart(&window, empty.path());
    ASSERT_NE(chart, nullptr);
    const auto* text = qobject_cast<QLabel*>(chart->widget());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().startsWith("The credit chart cannot be shown"))
        << text->text().toStdString();
    chart->setBalance(kBalance);
    EXPECT_EQ(chart->balance(), kBalance);
}

// The games the axis labels, by Qt Charts' rule for the axis's kind of ticks: a fixed
// count spread evenly from end to end, or one every interval from the anchor.
std::vector<double> labelledGames(const QValueAxis& axis) {
    std::vector<double> ticks;
    if (axis.tickType() == QValueAxis::TicksDynamic) {
        const double step = axis.tickInterval();
        const double first =
            axis.tickAnchor() + std::ceil((axis.min() - axis.tickAnchor()) / step) * step;
        for (double tick = first; tick <= axis.max() + 1e-9; tick += step) {
            ticks.push_back(tick);
        }
    } else {
        const int count = axis.tickCount();
        for (int k = 0; k < count; ++k) {
            ticks.push_back(axis.min() + k * (axis.max() - axis.min()) / (count - 1));
        }
    }
    return ticks;
}

class GamesAxis : public ::testing::TestWithParam<int> {};

// Every label on the games axis stands at a whole game, the ticks evenly spaced, from
// the first game on, and never more than a dozen of them.
TEST_P(GamesAxis, LabelsWholeGamesEvenlySpaced) {
    const int games = GetParam();
    QWidget window;
    CreditChart* chart = makeCreditChart(&window);
    auto* view = qobject_cast<QChartView*>(chart->widget());
    ASSERT_NE(view, nullptr) << "the chart plugin did not load";
    QList<QPointF> balance;
    for (int game = 0; game <= games; ++game) {
        balance.append(QPointF(game, (game % 7) * 3 - game));
    }
    chart->setBalance(balance);

    const QList<QAbstractAxis*> axes = view->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    const auto* axis = qobject_cast<const QValueAxis*>(axes.front());
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->labelFormat(), "%d");
    EXPECT_EQ(axis->min(), 0);
    EXPECT_EQ(axis->max(), std::max(games, 1));
    const std::vector<double> ticks = labelledGames(*axis);
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_LE(ticks.size(), 12u);
    EXPECT_EQ(ticks.front(), 0);
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        EXPECT_EQ(ticks[k], std::round(ticks[k])) << "tick " << k << " falls between games";
        if (k > 0) {
            EXPECT_EQ(ticks[k] - ticks[k - 1], ticks[1] - ticks[0]) << "tick " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CreditChart, GamesAxis, ::testing::Values(0, 1, 4, 6, 13, 48, 997),
                         [](const auto& row) { return std::to_string(row.param) + "Games"; });

struct StepRow {
    double games;
    double step;
};

TEST(GameAxisStep, IsTheSmallestRoundStepOfTenAtMost) {
    const StepRow rows[] = {
        {0, 1},
        {1, 1},
        {6, 1},
        {10, 1},
        {11, 2},
        {20, 2},
        {21, 5},
        {48, 5},
        {50, 5},
        {51, 10},
        {100, 10},
        {101, 20},
        {999, 100},
        {1000, 100},
        {1001, 200},
        {4e9, 5e8},
        {1e15, 1e14},
        {std::numeric_limits<double>::quiet_NaN(), 1},
        {std::numeric_limits<double>::infinity(), 1},
    };
    for (const StepRow& row : rows) {
        EXPECT_EQ(gameAxisStep(row.games), row.step) << row.games << " games";
    }
}

}  // namespace
}  // namespace quorvel::meters
