// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <optional>

#include "engine/paytable.h"

namespace quorvel::saved {

// The winning hands as the files name them: stable words, whatever the table's
// captions become.
inline constexpr std::array<const char*, 9> kHandKeys = {
    "royalFlush", "straightFlush", "fourOfAKind", "fullHouse",     "flush",
    "straight",   "threeOfAKind",  "twoPairs",    "jacksOrBetter",
};

inline QString handKey(engine::Category category) {
    return QLatin1String(kHandKeys[static_cast<std::size_t>(category)]);
}

inline std::optional<engine::Category> handFromKey(const QString& key) {
    for (std::size_t i = 0; i < kHandKeys.size(); ++i) {
        if (key == QLatin1String(kHandKeys[i])) {
            return engine::kCategories[i];
        }
    }
    return std::nullopt;
}

}  // namespace quorvel::saved
