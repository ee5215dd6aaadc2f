// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategychartfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>

#include "engine/holdpattern.h"

namespace quorvel::review {
namespace {

// The build writes some 30 lines a stake in a few kilobytes: anything near these is
// not its file.
constexpr qint64 kMaxChartBytes = 1 << 20;
constexpr qsizetype kMaxChartLines = 1000;
// A coin's worth of the royal flush at five coins is the most a hold returns.
constexpr double kMaxLineValue = 800;

const QString kFiveCoinsList = QStringLiteral("fiveCoins");
const QString kFewerCoinsList = QStringLiteral("fewerCoins");

// A whole number in [least, most], else nullopt.
std::optional<int> wholeNumber(const QJsonValue& value, int least, int most) {
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (number != std::floor(number) || number < least || number > most) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// Reads one stake's lines into `into`; a problem where something is wrong.
QString readChartLines(const QJsonObject& chart, const QString& name,
                       std::vector<ChartEntry>& into) {
    const QJsonValue list = chart.value(name);
    if (!list.isArray()) {
        //: A problem found in the strategy chart's file. %1 names a list in it, as the
        //: file spells it.
        return QCoreApplication::translate("StrategyChartFile", "\"%1\" is missing or not a list")
            .arg(name);
    }
    const QJsonArray lines = list.toArray();
    if (lines.isEmpty()) {
        //: A problem found in the strategy chart's file. %1 names a list of the chart's
        //: lines, as the file spells it.
        return QCoreApplication::translate("StrategyChartFile", "\"%1\" holds no lines").arg(name);
    }
    if (lines.size() > kMaxChartLines) {
        //: A problem found in the strategy chart's file, which holds some 30 lines a
        //: stake. %1 names a list of the chart's lines, as the file spells it.
        return QCoreApplication::translate("StrategyChartFile", "\"%1\" holds far too many lines")
            .arg(name);
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).isObject()) {
            //: A problem found in the strategy chart's file. %1 is the place of a line in
            //: the list %2, 1 for the first; an object is a group of named fields.
            return QCoreApplication::translate("StrategyChartFile",
                                               "line %1 of \"%2\" is not an object")
                .arg(i + 1)
                .arg(name);
        }
        const QJsonObject line = lines.at(i).toObject();
        QString wrong;
        auto field = [&](const char* key, int least, int most) {
            const std::optional<int> read =
                wholeNumber(line.value(QLatin1String(key)), least, most);
            if (!read && wrong.isEmpty()) {
                wrong = QLatin1String(key);
            }
            return read.value_or(-1);
        };
        ChartEntry entry;
        // Other is no line: it names the holds no chart keeps.
        const int shape = field("shape", 0, static_cast<int>(engine::HoldShape::Other) - 1);
        entry.key.shape = static_cast<engine::HoldShape>(shape);
        entry.key.cards = field("cards", -1, 5);
        entry.key.highCards = field("highCards", -1, 5);
        entry.key.straights = field("straights", -1, 10);
        entry.key.points = field("points", -1, 20);
        entry.key.ace = field("ace", -1, 1);
        // Ranks are bits 2 (the two) to 14 (the ace).
        const int ranks = field("ranks", 0, 0x7FFC);
        if (wrong.isEmpty() && (ranks & 0x3) != 0) {
            wrong = QStringLiteral("ranks");
        }
        entry.key.ranks = static_cast<std::uint16_t>(ranks);
        auto figure = [&](const char* key, double most) {
            const QJsonValue value = line.value(QLatin1String(key));
            const double number = value.toDouble(-1);
            if (wrong.isEmpty() &&
                (!value.isDouble() || !std::isfinite(number) || number < 0 || number > most)) {
                wrong = QLatin1String(key);
            }
            return number;
        };
        entry.value = figure("value", kMaxLineValue);
        entry.share = figure("share", 1);
        if (!wrong.isEmpty()) {
            //: A problem found in the strategy chart's file. %1 is the place of a line in
            //: the list %2, 1 for the first; %3 names one of the line's fields, as the
            //: file spells it.
            return QCoreApplication::translate(
                       "StrategyChartFile", "line %1 of \"%2\": \"%3\" is missing or out of range")
                .arg(i + 1)
                .arg(name, wrong);
        }
        into.push_back(entry);
    }
    return {};
}

}  // namespace

