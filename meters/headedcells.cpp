// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "headedcells.h"

#include <QTableWidget>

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
                item->setData(Qt::AccessibleTextRole,
                              QTableWidget::tr("%1: %2").arg(heading->text(), item->text()));
            }
        }
    }
}

}  // namespace quorvel::meters
