// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscoretable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <utility>

#include "handkeys.h"

namespace quorvel::saved {
namespace {

const QString kHighscores = QStringLiteral("highscores");
const QString kHighestCredits = QStringLiteral("highestCredits");
const QString kWin = QStringLiteral("win");
const QString kHand = QStringLiteral("hand");
const QString kBet = QStringLiteral("bet");
const QString kDoublings = QStringLiteral("doublings");
const QString kTime = QStringLiteral("time");

// More than a file of ours could hold, however it came to be.
constexpr qsizetype kMaxEntriesRead = 1000;
constexpr qint64 kMaxAmount = std::numeric_limits<std::int32_t>::max();
// Times a clock of this program can hold, to the second.
const QDateTime kEarliest = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
const QDateTime kLatest(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC);

std::int64_t seconds(const engine::Highscore& entry) {
    return std::chrono::duration_cast<std::chrono::seconds>(entry.when.time_since_epoch()).count();
}

bool before(const engine::Highscore& a, const engine::Highscore& b) {
    if (a.amount != b.amount) {
        return a.amount > b.amount;
    }
    return a.when < b.when;
}

}  // namespace

void HighscoreTable::add(const std::vector<engine::Highscore>& wins) {
    entries.insert(entries.end(), wins.begin(), wins.end());
    std::stable_sort(entries.begin(), entries.end(), before);
    if (entries.size() > kLength) {
        entries.resize(kLength);
    }
}

void HighscoreTable::add(const HighscoreTable& other) {
    add(other.entries);
    highestCredits = std::max(highestCredits, other.highestCredits);
}

bool HighscoreTable::operator==(const HighscoreTable& other) const {
    auto same = [](const engine::Highscore& a, const engine::Highscore& b) {
        return a.amount == b.amount && a.hand == b.hand && a.bet == b.bet &&
               a.doublings == b.doublings && seconds(a) == seconds(b);
    };
    return highestCredits == other.highestCredits &&
           std::equal(entries.begin(), entries.end(), other.entries.begin(), other.entries.end(),
                      same);
}

QByteArray HighscoreFormat::write(const HighscoreTable& table) {
    QJsonArray list;
    for (const engine::Highscore& entry : table.entries) {
        QJsonObject row;
        row.insert(kWin, entry.amount);
        row.insert(kHand, entry.hand ? QJsonValue(handKey(*entry.hand)) : QJsonValue());
        row.insert(kBet, entry.bet);
        row.insert(kDoublings, entry.doublings);
        row.insert(kTime,
                   QDateTime::fromSecsSinceEpoch(seconds(entry), Qt::UTC).toString(Qt::ISODate));
        list.append(row);
    }
    QJsonObject object;
    object.insert(kHighscores, list);
    object.insert(kHighestCredits, table.highestCredits);
    return closeEnvelope(object, kFormat, kVersion);
}

HighscoreFormat::Parsed HighscoreFormat::read(const QByteArray& bytes) {
    Parsed parsed;
    std::optional<QJsonObject> object = openRecord(bytes, kFormat, kVersion, parsed);
    if (!object) {
        return parsed;
    }
    FieldReader fields(std::move(*object));
    HighscoreTable& table = parsed.content;
    table.highestCredits = static_cast<std::int32_t>(fields.count(kHighestCredits, kMaxAmount));
    const QJsonArray list = fields.array(kHighscores);
    if (list.size() > kMaxEntriesRead) {
        //: A problem found in the saved high scores, quoted in a longer message. %1 is the
        //: name of the list of wins, as the file spells it.
        fields.fail(QCoreApplication::translate("HighscoreTable", "\"%1\" holds far too many wins")
                        .arg(kHighscores));
    }
    std::vector<engine::Highscore> wins;
    for (qsizetype i = 0; fields.ok() && i < list.size(); ++i) {
        if (!list.at(i).isObject()) {
            //: A problem found in the saved high scores, quoted in a longer message. %1 is
            //: the place of a win in the list, 1 for the biggest; an object is a group of
            //: named fields.
            fields.fail(QCoreApplication::translate("HighscoreTable", "win %1 is not an object")
                            .arg(i + 1));
            break;
        }
        //: The place of a win in the saved high scores, 1 for the biggest. It names where a
        //: problem was found, before a colon: "win 3: "bet" is not 1 to 5".
        const QString where = QCoreApplication::translate("HighscoreTable", "win %1").arg(i + 1);
        const QJsonObject row = list.at(i).toObject();
        FieldReader entry(row, where);
        engine::Highscore win;
        win.amount = static_cast<std::int32_t>(entry.count(kWin, kMaxAmount));
        if (entry.ok() && win.amount == 0) {
            //: A problem found in a win of the saved high scores. %1 is the name of the
            //: field holding the credits won, as the file spells it.
            entry.fail(QCoreApplication::translate("HighscoreTable", "\"%1\" is 0").arg(kWin));
        }
        const QJsonValue hand = row.value(kHand);
        if (!hand.isNull()) {
            win.hand = handFromKey(hand.toString());
            if (!win.hand) {
                //: A problem found in a win of the saved high scores. %1 is the name of the
                //: field holding the hand, as the file spells it.
                entry.fail(
                    QCoreApplication::translate("HighscoreTable", "\"%1\" is not a winning hand")
                        .arg(kHand));
            }
        }
        win.bet = static_cast<int>(entry.count(kBet, engine::kMaxBet));
        if (entry.ok() && win.bet < engine::kMinBet) {
            //: A problem found in a win of the saved high scores. %1 is the name of the
            //: field holding the bet, as the file spells it.
            entry.fail(
                QCoreApplication::translate("HighscoreTable", "\"%1\" is not 1 to 5").arg(kBet));
        }
        win.doublings = static_cast<int>(entry.count(kDoublings, 5));
        const QDateTime when = QDateTime::fromString(entry.text(kTime), Qt::ISODate);
        const bool inRange = when.isValid() && when >= kEarliest && when < kLatest;
        if (entry.ok() && !inRange) {
            //: A problem found in a win of the saved high scores. %1 is the name of the
            //: field holding the date and time of the win, as the file spells it.
            entry.fail(
                QCoreApplication::translate("HighscoreTable", "\"%1\" is not a time").arg(kTime));
        }
        // Only a time in range is converted: the system clock counts nanoseconds in 64
        // bits, which end in the year 2262.
        win.when = std::chrono::system_clock::time_point(
            std::chrono::seconds(inRange ? when.toSecsSinceEpoch() : 0));
        if (!entry.ok()) {
            fields.fail(entry.problem());
        }
        wins.push_back(win);
    }
    if (!fields.ok()) {
        parsed.state = Envelope::State::Unreadable;
        parsed.problem = fields.problem();
        parsed.content = {};
        return parsed;
    }
    table.add(wins);
    return parsed;
}

}  // namespace quorvel::saved
