// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reviewwindow.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "meters/clearquestion.h"
#include "meters/meters.h"
#include "resources/resourcelibrary.h"

#include "cardfaces.h"
#include "cellfocus.h"
#include "handanalysis.h"

namespace quorvel::review {
namespace {

// Column indices of the mistakes list; kListColumns is their count and sizes the table. The order
// must match the header labels in the constructor and the headings list in refresh, and kWarned
// must stay last because refresh resizes every column before it and the header stretches the last
// one.
enum ListColumn { kWhen, kBet, kDealt, kYours, kBest, kCost, kWarned, kListColumns };

// Small enough that a screenful of rows shows, large enough to tell the faces apart.
constexpr int kCardHeight = 36;

// Like the statistics window: the design's screen of 1024 x 768 holds it whole.
constexpr QSize kReviewSize{960, 680};

// Converts the clock's time point to whole milliseconds since the epoch, the unit QDateTime takes,
// then writes it in the user's locale's short date and time format.
QString whenText(std::chrono::system_clock::time_point when) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms), QLocale::ShortFormat);
}

// The five card codes as plain ints, set under kCardsRole on the items of the three card columns.
QVariantList codes(const std::array<engine::CardCode, 5>& dealt) {
    QVariantList list;
    for (engine::CardCode code : dealt) {
        list << static_cast<int>(code);
    }
    return list;
}

// Two kept mistakes are the same row when both their session and their mistake compare equal;
// refresh uses this to find the chosen row again after the list is re-read and reordered.
bool sameMistake(const saved::KeptMistake& a, const saved::KeptMistake& b) {
    return a.session == b.session && a.mistake == b.mistake;
}

}  // namespace

// Qt::Window makes this a top-level window even with a parent, and WA_DeleteOnClose deletes it
// once closed.
ReviewWindow::ReviewWindow(meters::Meters& meters, const ChartSource& chart, QWidget* parent)
    : QWidget(parent, Qt::Window), meters_(meters) {
    setObjectName("ReviewMistakes");
    setWindowTitle(tr("Quorvel - Review of mistakes"));
    setWindowIcon(resources::tableIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    sessions_ = new QComboBox(this);
    sessions_->setObjectName("sessionFilter");
    sessions_->addItems({tr("All sessions"), tr("This session")});
    auto* sessionsLabel = new QLabel(tr("&Show:"), this);
    sessionsLabel->setBuddy(sessions_);
    order_ = new QComboBox(this);
    order_->setObjectName("mistakesOrder");
    order_->addItems({tr("Newest first"), tr("Dearest first")});
    auto* orderLabel = new QLabel(tr("&Order:"), this);
    orderLabel->setBuddy(order_);
    summary_ = new QLabel(this);
    summary_->setObjectName("mistakesSummary");

    list_ = new QTableWidget(0, kListColumns, this);
    list_->setObjectName("mistakesList");
    list_->setAccessibleName(tr("Holds that cost value"));
    list_->setHorizontalHeaderLabels({tr("When"), tr("Bet"), tr("Dealt"), tr("Your hold"),
                                      tr("Best hold"),
                                      //: A column heading: expected credits the hold gave away.
                                      tr("Cost"),
                                      //: A column heading: whether the advice before the draw
                                      //: had warned of this hold.
                                      tr("Warned")});
    list_->verticalHeader()->hide();
    // Each row is the card height plus 6 pixels, 42 in all, so the card faces fit with a little
    // room.
    list_->verticalHeader()->setDefaultSectionSize(kCardHeight + 6);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setTabKeyNavigation(false);
    list_->setWordWrap(false);
    // One delegate, owned by the list, draws the three card columns.
    auto* cards = new CardsDelegate(kCardHeight, list_);
    for (int column : {kDealt, kYours, kBest}) {
        list_->setItemDelegateForColumn(column, cards);
    }
    // Sized to their contents once the list is in, not at every cell as it is filled.
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    list_->horizontalHeader()->setStretchLastSection(true);
    // The filter lets eventFilter see Enter on the list before the view handles it.
    list_->installEventFilter(this);
    announceCurrentCellOnFocus(*list_);
    // During refresh these signals are blocked, and refresh calls showChosen itself once the rows
    // are in.
    connect(list_, &QTableWidget::itemSelectionChanged, this, &ReviewWindow::showChosen);
    connect(list_, &QTableWidget::itemDoubleClicked, this, &ReviewWindow::analyseHand_Click);

    analysis_ = new HandAnalysisView(meters_.analysis(), chart, this);

    analyse_ = new QPushButton(tr("&Analyse this hand"), this);
    analyse_->setObjectName("analyseHand");
    analyse_->setToolTip(tr("Open the chosen hand in the analyser (Enter in the list)"));
    connect(analyse_, &QPushButton::clicked, this, &ReviewWindow::analyseHand_Click);
    clear_ = new QPushButton(tr("Clear..."), this);
    clear_->setObjectName("clearMistakes");
    clear_->setToolTip(tr("Clear the review of this session and of every other"));
    connect(clear_, &QPushButton::clicked, this, &ReviewWindow::clearMistakes_Click);
    auto* closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName("closeReview");
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(sessionsLabel);
    top->addWidget(sessions_);
    top->addSpacing(12);
    top->addWidget(orderLabel);
    top->addWidget(order_);
    top->addSpacing(12);
    top->addWidget(summary_, 1);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    split->addWidget(list_);
    split->addWidget(analysis_);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(analyse_);
    bottom->addStretch(1);
    bottom->addWidget(clear_);
    bottom->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(split, 1);
    layout->addLayout(bottom);
    // Tab runs through these widgets in this order, each chained to the one before; the analysis
    // view's holds table sits between the list and the buttons.
    const QWidget* const order[] = {sessions_, order_, list_,      analysis_->holds(),
                                    analyse_,  clear_, closeButton};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    }
    // The design's size unless the layout needs more on either side: a minimum hint of 1000 x 500
    // gives 1000 x 680.
    resize(kReviewSize.expandedTo(minimumSizeHint()));

    connect(sessions_, &QComboBox::currentIndexChanged, this, &ReviewWindow::refresh);
    connect(order_, &QComboBox::currentIndexChanged, this, &ReviewWindow::refresh);
    connect(&meters_, &meters::Meters::gameEnded, this, &ReviewWindow::refresh);
    connect(&meters_, &meters::Meters::cleared, this, &ReviewWindow::refresh);
    // Should the table go first, its meters go with it: close instead of reading them.
    connect(&meters_, &QObject::destroyed, this, [this] {
        // Dropping every connection from the meters and setting detached_ makes refresh,
        // analyseHand_Click and the clearing callback return at once; close then deletes the
        // window.
        disconnect(&meters_, nullptr, this, nullptr);
        detached_ = true;
        close();
    });
    // Fill the list before the focus lands on it, so that it lands on a chosen row.
    refresh();
    list_->setFocus(Qt::OtherFocusReason);
}

