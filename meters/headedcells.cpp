// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "headedcells.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <algorithm>

namespace quorvel::meters {

void nameCellsByHeadings(QTableWidget& table) {
    for (int column = 1; column < table.columnCount(); ++column) {
        const QTableWidgetItem* heading = table.horizontalHeaderItem(column);
        if (heading == nullptr) {
            continue;
        }
        for (int row = 0; row < table.rowCount(); ++row) {
            if (QTableWidgetItem* item = table.item(row, column)) {
                //: A cell of a table as a screen reader says it: its column's heading,
                //: then its text ("Hits: 3").
                // A long heading may break over two lines; it is read as one.
                item->setData(
                    Qt::AccessibleTextRole,
                    QTableWidget::tr("%1: %2").arg(heading->text().simplified(), item->text()));
            }
        }
    }
}

void keepTextsWhole(QTableWidget& table) {
    const QHeaderView& header = *table.horizontalHeader();
    // Each cell as the view's delegate sizes it, and a grid line beside it, as the
    // view itself sizes a column to its contents.
    QStyleOptionViewItem option;
    option.initFrom(table.viewport());
    option.font = table.font();
    option.widget = &table;
    const int grid = table.showGrid() ? 1 : 0;
    int width = 2 * table.frameWidth();
    for (int column = 0; column < table.columnCount(); ++column) {
        int needed = header.sectionSizeHint(column);
        for (int row = 0; row < table.rowCount(); ++row) {
            const QModelIndex index = table.model()->index(row, column);
            needed = std::max(needed, table.itemDelegate()->sizeHint(option, index).width() + grid);
        }
        width += needed;
    }
    table.setMinimumWidth(width);
}

}  // namespace quorvel::meters
