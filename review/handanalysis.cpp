// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handanalysis.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/advice.h"
#include "engine/analyzercache.h"
#include "engine/holdpattern.h"
#include "table/tableaccessibility.h"
#include "tools/chartlines.h"

#include "cellfocus.h"

namespace quorvel::review {
namespace {

enum HoldColumn { kHold, kFraction, kDecimal, kCredits, kNote, kHoldColumns };

QString decimal(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}

}  // namespace

ChartSource::ChartSource(QString path) : path_(std::move(path)) {}

void ChartSource::read() const {
    if (read_) {
        return;
    }
    read_ = true;
    chart_ = readStrategyChart(path_, &problem_);
}

const StrategyChart* ChartSource::chart() const {
    read();
    return chart_ ? &*chart_ : nullptr;
}

QString ChartSource::problem() const {
    read();
    return problem_;
}

QString heldText(const std::array<engine::CardCode, 5>& dealt, unsigned mask) {
    QStringList cards;
    for (std::size_t k = 0; k < dealt.size(); ++k) {
        if (mask & (1u << k)) {
            cards << QString::fromStdString(engine::adviceCardName(dealt[k]));
        }
    }
    //: A hold that keeps no card: all five are drawn anew.
    return cards.isEmpty() ? HandAnalysisView::tr("discard all") : cards.join(QLatin1Char(' '));
}

QString heldSpoken(const std::array<engine::CardCode, 5>& dealt, unsigned mask) {
    QStringList cards;
    for (std::size_t k = 0; k < dealt.size(); ++k) {
        if (mask & (1u << k)) {
            cards << table::cardName(dealt[k]);
        }
    }
    return cards.isEmpty() ? HandAnalysisView::tr("discard all") : cards.join(QStringLiteral(", "));
}

QString fractionPerCoin(const engine::HoldValue& value, int bet) {
    const std::int64_t below = value.draws * bet;
    const std::int64_t divisor = std::max<std::int64_t>(1, std::gcd(value.payoutSum, below));
    return QStringLiteral("%1/%2").arg(value.payoutSum / divisor).arg(below / divisor);
}

HandAnalysisView::HandAnalysisView(const engine::AnalyzerCache& analysis, const ChartSource& chart,
                                   QWidget* parent)
    : QWidget(parent), analysis_(analysis), chart_(chart) {
    setObjectName("handAnalysis");
    heading_ = new QLabel(this);
    heading_->setObjectName("analysisHeading");
    heading_->setWordWrap(true);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lines_ = new QLabel(this);
    lines_->setObjectName("chartLines");
    lines_->setWordWrap(true);
    lines_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    holds_ = new QTableWidget(0, kHoldColumns, this);
    holds_->setObjectName("holdsTable");
    holds_->setAccessibleName(tr("The 32 holds, best first"));
    holds_->setHorizontalHeaderLabels({tr("Hold"),
                                       //: A column heading: the exact value as a fraction.
                                       tr("Exact per coin"), tr("Per coin"),
                                       //: A column heading: expected credits at the bet played.
                                       tr("Credits at the bet"), tr("Note")});
    holds_->verticalHeader()->hide();
    holds_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    holds_->setSelectionBehavior(QAbstractItemView::SelectRows);
    holds_->setSelectionMode(QAbstractItemView::SingleSelection);
    holds_->setTabKeyNavigation(false);
    announceCurrentCellOnFocus(*holds_);
    // Sized to their contents once a hand is in, not at every cell as it is filled.
    holds_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    holds_->horizontalHeader()->setSectionResizeMode(kHold, QHeaderView::Stretch);
    // Out of sight while no hand is chosen or the values are computing, the table keeps
    // its place: a splitter above it would otherwise hand that place to its neighbour
    // and keep it there once the 32 holds come.
    QSizePolicy keepPlace = holds_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    holds_->setSizePolicy(keepPlace);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading_);
    layout->addWidget(lines_);
    layout->addWidget(holds_, 1);

