// The credit chart comes from its plugin, and a missing plugin costs only the chart.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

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

}  // namespace
}  // namespace quorvel::meters