void ReviewWindow::refresh() {
    if (detached_) {
        return;
    }
    // The row chosen before the rebuild, found again below by sameMistake; none when the list was
    // empty or has no current row.
    std::optional<saved::KeptMistake> chosen;
    const int row = list_->currentRow();
    if (row >= 0 && static_cast<std::size_t>(row) < listed_.size()) {
        chosen = listed_[static_cast<std::size_t>(row)];
    }

    const saved::MistakeList all = meters_.allMistakes();
    const bool thisSession = sessions_->currentIndex() == 1;
    listed_.clear();
    // Kept oldest first: the newest come first here.
    for (std::size_t i = all.entries.size(); i-- > 0;) {
        const saved::KeptMistake& kept = all.entries[i];
        // Index 1 of the sessions box is "This session"; index 0 lets every session through.
        if (!thisSession || kept.session == meters_.sessionId()) {
            listed_.push_back(kept);
        }
    }
    // Stable, so mistakes of equal cost keep their newest-first order; index 1 is "Dearest first".
    if (order_->currentIndex() == 1) {
        std::stable_sort(listed_.begin(), listed_.end(), [](const auto& a, const auto& b) {
            return a.mistake.cost() > b.mistake.cost();
        });
    }

    double cost = 0;
    const QStringList headings = {tr("When"),      tr("Bet"),  tr("Dealt"), tr("Your hold"),
                                  tr("Best hold"), tr("Cost"), tr("Warned")};
    list_->setUpdatesEnabled(false);
    // Blocks the list's signals until refresh returns, so clearing, refilling and selectRow do not
    // call showChosen halfway through.
    const QSignalBlocker quiet(list_);
    list_->clearContents();
    list_->setRowCount(static_cast<int>(listed_.size()));
    // With no earlier choice found, the first row is chosen; an empty list chooses none.
    int keep = listed_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        const engine::Mistake& m = listed_[i].mistake;
        cost += m.cost();
        const auto r = static_cast<int>(i);
        // Each cell is read by a screen reader as its column heading, then the spoken text;
        // setItem gives the item to the table.
        auto put = [&](int column, const QString& text, const QString& spoken,
                       Qt::Alignment align) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(align | Qt::AlignVCenter);
            item->setData(Qt::AccessibleTextRole, tr("%1: %2").arg(headings[column], spoken));
            list_->setItem(r, column, item);
            return item;
        };
        put(kWhen, whenText(m.when), whenText(m.when), Qt::AlignLeft);
        put(kBet, QString::number(m.bet), QString::number(m.bet), Qt::AlignRight);
        // Mask 31, binary 11111, takes all five positions: the whole hand dealt. Its kHeldRole of
        // -1 sets this column apart from the two hold columns, which carry real masks.
        auto* dealt = put(kDealt, heldText(m.dealt, 31), heldSpoken(m.dealt, 31), Qt::AlignLeft);
        dealt->setData(kCardsRole, codes(m.dealt));
        dealt->setData(kHeldRole, -1);
        auto* yours = put(kYours, heldText(m.dealt, m.heldMask), heldSpoken(m.dealt, m.heldMask),
                          Qt::AlignLeft);
        yours->setData(kCardsRole, codes(m.dealt));
        yours->setData(kHeldRole, static_cast<int>(m.heldMask));
        auto* best = put(kBest, heldText(m.dealt, m.bestMask), heldSpoken(m.dealt, m.bestMask),
                         Qt::AlignLeft);
        best->setData(kCardsRole, codes(m.dealt));
        best->setData(kHeldRole, static_cast<int>(m.bestMask));
        const QString costText = QLocale().toString(m.cost(), 'f', 2);
        //: The cost of a hold as a screen reader says it: %1 credits.
        put(kCost, costText, tr("%1 credits").arg(costText), Qt::AlignRight);
        //: Under "Warned": the advice had warned of the hold.
        const QString warned = m.warned ? tr("yes") : tr("no");
        put(kWarned, warned, warned, Qt::AlignLeft);
        // The earlier choice wins over the default first row when it is still listed.
        if (chosen && sameMistake(*chosen, listed_[i])) {
            keep = r;
        }
    }
    // The last column takes the width the others leave; sized to its text too, it would
    // keep that narrow width until the window is next resized.
    for (int column = 0; column < kWarned; ++column) {
        // Columns kWhen to kCost take their contents' width; kWarned, the last, stretches over
        // what remains.
        list_->resizeColumnToContents(column);
    }
    list_->setUpdatesEnabled(true);

    // Two decimals, like each row's cost, so the total reads in the same form.
    const QString credits = QLocale().toString(cost, 'f', 2);
    if (listed_.empty()) {
        summary_->setText(tr("No hold that cost value."));
    } else if (listed_.size() == 1) {
        //: %1 the credits the one hold listed cost.
        summary_->setText(tr("1 hold that cost value, %1 credits.").arg(credits));
    } else {
        //: %1 the number of holds listed (2 or more), %2 the credits they cost in all.
        summary_->setText(tr("%1 holds that cost value, %2 credits in all.")
                              .arg(QString::number(listed_.size()), credits));
    }
    // Said when the list takes the focus, with the count and total it shows.
    list_->setAccessibleDescription(summary_->text());
    analyse_->setEnabled(!listed_.empty());
    // Clearing depends on all saved entries, not on the filter: "This session" can show none while
    // earlier sessions still have some.
    clear_->setEnabled(!all.entries.empty());
    if (keep >= 0) {
        // selectRow also makes it the current row, which showChosen reads.
        list_->selectRow(keep);
    }
    showChosen();
}

