// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statisticswindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "resources/resourcelibrary.h"

#include "saved/lifetimestatistics.h"

#include "clearquestion.h"
#include "creditchart.h"
#include "handtext.h"
#include "headedcells.h"
#include "meters.h"

namespace quorvel::meters {
namespace {

// Shown in place of a strategy figure when the analysis behind it could not be made.
QString unavailable() {
    return StatisticsWindow::tr("unavailable");
}

// A figure with its decimals, as the player's language writes it: "97.30", "97,30".
QString decimal(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}

// The design's screen is 1024 x 768: with the title bar and frame a window manager
// draws around it, the window still fits there whole, with room to spare.
constexpr QSize kWindowSize{960, 640};

QString percent(double rate) {
    //: A rate in per cent; %1 is the number, written as the language writes it.
    return StatisticsWindow::tr("%1 %").arg(decimal(rate * 100, 2));
}

// Won per coin bet, or a dash before the first bet.
QString returnText(std::int64_t won, std::int64_t bet) {
    return bet > 0 ? percent(static_cast<double>(won) / static_cast<double>(bet)) : QString("-");
}

QLabel* columnHeading(const QString& text) {
    auto* heading = new QLabel("<b>" + text + "</b>");
    heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return heading;
}

// Each box's columns: the figure, this session, every session.
QGridLayout* figureGrid(QWidget* box) {
    auto* grid = new QGridLayout(box);
    grid->addWidget(columnHeading(StatisticsWindow::tr("This session")), 0, 1);
    grid->addWidget(columnHeading(StatisticsWindow::tr("All sessions")), 0, 2);
    grid->setColumnStretch(0, 1);
    return grid;
}

QString categoryText(engine::Category category) {
    return handText(category);
}

}  // namespace

QString allSessionsName(const QString& name) {
    return "all" + name.left(1).toUpper() + name.mid(1);
}

StatisticsWindow::StatisticsWindow(Meters& meters, AdviceSwitch advice, QWidget* parent)
    : QWidget(parent, Qt::Window), meters_(meters), adviceDoor_(std::move(advice)) {
    setObjectName("Statistics");
    setWindowTitle(tr("Quorvel - Statistics"));
    setWindowIcon(resources::tableIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    auto* machineBox = new QGroupBox(tr("Machine"), this);
    auto* machineGrid = figureGrid(machineBox);
    addFigure(machineGrid, 1, tr("Games"), "games");
    addFigure(machineGrid, 2, tr("Coins bet"), "coinsBet");
    addFigure(machineGrid, 3, tr("Coins won"), "coinsWon");
    addFigure(machineGrid, 4, tr("Net"), "net");
    addFigure(machineGrid, 5, tr("Return"), "actualReturn");
    addFigure(machineGrid, 6, tr("Biggest win"), "biggestWin");

    auto* gambleBox = new QGroupBox(tr("Gamble"), this);
    auto* gambleGrid = figureGrid(gambleBox);
    addFigure(gambleGrid, 1, tr("Turns won"), "gambleWon");
    addFigure(gambleGrid, 2, tr("Turns lost"), "gambleLost");
    addFigure(gambleGrid, 3, tr("Longest streak in one gamble"), "longestStreak");

    auto* strategyBox = new QGroupBox(tr("Strategy"), this);
    auto* strategyGrid = figureGrid(strategyBox);
    addFigure(strategyGrid, 1, tr("Holds rated"), "ratedGames");
    addFigure(strategyGrid, 2, tr("Holds that cost value"), "costlyHolds");
    addFigure(strategyGrid, 3, tr("Expected credits they cost"), "creditsCost");
    addFigure(strategyGrid, 4, tr("Last hold: yours / best"), "lastHold", false);
    addFigure(strategyGrid, 5, tr("Your holds' return"), "heldReturn");
    addFigure(strategyGrid, 6, tr("Holds corrected after advice"), "correctedAfterAdvice");
    addFigure(strategyGrid, 7, tr("Holds kept against advice"), "keptAgainstAdvice");
    // The same for every session: one value across both columns.
    strategyGrid->addWidget(new QLabel(tr("Perfect play at 5 coins")), 8, 0);
    strategyGrid->addWidget(addValue(nullptr, 0, 0, "perfectReturn5"), 8, 1, 1, 2);
    strategyGrid->addWidget(new QLabel(tr("Perfect play at 1 to 4 coins")), 9, 0);
    strategyGrid->addWidget(addValue(nullptr, 0, 0, "perfectReturn1"), 9, 1, 1, 2);
    adviceSwitch_ = new QCheckBox(tr("Advise me before each draw"), strategyBox);
    adviceSwitch_->setObjectName("adviceSwitch");
    adviceSwitch_->setToolTip(
        tr("From the next deal on, the line under the table's buttons names the best hold "
           "and what it is worth per coin bet, and a first DRAW with a hold worth less is "
           "held back to tell you what it costs"));
    adviceSwitch_->setEnabled(adviceDoor_.isOn && adviceDoor_.turn);
    connect(adviceSwitch_, &QCheckBox::clicked, this, &StatisticsWindow::adviceSwitch_Click);
    // Only as wide as its words: a click beside them changes nothing.
    strategyGrid->addWidget(adviceSwitch_, 10, 0, 1, 3, Qt::AlignLeft);

    hands_ = new QTableWidget(static_cast<int>(engine::kCategories.size()), 5, this);
    hands_->setObjectName("hitsTable");
    hands_->setAccessibleName(tr("Hands: hits and expected hits"));
    hands_->setHorizontalHeaderLabels({tr("Hand"), tr("Hits"), tr("Expected"),
                                       //: A column heading; a line break may split it.
                                       tr("All hits"),
                                       //: A column heading; a line break may split it.
                                       tr("All expected")});
    hands_->verticalHeader()->hide();
    // All nine hands at once, without scrolling.
    hands_->verticalHeader()->setDefaultSectionSize(hands_->fontMetrics().height() + 6);
    hands_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hands_->setMinimumHeight(hands_->horizontalHeader()->sizeHint().height() +
                             10 * (hands_->fontMetrics().height() + 6));
    hands_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hands_->setSelectionMode(QAbstractItemView::NoSelection);
    // Nothing to choose, but a keyboard and a screen reader go through it cell by
    // cell with the arrows, each read with its column's heading; Tab leaves it.
    hands_->setFocusPolicy(Qt::StrongFocus);
    hands_->setTabKeyNavigation(false);
    hands_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    hands_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (std::size_t i = 0; i < engine::kCategories.size(); ++i) {
        hands_->setItem(static_cast<int>(i), 0,
                        new QTableWidgetItem(categoryText(engine::kCategories[i])));
    }

    chart_ = makeCreditChart(this);
    chart_->widget()->setAccessibleName(tr("Credit balance chart"));

    // Two columns, so that the window is wider than high, as the screen is: the
    // figures on the left, the hands and the chart, which takes the room left, on the
    // right.
    // Where the figures of every session are kept, and the button that clears them.
    place_ = new QLabel(this);
    place_->setObjectName("recordsPlace");
    place_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    place_->setWordWrap(true);
    clear_ = new QPushButton(tr("Clear..."), this);
    clear_->setObjectName("clearStatistics");
    clear_->setToolTip(tr("Clear the statistics of this session and of every other"));
    connect(clear_, &QPushButton::clicked, this, &StatisticsWindow::clearStatistics_Click);

    auto* left = new QVBoxLayout;
    left->addWidget(machineBox);
    left->addWidget(gambleBox);
    left->addWidget(strategyBox);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(hands_);
    right->addWidget(chart_->widget(), 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 5);
    columns->addLayout(right, 6);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(place_, 1);
    bottom->addWidget(clear_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);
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
    connect(&meters_, &Meters::cleared, this, &StatisticsWindow::refresh);
    // Should the table go first, its meters go with it: close instead of reading them.
    connect(&meters_, &QObject::destroyed, this, [this] {
        disconnect(&meters_, nullptr, this, nullptr);
        detached_ = true;
        close();
    });
    refresh();
}

void StatisticsWindow::addFigure(QGridLayout* grid, int row, const QString& caption,
                                 const QString& name, bool forAll) {
    grid->addWidget(new QLabel(caption), row, 0);
    addValue(grid, row, 1, name);
    if (forAll) {
        addValue(grid, row, 2, allSessionsName(name));
    }
}

QLabel* StatisticsWindow::addValue(QGridLayout* grid, int row, int column, const QString& name) {
    auto* value = new QLabel;
    value->setObjectName(name);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (grid != nullptr) {
        grid->addWidget(value, row, column);
    }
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
    refreshMachine();
    refreshStrategy();
    refreshHands();
    refreshChart();
    refreshAdviceSwitch();
}

void StatisticsWindow::refreshAdviceSwitch() {
    bool on = false;
    if (adviceSwitch_->isEnabled()) {
        try {
            on = adviceDoor_.isOn();
        } catch (...) {
            // A table that cannot say is taken as not advising.
        }
    }
    adviceSwitch_->setChecked(on);
}

void StatisticsWindow::adviceSwitch_Click(bool on) {
    if (detached_ || !adviceSwitch_->isEnabled()) {
        return;
    }
    try {
        adviceDoor_.turn(on);
    } catch (...) {
        // The box shows what the table has, whatever became of the change.
    }
    refreshAdviceSwitch();
}

void StatisticsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !detached_) {
        refreshAdviceSwitch();
    }
}

