// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statisticswindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSize>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "resources/resourcelibrary.h"

#include "creditchart.h"
#include "meters.h"

namespace quorvel::meters {
namespace {

// Shown in place of a strategy figure when the analysis behind it could not be made.
constexpr const char* kUnavailable = "unavailable";

// The design's screen is 1024 x 768: with the title bar and frame a window manager
// draws around it, the window still fits there whole, with room to spare.
constexpr QSize kWindowSize{900, 620};

QString percent(double rate) {
    return QString::number(rate * 100, 'f', 2) + " %";
}

QString categoryText(engine::Category category) {
    const std::string_view name = engine::categoryName(category);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

StatisticsWindow::StatisticsWindow(const Meters& meters, QWidget* parent)
    : QWidget(parent, Qt::Window), meters_(meters) {
    setObjectName("Statistics");
    setWindowTitle("Quorvel - Statistics");
    setWindowIcon(resources::tableIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    auto* machineBox = new QGroupBox("Machine", this);
    auto* machineGrid = new QGridLayout(machineBox);
    addFigure(machineGrid, 0, "Games", "games");
    addFigure(machineGrid, 1, "Coins bet", "coinsBet");
    addFigure(machineGrid, 2, "Coins won", "coinsWon");
    addFigure(machineGrid, 3, "Net", "net");
    addFigure(machineGrid, 4, "Return", "actualReturn");
    addFigure(machineGrid, 5, "Biggest win", "biggestWin");

    auto* gambleBox = new QGroupBox("Gamble", this);
    auto* gambleGrid = new QGridLayout(gambleBox);
    addFigure(gambleGrid, 0, "Turns won", "gambleWon");
    addFigure(gambleGrid, 1, "Turns lost", "gambleLost");
    addFigure(gambleGrid, 2, "Longest streak in one gamble", "longestStreak");

    auto* strategyBox = new QGroupBox("Strategy", this);
    auto* strategyGrid = new QGridLayout(strategyBox);
    addFigure(strategyGrid, 0, "Holds rated", "ratedGames");
    addFigure(strategyGrid, 1, "Holds that cost value", "costlyHolds");
    addFigure(strategyGrid, 2, "Expected credits they cost", "creditsCost");
    addFigure(strategyGrid, 3, "Last hold: yours / best", "lastHold");
    addFigure(strategyGrid, 4, "Your holds' return", "heldReturn");
    addFigure(strategyGrid, 5, "Perfect play at 5 coins", "perfectReturn5");
    addFigure(strategyGrid, 6, "Perfect play at 1 to 4 coins", "perfectReturn1");

    hands_ = new QTableWidget(static_cast<int>(engine::kCategories.size()), 3, this);
    hands_->setObjectName("hitsTable");
    hands_->setAccessibleName("Hands: hits and expected hits");
    hands_->setHorizontalHeaderLabels({"Hand", "Hits", "Expected"});
    hands_->verticalHeader()->hide();
    // All nine hands at once, without scrolling.
    hands_->verticalHeader()->setDefaultSectionSize(hands_->fontMetrics().height() + 6);
    hands_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hands_->setMinimumHeight(hands_->horizontalHeader()->sizeHint().height() +
                             10 * (hands_->fontMetrics().height() + 6));
    hands_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hands_->setSelectionMode(QAbstractItemView::NoSelection);
    hands_->setFocusPolicy(Qt::NoFocus);  // nothing to choose, so no focus frame on a cell
    hands_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    hands_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (std::size_t i = 0; i < engine::kCategories.size(); ++i) {
        hands_->setItem(static_cast<int>(i), 0,
                        new QTableWidgetItem(categoryText(engine::kCategories[i])));
    }

    chart_ = makeCreditChart(this);
    chart_->widget()->setAccessibleName("Credit balance chart");

    // Two columns, so that the window is wider than high, as the screen is: the
    // figures on the left, the hands and the chart, which takes the room left, on the
    // right.
    auto* left = new QVBoxLayout;
    left->addWidget(machineBox);
    left->addWidget(gambleBox);
    left->addWidget(strategyBox);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(hands_);
    right->addWidget(chart_->widget(), 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addLayout(right, 3);
    resize(kWindowSize.expandedTo(minimumSizeHint()));

    // The perfect-play figures come from a background computation; look again until
    // they are there, or until it is clear they never will be.
    waitForAnalysis_ = new QTimer(this);
    waitForAnalysis_->setInterval(200);
    connect(waitForAnalysis_, &QTimer::timeout, this, [this] {
        if (detached_ ||
            meters_.analysis().perfectPlayStatus() != engine::AnalyzerCache::Status::Computing) {
            waitForAnalysis_->stop();
            refresh();
        }
    });
    waitForAnalysis_->start();

    connect(&meters_, &Meters::gameEnded, this, &StatisticsWindow::refresh);
    // Should the table go first, its meters go with it: close instead of reading them.
    connect(&meters_, &QObject::destroyed, this, [this] {
        disconnect(&meters_, nullptr, this, nullptr);
        detached_ = true;
        close();
    });
    refresh();
}

QLabel* StatisticsWindow::addFigure(QGridLayout* grid, int row, const QString& caption,
                                    const QString& name) {
    grid->addWidget(new QLabel(caption), row, 0);
    auto* value = new QLabel;
    value->setObjectName(name);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(value, row, 1);
    figures_.insert(name, value);
    return value;
}

QString StatisticsWindow::figure(const QString& name) const {
    const QLabel* label = figures_.value(name);
    return label != nullptr ? label->text() : QString();
}

void StatisticsWindow::refresh() {
    if (detached_) {
        return;
    }
    const engine::SessionStatistics& s = meters_.statistics();
    auto set = [this](const char* name, const QString& text) {
        figures_.value(name)->setText(text);
    };
    set("games", QString::number(s.games()));
    set("coinsBet", QString::number(s.coinsBet()));
    set("coinsWon", QString::number(s.coinsWon()));
    set("net", QString::number(s.net()));
    set("actualReturn", s.coinsBet() > 0 ? percent(s.actualReturn()) : QString("-"));
    set("biggestWin", QString::number(s.biggestWin()));
    set("gambleWon", QString::number(s.gambleTurnsWon()));
    set("gambleLost", QString::number(s.gambleTurnsLost()));
    set("longestStreak", QString::number(s.longestGambleStreak()));

    refreshStrategy();
    refreshHands();
    refreshChart();
}

void StatisticsWindow::refreshStrategy() {
    const engine::SessionStatistics& s = meters_.statistics();
    auto set = [this](const char* name, const QString& text) {
        figures_.value(name)->setText(text);
    };
    if (!s.strategyAvailable()) {
        // What was rated before the analyser failed would read as the whole run.
        for (const char* name :
             {"ratedGames", "costlyHolds", "creditsCost", "lastHold", "heldReturn"}) {
            set(name, kUnavailable);
        }
    } else {
        const engine::StrategyMeter& meter = s.strategy();
        set("ratedGames", QString::number(meter.gamesRated));
        set("costlyHolds", QString::number(meter.costlyHolds));
        set("creditsCost", QString::number(meter.creditsCost, 'f', 2));
        set("lastHold",
            meter.gamesRated > 0
                ? QString("%1 / %2").arg(meter.lastHeld, 0, 'f', 2).arg(meter.lastBest, 0, 'f', 2)
                : QString("-"));
        set("heldReturn", s.coinsBet() > 0
                              ? percent(meter.heldValue / static_cast<double>(s.coinsBet()))
                              : QString("-"));
    }

    auto perfectPlay = [this](int bet) {
        switch (meters_.analysis().perfectPlayStatus()) {
            case engine::AnalyzerCache::Status::Computing:
                return QString("computing...");
            case engine::AnalyzerCache::Status::Failed:
                return QString(kUnavailable);
            case engine::AnalyzerCache::Status::Ready:
                break;
        }
        return QString::number(meters_.analysis().perfectPlay(bet).returnRate * 100, 'f', 4) + " %";
    };
    set("perfectReturn5", perfectPlay(5));
    set("perfectReturn1", perfectPlay(1));
}

void StatisticsWindow::refreshHands() {
    const engine::SessionStatistics& s = meters_.statistics();
    const engine::AnalyzerCache::Status status = meters_.analysis().perfectPlayStatus();
    for (std::size_t i = 0; i < engine::kCategories.size(); ++i) {
        const int row = static_cast<int>(i);
        auto* hits = new QTableWidgetItem(QString::number(s.hits()[i]));
        hits->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        hands_->setItem(row, 1, hits);
        QString expected = status == engine::AnalyzerCache::Status::Failed ? QString(kUnavailable)
                                                                           : QString("...");
        if (status == engine::AnalyzerCache::Status::Ready) {
            double sum = 0;
            for (int bet = engine::kMinBet; bet <= engine::kMaxBet; ++bet) {
                sum += static_cast<double>(s.gamesAtBet()[static_cast<std::size_t>(bet)]) *
                       meters_.analysis().perfectPlay(bet).probabilities[i];
            }
            expected = QString::number(sum, 'f', 2);
        }
        auto* item = new QTableWidgetItem(expected);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        hands_->setItem(row, 2, item);
    }
}

void StatisticsWindow::refreshChart() {
    const auto& history = meters_.statistics().creditHistory();
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(history.size()));
    for (std::size_t i = 0; i < history.size(); ++i) {
        points.append(QPointF(static_cast<double>(i), history[i]));
    }
    chart_->setBalance(points);
    // The chart in words, for a player who cannot see its line.
    QString summary = "No game played yet.";
    if (history.size() > 1) {
        const auto [lowest, highest] = std::minmax_element(history.begin(), history.end());
        const std::size_t games = history.size() - 1;
        summary = QString(
                      "The credits after each of %1 %2: from %3 to %4, lowest %5, "
                      "highest %6.")
                      .arg(games)
                      .arg(games == 1 ? "game" : "games")
                      .arg(history.front())
                      .arg(history.back())
                      .arg(*lowest)
                      .arg(*highest);
    }
    // A chart that cannot be drawn says why in its own words, and the figures after.
    if (const auto* reason = qobject_cast<const QLabel*>(chart_->widget())) {
        summary = reason->text() + " " + summary;
    }
    chart_->widget()->setAccessibleDescription(summary);
}

QList<QPointF> StatisticsWindow::balance() const {
    return chart_->balance();
}

}  // namespace quorvel::meters
