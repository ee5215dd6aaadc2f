// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tablefonts.h"

#include <QStringList>
#include <array>

namespace quorvel::table {
namespace {

struct StandIn {
    const char* designFamily;
    QStringList families;  // first choice, then fallbacks
    QFont::Weight weight;  // the face's own weight; Normal = normal or bold by the design
};

const std::array<StandIn, 4>& standIns() {
    static const std::array<StandIn, 4> table = {{
        {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}, QFont::Normal},
        {"Courier New", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}, QFont::Normal},
        // Arial Black is a black weight by itself, whatever the bold flag says.
        {"Arial Black", {"Roboto", "Liberation Sans", "DejaVu Sans"}, QFont::Black},
        // Impact is a heavy condensed face; Bebas Neue has that shape for capitals.
        {"Impact", {"Bebas Neue", "Roboto Condensed", "DejaVu Sans"}, QFont::Bold},
    }};
    return table;
}

}  // namespace

QFont designFont(const toolkit::Font& font, int pixelSize) {
    QFont result;
    const QString family = QString::fromStdString(font.family);
    QStringList families{family};
    QFont::Weight weight = font.bold ? QFont::Bold : QFont::Normal;
    for (const StandIn& standIn : standIns()) {
        if (family.compare(QLatin1String(standIn.designFamily), Qt::CaseInsensitive) == 0) {
            families = standIn.families;
            if (standIn.weight != QFont::Normal) {
                weight = standIn.weight;
            }
            break;
        }
    }
    result.setFamilies(families);
    result.setWeight(weight);
    result.setPixelSize(pixelSize);
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}

void installFontSubstitutions() {
    for (const StandIn& standIn : standIns()) {
        QFont::insertSubstitutions(QLatin1String(standIn.designFamily), standIn.families);
    }
}

}  // namespace quorvel::table