std::optional<StrategyChart> readStrategyChart(const QString& path, QString* problem) {
    auto fail = [&](const QString& what) -> std::optional<StrategyChart> {
        if (problem != nullptr) {
            //: %1 is the file of the strategy chart, %2 what is wrong with it.
            *problem = QCoreApplication::translate("StrategyChartFile",
                                                   "The strategy chart %1 is damaged: %2.")
                           .arg(QDir::toNativeSeparators(path), what);
        }
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem != nullptr) {
            //: %1 is the file of the strategy chart, %2 the system's reason.
            *problem = QCoreApplication::translate("StrategyChartFile",
                                                   "The strategy chart %1 cannot be read: %2.")
                           .arg(QDir::toNativeSeparators(path), file.errorString());
        }
        return std::nullopt;
    }
    // A file that grows as it is read is refused by its length read, not its size.
    const QByteArray bytes = file.read(kMaxChartBytes + 1);
    if (bytes.size() > kMaxChartBytes) {
        return fail(QCoreApplication::translate("StrategyChartFile", "it is far too large"));
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        //: %1 is the reader's own account of what it could not read.
        return fail(QCoreApplication::translate("StrategyChartFile", "it is not JSON (%1)")
                        .arg(error.errorString()));
    }
    const QJsonObject chart = document.object();
    const QJsonValue version = chart.value(QStringLiteral("version"));
    if (!document.isObject() || !version.isDouble() ||
        chart.value(QStringLiteral("format")).toString() !=
            QLatin1String(tools::kChartFormat.data(),
                          static_cast<qsizetype>(tools::kChartFormat.size()))) {
        return fail(QCoreApplication::translate("StrategyChartFile",
                                                "it is not a strategy chart of this game"));
    }
    // The build writes the file with the game: another version is another build's.
    if (version.toDouble() != tools::kChartVersion) {
        //: %1 is the version the file gives, %2 the one this game reads.
        return fail(QCoreApplication::translate("StrategyChartFile",
                                                "it is of version %1, this game reads version %2")
                        .arg(version.toDouble())
                        .arg(tools::kChartVersion));
    }
    StrategyChart read;
    for (const auto& [name, lines] : {std::pair{kFiveCoinsList, &read.fiveCoins},
                                      std::pair{kFewerCoinsList, &read.fewerCoins}}) {
        if (const QString wrong = readChartLines(chart, name, *lines); !wrong.isEmpty()) {
            return fail(wrong);
        }
    }
    return read;
}

QString strategyChartPath(const QString& dataFolder) {
    return QDir(dataFolder)
        .filePath(QString::fromUtf8(tools::kChartFile.data(),
                                    static_cast<qsizetype>(tools::kChartFile.size())));
}

std::optional<std::size_t> lineKeeping(const std::vector<ChartEntry>& lines,
                                       const std::array<engine::CardCode, 5>& dealt,
                                       unsigned mask) {
    for (std::size_t k = 0; k < dealt.size(); ++k) {
        for (std::size_t j = 0; j < k; ++j) {
            if (dealt[j] == dealt[k]) {
                return std::nullopt;
            }
        }
        if (!engine::isCard(dealt[k])) {
            return std::nullopt;
        }
    }
    if (mask >= 32) {
        return std::nullopt;
    }
    const engine::HoldPattern pattern = engine::classifyHold(dealt, mask);
    if (pattern.shape == engine::HoldShape::Other) {
        return std::nullopt;
    }
    const tools::LineKey hold = tools::lineOf(pattern);
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (tools::covers(lines[at].key, hold)) {
            return at;
        }
    }
    return std::nullopt;
}

}  // namespace quorvel::review
