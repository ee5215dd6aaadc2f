// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mistakes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringView>
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/cardcode.h"
#include "engine/paytable.h"

namespace quorvel::saved {
namespace {

const QString kMistakeList = QStringLiteral("mistakes");
const QString kMistakeTime = QStringLiteral("time");
const QString kMistakeSession = QStringLiteral("session");
const QString kMistakeBet = QStringLiteral("bet");
const QString kMistakeDealt = QStringLiteral("dealt");
const QString kMistakeHeld = QStringLiteral("held");
const QString kMistakeBest = QStringLiteral("best");
const QString kMistakeHeldValue = QStringLiteral("heldValue");
const QString kMistakeBestValue = QStringLiteral("bestValue");
const QString kMistakeWarned = QStringLiteral("warned");

// Every hold of five positions.
constexpr qint64 kMaxHoldMask = 31;

// Times a clock of this program can hold, to the millisecond: the system clock counts
// nanoseconds in 64 bits, which end in the year 2262.
constexpr qint64 kEarliestMs = 0;
const qint64 kLatestMs = QDateTime(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();

qint64 mistakeMs(const engine::Mistake& mistake) {
    return std::chrono::floor<std::chrono::milliseconds>(mistake.when.time_since_epoch()).count();
}

bool madeEarlier(const KeptMistake& a, const KeptMistake& b) {
    return a.mistake.when < b.mistake.when;
}

// The five cards of a deal, each once; nothing for anything else.
std::optional<std::array<engine::CardCode, 5>> dealtCards(const QJsonArray& names) {
    std::array<engine::CardCode, 5> cards{};
    if (names.size() != static_cast<qsizetype>(cards.size())) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const QJsonValue name = names.at(static_cast<qsizetype>(k));
        const std::optional<engine::CardCode> card =
            name.isString() ? engine::parseCard(name.toString().toStdString()) : std::nullopt;
        if (!card || std::find(cards.begin(), cards.begin() + k, *card) != cards.begin() + k) {
            return std::nullopt;
        }
        cards[k] = *card;
    }
    return cards;
}

// Text as a JSON string: anything but printable ASCII as \\u escapes of its UTF-16
// units, so that whatever text a file gave is written back exactly.
void appendText(QByteArray& out, QStringView text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u >= 0x20 && u < 0x7f) {
            out += static_cast<char>(u);
        } else {
            const char escape[] = {
                '\\',        'u', kHex[(u >> 12) & 15], kHex[(u >> 8) & 15], kHex[(u >> 4) & 15],
                kHex[u & 15]};
            out.append(escape, sizeof escape);
        }
    }
    out += '"';
}

// One mistake's fields put together before they join the file, in one piece: appended
// to the file a few characters at a time, they took most of the writer's time. Every
// field is short, a number at most the 24 characters of a double, so the room is ample.
class Fields {
public:
    std::string_view text() const { return {room_.data(), size_}; }

    void raw(std::string_view text) {
        const std::size_t size = std::min(text.size(), room_.size() - size_);
        std::copy_n(text.data(), size, room_.data() + size_);
        size_ += size;
    }
    // ,"key": for the keys of ours, ASCII words.
    void key(const QString& key) {
        raw(size_ == 0 ? "\"" : ",\"");
        for (const QChar c : key) {
            if (size_ < room_.size()) {
                room_[size_++] = static_cast<char>(c.unicode());
            }
        }
        raw("\":");
    }
    template <typename Number>
    void number(Number value) {
        char digits[32];
        const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), value);
        raw({digits, static_cast<std::size_t>(end.ptr - digits)});
    }
    // "2026-12-14T09:21:00.123Z", as Qt::ISODateWithMs reads it, for a time from 1970
    // to 2200.
    void time(qint64 ms) {
        using namespace std::chrono;
        const sys_time<milliseconds> when{milliseconds(ms)};
        const sys_days day = floor<days>(when);
        const year_month_day date{day};
        const hh_mm_ss<milliseconds> clock{when - day};
        raw("\"");
        digits(static_cast<unsigned>(static_cast<int>(date.year())), 4);
        raw("-");
        digits(static_cast<unsigned>(date.month()), 2);
        raw("-");
        digits(static_cast<unsigned>(date.day()), 2);
        raw("T");
        digits(static_cast<unsigned>(clock.hours().count()), 2);
        raw(":");
        digits(static_cast<unsigned>(clock.minutes().count()), 2);
        raw(":");
        digits(static_cast<unsigned>(clock.seconds().count()), 2);
        raw(".");
        digits(static_cast<unsigned>(clock.subseconds().count()), 3);
        raw("Z\"");
    }