// Shows the current row's hand, or why none is shown: how the list fills when it is empty, or a
// prompt when rows are listed but none is current.
void ReviewWindow::showChosen() {
    const int row = list_->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= listed_.size()) {
        if (listed_.empty()) {
            const saved::Records& records = meters_.records();
            QString reason =
                tr("Holds that cost value are listed here as you play, with and without "
                   "the advice.");
            // The file's path is given only when records are kept in files and mistakes are not
            // kept for the session alone.
            if (records.keepsFiles() && !records.mistakesSessionOnly()) {
                //: %1 is the file's path.
                reason += QLatin1Char(' ') + tr("They are saved in %1").arg(records.mistakesPath());
            }
            analysis_->showNothing(reason);
        } else {
            analysis_->showNothing(tr("Choose a hold in the list."));
        }
        return;
    }
    const engine::Mistake& m = listed_[static_cast<std::size_t>(row)].mistake;
    // Passing the player's mask marks their hold beside the best in the analysis.
    analysis_->showHand(m.dealt, m.bet, m.heldMask);
}

void ReviewWindow::analyseHand_Click() {
    const int row = list_->currentRow();
    // After the meters are gone, listed_ can no longer be trusted to match them, so nothing is
    // sent.
    if (detached_ || row < 0 || static_cast<std::size_t>(row) >= listed_.size()) {
        return;
    }
    const engine::Mistake& m = listed_[static_cast<std::size_t>(row)].mistake;
    emit analyseRequested(m.dealt, m.bet);
}

bool ReviewWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a row takes its hand to the analyser; the view itself would do nothing.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Both the main Return key and the keypad's Enter; returning true keeps the view from
        // getting the key.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            analyseHand_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The callback clears through the meters and reports any failure through problem; it re-reads the
// list whether or not clearing worked. Once detached it clears nothing and reports success.
void ReviewWindow::clearMistakes_Click() {
    meters::askBeforeClearing(
        *this,
        tr("Clear the review of mistakes of this session and of all earlier sessions?\n\n"
           "The statistics and high scores stay as they are. What is cleared cannot be "
           "brought back."),
        //: What could not be cleared, in "Quorvel could not clear %1: ...".
        tr("the review of mistakes"), [this](QString* problem) {
            if (detached_) {
                return true;
            }
            const bool cleared = meters_.clearMistakes(problem);
            refresh();
            return cleared;
        });
}

}  // namespace quorvel::review
