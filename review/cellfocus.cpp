// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellfocus.h"

#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>

namespace quorvel::review {
namespace {

class CellFocus : public QObject {
public:
    explicit CellFocus(QTableWidget& table) : QObject(&table), table_(&table) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == table_ && event->type() == QEvent::FocusIn && QAccessible::isActive()) {
            // After the table's own focus event, which names the table.
            QTimer::singleShot(0, this, [this] { tell(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void tell() {
        if (!table_ || !table_->hasFocus() || !table_->currentIndex().isValid()) {
            return;
        }
        // The cell's place among the table's accessible children: the row of headings
        // first, and in every row a place for the row's own heading, which Qt's
        // accessible table counts even where the view hides it.
        const QModelIndex current = table_->currentIndex();
        const int corner = 1;
        const int headings = table_->horizontalHeader()->isHidden() ? 0 : 1;
        QAccessibleEvent focus(table_, QAccessible::Focus);
        focus.setChild((current.row() + headings) * (table_->columnCount() + corner) +
                       current.column() + corner);
        QAccessible::updateAccessibility(&focus);
    }

    QPointer<QTableWidget> table_;
};

}  // namespace

void announceCurrentCellOnFocus(QTableWidget& table) {
    table.installEventFilter(new CellFocus(table));
}

}  // namespace quorvel::review