private:
    void digits(unsigned value, std::size_t width) {
        char text[4] = {};
        for (std::size_t k = width; k-- > 0;) {
            text[k] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        raw({text, width});
    }

    std::array<char, 512> room_{};
    std::size_t size_ = 0;
};

}  // namespace

void MistakeList::add(const MistakeList& other) {
    entries.insert(entries.end(), other.entries.begin(), other.entries.end());
    std::stable_sort(entries.begin(), entries.end(), madeEarlier);
    if (entries.size() > kLength) {
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(kLength));
    }
}

QByteArray MistakeFormat::write(const MistakeList& list) {
    // Every game that adds a mistake writes the whole list, so it is written by hand:
    // through QJsonObject and QJsonDocument a full list took milliseconds, here a tenth
    // of one. The reader is QJsonDocument's, and it reads all this writes.
    QByteArray out;
    out.reserve(static_cast<qsizetype>(list.entries.size()) * 240 + 64);
    out += "{\"format\":";
    appendText(out, kFormat);
    out += ",\"version\":";
    out += QByteArray::number(kVersion);
    out += ",\"";
    out += kMistakeList.toLatin1();
    out += "\":[";
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const engine::Mistake& m = list.entries[i].mistake;
        Fields fields;
        fields.key(kMistakeTime);
        // A clock set before 1970 would leave a time no reader takes: the file would be
        // moved aside at the next start.
        fields.time(std::clamp(mistakeMs(m), kEarliestMs, kLatestMs - 1));
        fields.key(kMistakeBet);
        fields.number(m.bet);
        fields.key(kMistakeDealt);
        for (std::size_t k = 0; k < m.dealt.size(); ++k) {
            fields.raw(k == 0 ? "[\"" : "\",\"");
            fields.raw(engine::shortName(m.dealt[k]));
        }
        fields.raw("\"]");
        fields.key(kMistakeHeld);
        fields.number(m.heldMask);
        fields.key(kMistakeBest);
        fields.number(m.bestMask);
        fields.key(kMistakeHeldValue);
        fields.number(m.heldValue);
        fields.key(kMistakeBestValue);
        fields.number(m.bestValue);
        fields.key(kMistakeWarned);
        fields.raw(m.warned ? "true" : "false");
        fields.key(kMistakeSession);
        out += i == 0 ? "{" : ",{";
        out.append(fields.text().data(), static_cast<qsizetype>(fields.text().size()));
        appendText(out, list.entries[i].session);
        out += '}';
    }
    out += "]}";
    return out;
}

