// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quorvel::meters {

// Asks on window whether to clear what records names ("the statistics"), with Cancel
// the default, and clears only on Clear: clear does it and says whether it could,
// filling in the problem when not, which a warning then names. Asked without a nested
// event loop, so the window may go while the question is open; the question goes
// with it.
void askBeforeClearing(QWidget& window, const QString& question, const QString& records,
                       std::function<bool(QString* problem)> clear);

}  // namespace quorvel::meters
