// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adviceline.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace quorvel::table {
namespace {

// Hundredths of a credit per coin, as the language writes them: "1.47", "1,47".
QString perCoin(std::int64_t hundredths) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(hundredths) / 100.0, 'f', 2);
}

}  // namespace

std::string AdviceLine::bestLine(const engine::HoldAdvice& advice) const {
    const unsigned best = advice.best();
    const QString worth = perCoin(advice.worthHundredths(best));
    if (best == 0) {
        //: The advice line under the table's buttons, at most 45 characters with %1
        //: up to "800.00": the value per coin of drawing five new cards.
        return tr("Best: hold nothing, draw five (%1)").arg(worth).toStdString();
    }
    QStringList cards;
    for (int k = 0; k < 5; ++k) {
        if ((best & (1u << k)) != 0) {
            cards << QString::fromStdString(
                engine::adviceCardName(advice.dealt()[static_cast<std::size_t>(k)]));
        }
    }
    //: The advice line under the table's buttons, at most 45 characters: %1 the cards
    //: to hold (up to five, as "J♥ Q♥ K♥"), %2 their value per coin (up to "800.00").
    return tr("Best: hold %1 (%2)").arg(cards.join(QLatin1Char(' ')), worth).toStdString();
}

std::string AdviceLine::costLine(const engine::HoldAdvice& advice, unsigned heldMask) const {
    const std::int64_t cost = advice.costHundredths(heldMask);
    //: What a hold costs when it is below a hundredth: "<0.01".
    const QString costs = cost == 0 ? tr("<%1").arg(perCoin(1)) : perCoin(cost);
    //: The advice line when DRAW was held back, at most 45 characters: %1 the value
    //: per coin of the player's hold, %2 what it costs against the best (each up to
    //: "800.00"); DRAW is the button's lettering and stays as it is.
    return tr("Yours %1, costs %2 - DRAW again")
        .arg(perCoin(advice.worthHundredths(heldMask)), costs)
        .toStdString();
}

}  // namespace quorvel::table
