// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscorewindow.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "resources/resourcelibrary.h"

#include "clearquestion.h"
#include "handtext.h"
#include "headedcells.h"
#include "meters.h"

namespace quorvel::meters {
namespace {

// Figures are right-aligned by default, and every cell is centred vertically; setItem gives the
// table ownership of the new item.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

HighscoreWindow::HighscoreWindow(Meters& meters, QWidget* parent)
    : QWidget(parent, Qt::Window), meters_(meters) {
    setObjectName("Highscore");
    setWindowTitle(tr("Quorvel - Highscore"));
    setWindowIcon(resources::tableIcon());
    // Closing deletes the window, which also ends its connections to the meters.
    setAttribute(Qt::WA_DeleteOnClose);

    // The rows are not set here: each refresh sets them to the number of entries.
    table_ = new QTableWidget(0, 6, this);
    table_->setObjectName("highscoreList");
    table_->setAccessibleName(tr("Biggest wins"));
    //: The headings of the high-score list: the place, "#".
    table_->setHorizontalHeaderLabels(
        {tr("#"), tr("Win"), tr("Hand"), tr("Bet"), tr("Doublings"), tr("Time")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // Nothing to choose, but a keyboard and a screen reader go through it cell by
    // cell with the arrows, each read with its column's heading; Tab leaves it.
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its contents except Hand, which takes the width left over.
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

    highest_ = new QLabel(this);
    highest_->setObjectName("highestCredits");
    place_ = new QLabel(this);
    place_->setObjectName("recordsPlace");
    place_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    place_->setWordWrap(true);
    clear_ = new QPushButton(tr("Clear..."), this);
    clear_->setObjectName("clearHighscores");
    clear_->setToolTip(tr("Clear the high scores of every session"));
    connect(clear_, &QPushButton::clicked, this, &HighscoreWindow::clearHighscores_Click);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(place_, 1);
    bottom->addWidget(clear_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(highest_);
    layout->addLayout(bottom);
    resize(600, 420);

    // Refreshed after each game and each clear of any records, since clearing the statistics also
    // emits cleared.
    connect(&meters_, &Meters::gameEnded, this, &HighscoreWindow::refresh);
    connect(&meters_, &Meters::cleared, this, &HighscoreWindow::refresh);
    // Should the table go first, its meters go with it: close instead of reading them.
    connect(&meters_, &QObject::destroyed, this, [this] {
        // Disconnecting first means no later signal reaches refresh. detached_ then turns refresh
        // and the clear callback into no-ops, and close() deletes the window.
        disconnect(&meters_, nullptr, this, nullptr);
        detached_ = true;
        close();
    });
    refresh();
}

void HighscoreWindow::refresh() {
    if (detached_) {
        return;
    }
    const saved::HighscoreTable all = meters_.allHighscores();
    const auto& list = all.entries;
    // A shorter list drops the surplus rows, e.g. from 10 to 0 after clearing. Every kept row gets
    // six new items below, replacing the old ones.
    table_->setRowCount(static_cast<int>(list.size()));
    for (int row = 0; row < static_cast<int>(list.size()); ++row) {
        const engine::Highscore& entry = list[static_cast<std::size_t>(row)];
        // An entry without a hand gets an empty Hand cell.
        const QString hand = entry.hand ? handText(*entry.hand) : QString();
        // Wins of many days stand together: each with its day.
        const QDateTime when = QDateTime::fromSecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::seconds>(entry.when.time_since_epoch())
                .count());
        // The place is simply the row plus one, so the order is the one allHighscores returns.
        table_->setItem(row, 0, cell(QString::number(row + 1)));
        table_->setItem(row, 1, cell(QString::number(entry.amount)));
        table_->setItem(row, 2, cell(hand, Qt::AlignLeft));
        table_->setItem(row, 3, cell(QString::number(entry.bet)));
        // Gamble turns won before the win was taken: 2 means four times the pay.
        table_->setItem(row, 4, cell(QString::number(entry.doublings)));
        table_->setItem(row, 5, cell(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    }
    // Run after the items are set, because each refresh makes new items that carry no accessible
    // text yet.
    nameCellsByHeadings(*table_);
    highest_->setText(tr("Highest credit balance: %1").arg(all.highestCredits));

    const saved::Records& records = meters_.records();
    // Without files, or when the high scores are kept for this session only, there is no path to
    // show.
    if (!records.keepsFiles() || records.highscoresSessionOnly()) {
        place_->setText(tr("The high scores are kept while Quorvel runs, and are not saved."));
    } else {
        //: %1 is the file's path.
        place_->setText(tr("Saved in %1").arg(records.highscoresPath()));
    }
}

void HighscoreWindow::clearHighscores_Click() {
    askBeforeClearing(*this,
                      tr("Clear the high scores of all sessions, and the highest credit "
                         "balance?\n\nThe statistics stay as they are. What is cleared cannot be "
                         "brought back."),
                      //: What could not be cleared, in "Quorvel could not clear %1: ...".
                      tr("the high scores"), [this](QString* problem) {
                          // With the meters gone there is nothing to clear; true keeps a warning
                          // from appearing.
                          if (detached_) {
                              return true;
                          }
                          const bool cleared = meters_.clearHighscores(problem);
                          // The list is refreshed whether or not the clear worked, so it shows
                          // what the records hold.
                          refresh();
                          return cleared;
                      });
}

}  // namespace quorvel::meters