    // The tables come from a background computation: look again until they are there,
    // or until it is clear they never will be.
    waitForAnalysis_ = new QTimer(this);
    waitForAnalysis_->setInterval(200);
    connect(waitForAnalysis_, &QTimer::timeout, this, [this] {
        if (analysis_.readyAnalyzer() != nullptr ||
            analysis_.perfectPlayStatus() == engine::AnalyzerCache::Status::Failed) {
            waitForAnalysis_->stop();
            fill();
        }
    });
    showNothing(tr("No hand chosen."));
}

void HandAnalysisView::showHand(const std::array<engine::CardCode, 5>& dealt, int bet,
                                std::optional<unsigned> playerMask) {
    dealt_ = dealt;
    bet_ = std::clamp(bet, engine::kMinBet, engine::kMaxBet);
    playerMask_ = playerMask;
    fill();
}

void HandAnalysisView::showNothing(const QString& reason) {
    dealt_.reset();
    waitForAnalysis_->stop();
    heading_->setText(reason);
    lines_->clear();
    lines_->hide();
    holds_->setRowCount(0);
    holds_->hide();
}

QString HandAnalysisView::heading() const {
    return heading_->text();
}

QString HandAnalysisView::chartLines() const {
    return lines_->text();
}

void HandAnalysisView::fill() {
    if (!dealt_) {
        return;
    }
    const std::array<engine::CardCode, 5>& dealt = *dealt_;
    //: %1 the five cards ("A♥ K♥ Q♥ J♥ 9♠"), %2 the bet.
    QString title = tr("%1 at bet %2").arg(heldText(dealt, 31), QString::number(bet_));
    const engine::StrategyAnalyzer* analyzer = analysis_.readyAnalyzer();
    if (analyzer == nullptr) {
        const bool failed = analysis_.perfectPlayStatus() == engine::AnalyzerCache::Status::Failed;
        if (!failed) {
            analysis_.prepare();
            waitForAnalysis_->start();
        }
        //: After the hand's name: the exact values are still being worked out.
        heading_->setText(title + QStringLiteral(": ") +
                          (failed ? tr("the exact values are unavailable") : tr("computing...")));
        lines_->hide();
        holds_->setRowCount(0);
        holds_->hide();
        return;
    }
    const std::array<engine::HoldValue, 32> values = analyzer->holdValues(dealt, bet_);
    const unsigned best = engine::StrategyAnalyzer::bestHold(values);
    std::vector<engine::HoldValue> sorted(values.begin(), values.end());
    // Best first; equal values in the order of their masks, as quorvel-analyze lists them.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.payoutSum * b.draws > b.payoutSum * a.draws;
    });

    QStringList lines = {chartLine(tr("Best hold"), best)};
    if (playerMask_ && *playerMask_ != best) {
        lines << chartLine(tr("Your hold"), *playerMask_);
    }

    holds_->setUpdatesEnabled(false);
    holds_->setRowCount(static_cast<int>(sorted.size()));
    const QStringList headings = {tr("Hold"), tr("Exact per coin"), tr("Per coin"),
                                  tr("Credits at the bet"), tr("Note")};
    int playerRow = -1;
    for (int row = 0; row < holds_->rowCount(); ++row) {
        const engine::HoldValue& value = sorted[static_cast<std::size_t>(row)];
        QStringList notes;
        if (value.mask == best) {
            //: A note beside the best of the 32 holds.
            notes << tr("best");
        }
        if (playerMask_ && value.mask == *playerMask_) {
            //: A note beside the hold the player drew with.
            notes << tr("yours");
            playerRow = row;
        }
        const QString texts[kHoldColumns] = {
            heldText(dealt, value.mask), fractionPerCoin(value, bet_),
            decimal(value.expected() / bet_, 6), decimal(value.expected(), 4),
            notes.join(QStringLiteral(", "))};
        for (int column = 0; column < kHoldColumns; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(column == kHold ? Qt::AlignLeft | Qt::AlignVCenter
                                                   : Qt::AlignRight | Qt::AlignVCenter);
            // Each cell read with its heading; the hold by its cards' spoken names.
            QString spoken = column == kHold ? heldSpoken(dealt, value.mask) : texts[column];
            // The chart's line comes with the note, so that a row heard says it too.
            if (column == kNote && value.mask == best) {
                spoken += QStringLiteral(". ") + chartLine(tr("Best hold"), best, true);
            } else if (column == kNote && playerMask_ && value.mask == *playerMask_) {
                spoken += QStringLiteral(". ") + chartLine(tr("Your hold"), value.mask, true);
            }
            //: A cell of a table as a screen reader says it: its column's heading, then
            //: its text ("Per coin: 0.4706").
            item->setData(Qt::AccessibleTextRole,
                          tr("%1: %2").arg(headings[column],
                                           spoken.isEmpty() ? QStringLiteral("-") : spoken));
            if (!notes.isEmpty()) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            holds_->setItem(row, column, item);
        }
    }
    // The hold's column takes the width the figures leave; sized to its text too, it
    // would keep that narrow width until the window is next resized.
    for (int column = kFraction; column < kHoldColumns; ++column) {
        holds_->resizeColumnToContents(column);
    }
    holds_->setUpdatesEnabled(true);
    // The texts above first, so that the table is laid out under them as it shows. The
    // player's row is centred: with the rows just better than it in sight, and still in
    // sight should the lines above take another line of their own.
    heading_->setText(title);
    lines_->setText(lines.join(QLatin1Char('\n')));
    lines_->show();
    holds_->show();
    if (playerRow >= 0) {
        holds_->selectRow(playerRow);
        holds_->scrollToItem(holds_->item(playerRow, 0), QAbstractItemView::PositionAtCenter);
    } else {
        holds_->selectRow(0);
        holds_->scrollToTop();
    }
    // Said with the table as it takes the focus: the hand, and where the chart puts it.
    holds_->setAccessibleDescription(title + QStringLiteral(". ") + lines.join(QLatin1Char(' ')));
}

