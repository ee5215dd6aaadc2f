// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "engine/paytable.h"

namespace quorvel::meters {

// A winning hand as the statistics and high scores name it: the paytable's name in
// English ("PR J OR BETTER"), the hand's name in another language.
inline QString handText(engine::Category category) {
    const std::string_view name = engine::categoryName(category);
    return QCoreApplication::translate("Paytable", std::string(name).c_str());
}

}  // namespace quorvel::meters