void StatisticsWindow::refreshMachine() {
    const engine::SessionStatistics& s = meters_.statistics();
    const saved::LifetimeStatistics all = meters_.allStatistics();
    auto set = [this](const char* name, const QString& session, const QString& every) {
        figures_.value(name)->setText(session);
        figures_.value(allSessionsName(name))->setText(every);
    };
    auto number = [](auto value) { return QString::number(value); };
    set("games", number(s.games()), number(all.games));
    set("coinsBet", number(s.coinsBet()), number(all.coinsBet));
    set("coinsWon", number(s.coinsWon()), number(all.coinsWon));
    set("net", number(s.net()), number(all.net()));
    set("actualReturn", returnText(s.coinsWon(), s.coinsBet()),
        returnText(all.coinsWon, all.coinsBet));
    set("biggestWin", number(s.biggestWin()), number(all.biggestWin));
    set("gambleWon", number(s.gambleTurnsWon()), number(all.gambleTurnsWon));
    set("gambleLost", number(s.gambleTurnsLost()), number(all.gambleTurnsLost));
    set("longestStreak", number(s.longestGambleStreak()), number(all.longestGambleStreak));

    const saved::Records& records = meters_.records();
    if (!records.keepsFiles() || records.statisticsSessionOnly()) {
        place_->setText(
            tr("The statistics of all sessions are kept while Quorvel runs, and are "
               "not saved."));
    } else {
        //: %1 is the file's path.
        place_->setText(tr("All sessions are saved in %1").arg(records.statisticsPath()));
    }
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
            set(name, unavailable());
        }
    } else {
        const engine::StrategyMeter& meter = s.strategy();
        set("ratedGames", QString::number(meter.gamesRated));
        set("costlyHolds", QString::number(meter.costlyHolds));
        set("creditsCost", decimal(meter.creditsCost, 2));
        set("lastHold", meter.gamesRated > 0
                            ? QStringLiteral("%1 / %2").arg(decimal(meter.lastHeld, 2),
                                                            decimal(meter.lastBest, 2))
                            : QStringLiteral("-"));
        set("heldReturn", s.coinsBet() > 0
                              ? percent(meter.heldValue / static_cast<double>(s.coinsBet()))
                              : QString("-"));
    }
    // The advice's own counts: without an analyser there is no advice to count.
    set("correctedAfterAdvice", QString::number(s.strategy().correctedAfterAdvice));
    set("keptAgainstAdvice", QString::number(s.strategy().keptAgainstAdvice));
    // What earlier sessions rated stands, whatever became of this session's analyser.
    const saved::LifetimeStatistics all = meters_.allStatistics();
    set("allCorrectedAfterAdvice", QString::number(all.correctedAfterAdvice));
    set("allKeptAgainstAdvice", QString::number(all.keptAgainstAdvice));
    set("allRatedGames", QString::number(all.holdsRated));
    set("allCostlyHolds", QString::number(all.costlyHolds));
    set("allCreditsCost", decimal(all.creditsCost, 2));
    set("allHeldReturn", all.coinsBet > 0
                             ? percent(all.heldValue / static_cast<double>(all.coinsBet))
                             : QString("-"));

    auto perfectPlay = [this](int bet) {
        switch (meters_.analysis().perfectPlayStatus()) {
            case engine::AnalyzerCache::Status::Computing:
                return tr("computing...");
            case engine::AnalyzerCache::Status::Failed:
                return unavailable();
            case engine::AnalyzerCache::Status::Ready:
                break;
        }
        return tr("%1 %").arg(decimal(meters_.analysis().perfectPlay(bet).returnRate * 100, 4));
    };
    set("perfectReturn5", perfectPlay(5));
    set("perfectReturn1", perfectPlay(1));
}