MistakeFormat::Parsed MistakeFormat::read(const QByteArray& bytes) {
    Parsed parsed;
    std::optional<QJsonObject> object = openRecord(bytes, kFormat, kVersion, parsed);
    if (!object) {
        return parsed;
    }
    FieldReader fields(std::move(*object));
    const QJsonArray list = fields.array(kMistakeList);
    if (list.size() > static_cast<qsizetype>(MistakeList::kLength)) {
        //: A problem found in the saved review of mistakes, quoted in a longer message.
        //: %1 is the name of the list of mistakes, as the file spells it; %2 the most it
        //: can hold.
        fields.fail(QCoreApplication::translate("MistakeList", "\"%1\" holds more than %2 mistakes")
                        .arg(kMistakeList, QString::number(MistakeList::kLength)));
    }
    MistakeList read;
    for (qsizetype i = 0; fields.ok() && i < list.size(); ++i) {
        if (!list.at(i).isObject()) {
            //: A problem found in the saved review of mistakes, quoted in a longer
            //: message. %1 is the place of a mistake in the list, 1 for the oldest; an
            //: object is a group of named fields.
            fields.fail(QCoreApplication::translate("MistakeList", "mistake %1 is not an object")
                            .arg(i + 1));
            break;
        }
        //: The place of a mistake in the saved review of mistakes, 1 for the oldest. It
        //: names where a problem was found, before a colon: "mistake 3: "bet" is not 1
        //: to 5".
        const QString where = QCoreApplication::translate("MistakeList", "mistake %1").arg(i + 1);
        const QJsonObject row = list.at(i).toObject();
        FieldReader entry(row, where);
        KeptMistake kept;
        engine::Mistake& m = kept.mistake;

        const QDateTime when = QDateTime::fromString(entry.text(kMistakeTime), Qt::ISODateWithMs);
        const qint64 ms = when.isValid() ? when.toMSecsSinceEpoch() : -1;
        const bool inRange = ms >= kEarliestMs && ms < kLatestMs;
        if (entry.ok() && !inRange) {
            //: A problem found in a mistake of the saved review of mistakes. %1 is the name
            //: of the field holding the date and time of the game, as the file spells it.
            entry.fail(QCoreApplication::translate("MistakeList", "\"%1\" is not a time")
                           .arg(kMistakeTime));
        }
        // Only a time in range is converted: past 2262 the clock's nanoseconds overflow.
        m.when = std::chrono::system_clock::time_point(std::chrono::milliseconds(inRange ? ms : 0));
        kept.session = entry.text(kMistakeSession);
        m.bet = static_cast<int>(entry.count(kMistakeBet, engine::kMaxBet));
        if (entry.ok() && m.bet < engine::kMinBet) {
            //: A problem found in a mistake of the saved review of mistakes. %1 is the name
            //: of the field holding the bet, as the file spells it.
            entry.fail(QCoreApplication::translate("MistakeList", "\"%1\" is not 1 to 5")
                           .arg(kMistakeBet));
        }
        const QJsonArray names = entry.array(kMistakeDealt);
        if (entry.ok()) {
            const std::optional<std::array<engine::CardCode, 5>> dealt = dealtCards(names);
            if (dealt) {
                m.dealt = *dealt;
            } else {
                //: A problem found in a mistake of the saved review of mistakes. %1 is the
                //: name of the field holding the cards dealt, as the file spells it.
                entry.fail(
                    QCoreApplication::translate("MistakeList", "\"%1\" is not five different cards")
                        .arg(kMistakeDealt));
            }
        }
        m.heldMask = static_cast<unsigned>(entry.count(kMistakeHeld, kMaxHoldMask));
        m.bestMask = static_cast<unsigned>(entry.count(kMistakeBest, kMaxHoldMask));
        m.heldValue = entry.amount(kMistakeHeldValue);
        m.bestValue = entry.amount(kMistakeBestValue);
        if (entry.ok() && m.heldValue > m.bestValue) {
            //: A problem found in a mistake of the saved review of mistakes: the value of
            //: the hold played is more than the value of the best hold. %1 and %2 are the
            //: names of the two fields, as the file spells them.
            entry.fail(QCoreApplication::translate("MistakeList", "\"%1\" is more than \"%2\"")
                           .arg(kMistakeHeldValue, kMistakeBestValue));
        }
        const QJsonValue warned = row.value(kMistakeWarned);
        if (entry.ok() && !warned.isBool()) {
            //: A problem found in a mistake of the saved review of mistakes. %1 is the name
            //: of a field, as the file spells it, that holds true or false (never
            //: translated).
            entry.fail(QCoreApplication::translate("MistakeList", "\"%1\" is not true or false")
                           .arg(kMistakeWarned));
        }
        m.warned = warned.toBool();
        if (!entry.ok()) {
            fields.fail(entry.problem());
        }
        read.entries.push_back(std::move(kept));
    }
    if (!fields.ok()) {
        parsed.state = Envelope::State::Unreadable;
        parsed.problem = fields.problem();
        parsed.content = {};
        return parsed;
    }
    // Into order, whatever order the file was in.
    parsed.content.add(read);
    return parsed;
}

}  // namespace quorvel::saved
