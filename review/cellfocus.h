// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTableWidget;

namespace quorvel::review {

// Makes a screen reader say the current row whenever the table takes the focus. Qt
// tells of a cell only when the current one changes while the table has the focus: a
// table that opens with a row already chosen would be heard as "table" alone, with
// nothing of the row the player is on.
void announceCurrentCellOnFocus(QTableWidget& table);

}  // namespace quorvel::review
