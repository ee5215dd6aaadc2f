// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTableWidget;

namespace quorvel::meters {

// Names every cell of a table, but the row's own in the first column, by its column's
// heading and its text ("Hits: 3"), as a screen reader reads it: Orca reads a whole
// row of a Qt table as it arrives on it, and finds no headings for Qt's cells.
void nameCellsByHeadings(QTableWidget& table);

// Gives the table the width its headings and cells need to show whole, so that in
// every language no hand's name and no figure is cut short with "...".
void keepTextsWhole(QTableWidget& table);

}  // namespace quorvel::meters
