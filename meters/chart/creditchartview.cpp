// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineSeries>
#include <QObject>
#include <QValueAxis>
#include <algorithm>

#include "meters/creditchart.h"

namespace quorvel::meters {
namespace {

// The view is not a QObject of its own (its base's tr() would look its words up under
// Qt's class); they are the credit chart's, as its loader's are.
QString words(const char* english) {
    return QCoreApplication::translate("CreditChart", english);
}

class CreditChartView final : public QChartView, public CreditChart {
public:
    // The view owns the chart, the chart its series and axes.
    explicit CreditChartView(QWidget* parent)
        : QChartView(new QChart(), parent),
          balance_(new QLineSeries(chart())),
          axisX_(new QValueAxis(chart())),
          axisY_(new QValueAxis(chart())) {
        setObjectName(QStringLiteral("creditChart"));
        balance_->setName(words(QT_TRANSLATE_NOOP("CreditChart", "Credits after each game")));
        QChart* chart = this->chart();
        chart->addSeries(balance_);
        // Ticks on whole games, evenly spaced from game 0: the fixed count of five
        // ticks would fall between games and label them rounded.
        axisX_->setTickType(QValueAxis::TicksDynamic);
        axisX_->setTickAnchor(0);
        axisX_->setTickInterval(1);
        axisX_->setLabelFormat(QStringLiteral("%d"));
        axisY_->setLabelFormat(QStringLiteral("%d"));
        axisX_->setTitleText(words(QT_TRANSLATE_NOOP("CreditChart", "Games")));
        chart->addAxis(axisX_, Qt::AlignBottom);
        chart->addAxis(axisY_, Qt::AlignLeft);
        balance_->attachAxis(axisX_);
        balance_->attachAxis(axisY_);
        chart->legend()->hide();
        chart->setTitle(words(QT_TRANSLATE_NOOP("CreditChart", "Credit balance")));
        setRenderHint(QPainter::Antialiasing);
        setMinimumHeight(220);
    }

    QWidget* widget() override { return this; }

    void setBalance(const QList<QPointF>& balance) override {
        balance_->replace(balance);
        if (balance.isEmpty()) {
            return;
        }
        const auto [lo, hi] =
            std::minmax_element(balance.begin(), balance.end(),
                                [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        const double margin = std::max(5.0, (hi->y() - lo->y()) * 0.05);
        const double games = std::max(1.0, balance.last().x());
        axisX_->setRange(0, games);
        axisX_->setTickInterval(gameAxisStep(games));
        axisY_->setRange(lo->y() - margin, hi->y() + margin);
        axisY_->applyNiceNumbers();
    }

    QList<QPointF> balance() const override { return balance_->points(); }

private:
    QLineSeries* balance_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
};

}  // namespace

// The plugin the game loads when the statistics window first opens.
class CreditChartPlugin : public QObject, public CreditChartFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuorvelCreditChartFactory_iid)
    Q_INTERFACES(quorvel::meters::CreditChartFactory)

public:
    CreditChart* create(QWidget* parent) override { return new CreditChartView(parent); }
};

}  // namespace quorvel::meters

#include "creditchartview.moc"
