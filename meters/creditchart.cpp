// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "creditchart.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPluginLoader>

#include "ui/pluginfolder.h"

namespace quorvel::meters {
namespace {

// Stands in when the plugin cannot give a chart. It is both the widget and the chart, so, like a
// plugin's chart, it belongs to parent.
class UnavailableChart final : public QLabel, public CreditChart {
public:
    UnavailableChart(const QString& reason, QWidget* parent)
        : QLabel(QCoreApplication::translate("CreditChart", "The credit chart cannot be shown: %1")
                     .arg(reason),
                 parent) {
        setObjectName(QStringLiteral("creditChart"));
        setWordWrap(true);
        setAlignment(Qt::AlignCenter);
    }
    QWidget* widget() override { return this; }
    // It keeps the points it is given, so balance() reads back the last setBalance even though
    // nothing is drawn.
    void setBalance(const QList<QPointF>& balance) override { balance_ = balance; }
    QList<QPointF> balance() const override { return balance_; }

private:
    QList<QPointF> balance_;
};

}  // namespace

CreditChart* makeCreditChart(QWidget* parent, const QString& folder) {
    // The loader is never unloaded: the charts it makes live as long as their windows.
    QPluginLoader loader((folder.isEmpty() ? pluginFolder() : folder) +
                         QStringLiteral("/libquorvel_chart.so"));
    // instance() gives null when loading fails, and the cast gives null when the plugin's root
    // object is not a CreditChartFactory. Either way the label stands in.
    if (auto* factory = qobject_cast<CreditChartFactory*>(loader.instance())) {
        if (CreditChart* chart = factory->create(parent)) {
            return chart;
        }
    }
    // The reason shown is the loader's own error text.
    return new UnavailableChart(loader.errorString(), parent);
}

}  // namespace quorvel::meters