void StatisticsWindow::refreshHands() {
    const engine::SessionStatistics& s = meters_.statistics();
    const saved::LifetimeStatistics all = meters_.allStatistics();
    const engine::AnalyzerCache::Status status = meters_.analysis().perfectPlayStatus();
    auto put = [this](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        hands_->setItem(row, column, item);
    };
    // Perfect play's hits in as many games at the same bets; games at bet b are gamesAt(b).
    auto expected = [&](std::size_t hand, const auto& gamesAt) {
        if (status != engine::AnalyzerCache::Status::Ready) {
            return status == engine::AnalyzerCache::Status::Failed ? unavailable()
                                                                   : QStringLiteral("...");
        }
        double sum = 0;
        for (int bet = engine::kMinBet; bet <= engine::kMaxBet; ++bet) {
            sum += static_cast<double>(gamesAt(bet)) *
                   meters_.analysis().perfectPlay(bet).probabilities[hand];
        }
        return decimal(sum, 2);
    };
    for (std::size_t i = 0; i < engine::kCategories.size(); ++i) {
        const int row = static_cast<int>(i);
        put(row, 1, QString::number(s.hits()[i]));
        put(row, 2,
            expected(i, [&](int bet) { return s.gamesAtBet()[static_cast<std::size_t>(bet)]; }));
        put(row, 3, QString::number(all.hits[i]));
        put(row, 4, expected(i, [&](int bet) {
                return all.gamesAtBet[static_cast<std::size_t>(bet - 1)];
            }));
    }
    nameCellsByHeadings(*hands_);
    keepTextsWhole(*hands_);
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
    QString summary = tr("No game played yet.");
    if (history.size() > 1) {
        const auto [lowest, highest] = std::minmax_element(history.begin(), history.end());
        const std::size_t games = history.size() - 1;
        //: The credit chart in words: %1 games, from %2 to %3 credits, the lowest %4,
        //: the highest %5.
        summary = (games == 1 ? tr("The credits after %1 game: from %2 to %3, lowest %4, "
                                   "highest %5.")
                              : tr("The credits after each of %1 games: from %2 to %3, lowest "
                                   "%4, highest %5."))
                      .arg(games)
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

void StatisticsWindow::clearStatistics_Click() {
    askBeforeClearing(*this,
                      tr("Clear the statistics of this session and of all earlier sessions?\n\n"
                         "The high scores stay as they are. What is cleared cannot be brought "
                         "back."),
                      //: What could not be cleared, in "Quorvel could not clear %1: ...".
                      tr("the statistics"), [this](QString* problem) {
                          if (detached_) {
                              return true;
                          }
                          const bool cleared = meters_.clearStatistics(problem);
                          refresh();
                          return cleared;
                      });
}

QList<QPointF> StatisticsWindow::balance() const {
    return chart_->balance();
}

}  // namespace quorvel::meters
