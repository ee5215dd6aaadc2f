// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paytable.h"

namespace quorvel::engine {

std::string_view categoryName(Category category) {
    constexpr std::array<std::string_view, 9> names = {
        "ROYAL FLUSH", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE",     "FLUSH",
        "STRAIGHT",    "3 OF A KIND",    "TWO PAIRS",   "PR J OR BETTER",
    };
    return names[static_cast<std::size_t>(category)];
}

}  // namespace quorvel::engine
