// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

namespace quorvel::table {

// A control's text as the player reads it: the few words the design writes (the
// signature line, the tooltips) in the player's language; the machine's face, the
// numbers and the advice line, which come worded, as they are.
inline QString shownText(const std::string& text) {
    return QCoreApplication::translate("Form1Model", text.c_str());
}

}  // namespace quorvel::table
