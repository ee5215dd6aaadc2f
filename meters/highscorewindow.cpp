// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscorewindow.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

#include "resources/resourcelibrary.h"

#include "meters.h"

namespace quorvel::meters {
namespace {

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

HighscoreWindow::HighscoreWindow(const Meters& meters, QWidget* parent)
    : QWidget(parent, Qt::Window), meters_(meters) {
    setObjectName("Highscore");
    setWindowTitle("Quorvel - Highscore");
    setWindowIcon(resources::tableIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    table_ = new QTableWidget(0, 6, this);
    table_->setObjectName("highscoreList");
    table_->setAccessibleName("Biggest wins");
    table_->setHorizontalHeaderLabels({"#", "Win", "Hand", "Bet", "Doublings", "Time"});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

    highest_ = new QLabel(this);
    highest_->setObjectName("highestCredits");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(highest_);
    resize(520, 380);

    connect(&meters_, &Meters::gameEnded, this, &HighscoreWindow::refresh);
    // Should the table go first, its meters go with it: close instead of reading them.
    connect(&meters_, &QObject::destroyed, this, [this] {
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
    const auto& statistics = meters_.statistics();
    const auto& list = statistics.highscores();
    table_->setRowCount(static_cast<int>(list.size()));
    for (int row = 0; row < static_cast<int>(list.size()); ++row) {
        const engine::Highscore& entry = list[static_cast<std::size_t>(row)];
        const QString hand =
            entry.hand ? QString::fromUtf8(
                             engine::categoryName(*entry.hand).data(),
                             static_cast<qsizetype>(engine::categoryName(*entry.hand).size()))
                       : QString();
        const QTime time =
            QDateTime::fromSecsSinceEpoch(
                std::chrono::duration_cast<std::chrono::seconds>(entry.when.time_since_epoch())
                    .count())
                .time();
        table_->setItem(row, 0, cell(QString::number(row + 1)));
        table_->setItem(row, 1, cell(QString::number(entry.amount)));
        table_->setItem(row, 2, cell(hand, Qt::AlignLeft));
        table_->setItem(row, 3, cell(QString::number(entry.bet)));
        // Gamble turns won before the win was taken: 2 means four times the pay.
        table_->setItem(row, 4, cell(QString::number(entry.doublings)));
        table_->setItem(row, 5, cell(time.toString("HH:mm:ss")));
    }
    highest_->setText(QString("Highest credit balance: %1").arg(statistics.highestCredits()));
}

}  // namespace quorvel::meters