QString HandAnalysisView::chartLine(const QString& who, unsigned mask, bool spoken) const {
    const std::array<engine::CardCode, 5>& dealt = *dealt_;
    const QString cards = spoken ? heldSpoken(dealt, mask) : heldText(dealt, mask);
    const StrategyChart* chart = chart_.chart();
    if (chart == nullptr) {
        //: %1 "Best hold" or "Your hold", %2 its cards, %3 why the chart cannot be read.
        return tr("%1 (%2): the strategy chart cannot be shown: %3")
            .arg(who, cards, chart_.problem());
    }
    const std::vector<ChartEntry>& lines = chart->forBet(bet_);
    //: The chart's stake: "at 5 coins" or "at 1 to 4 coins".
    const QString stake = bet_ == engine::kMaxBet ? tr("at 5 coins") : tr("at 1 to 4 coins");
    const std::optional<std::size_t> place = lineKeeping(lines, dealt, mask);
    if (!place) {
        //: %1 "Best hold" or "Your hold", %2 its cards, %3 "at 5 coins" or "at 1 to 4 coins".
        return tr("%1 (%2): no line of the strategy chart %3 keeps this hold.")
            .arg(who, cards, stake);
    }
    const ChartEntry& entry = lines[*place];
    //: %1 "Best hold" or "Your hold", %2 its cards, %3 the line's place in the chart, %4
    //: the number of lines, %5 "at 5 coins" or "at 1 to 4 coins", %6 the line as the
    //: chart names it, %7 its value per coin.
    return tr("%1 (%2): line %3 of %4 of the strategy chart %5, \u201c%6\u201d, value %7.")
        .arg(who, cards, QString::number(*place + 1), QString::number(lines.size()), stake,
             QString::fromStdString(tools::lineName(entry.key)), decimal(entry.value, 4));
}

}  // namespace quorvel::review
