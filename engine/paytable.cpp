// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paytable.h"

// The names are marked for the catalogues (context "Paytable"): the windows and the
// analyser's output name the hands in the player's language; the table's paytable, the
// machine's face, keeps them as printed. This layer has no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace quorvel::engine {

std::string_view categoryName(Category category) {
    constexpr std::array<std::string_view, 9> names = {
        QT_TRANSLATE_NOOP("Paytable", "ROYAL FLUSH"),
        QT_TRANSLATE_NOOP("Paytable", "STRAIGHT FLUSH"),
        QT_TRANSLATE_NOOP("Paytable", "4 OF A KIND"),
        QT_TRANSLATE_NOOP("Paytable", "FULL HOUSE"),
        QT_TRANSLATE_NOOP("Paytable", "FLUSH"),
        QT_TRANSLATE_NOOP("Paytable", "STRAIGHT"),
        QT_TRANSLATE_NOOP("Paytable", "3 OF A KIND"),
        QT_TRANSLATE_NOOP("Paytable", "TWO PAIRS"),
        QT_TRANSLATE_NOOP("Paytable", "PR J OR BETTER"),
    };
    return names[static_cast<std::size_t>(category)];
}

}  // namespace quorvel::engine
