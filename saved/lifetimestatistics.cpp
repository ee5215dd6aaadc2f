// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lifetimestatistics.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/paytable.h"

#include "handkeys.h"

namespace quorvel::saved {
namespace {

// The keys the writer and the reader share; a key renamed here is no longer found in files already
// written, and its figure reads as missing.
const QString kGames = QStringLiteral("games");
const QString kCoinsBet = QStringLiteral("coinsBet");
const QString kCoinsWon = QStringLiteral("coinsWon");
const QString kGamesAtBet = QStringLiteral("gamesAtBet");
const QString kHits = QStringLiteral("hits");
const QString kGambleWon = QStringLiteral("gambleTurnsWon");
const QString kGambleLost = QStringLiteral("gambleTurnsLost");
const QString kLongestStreak = QStringLiteral("longestGambleStreak");
const QString kBiggestWin = QStringLiteral("biggestWin");
// The rating figures sit in an object of their own under this key, read through a second reader.
const QString kStrategy = QStringLiteral("strategy");
const QString kHoldsRated = QStringLiteral("holdsRated");
const QString kCostlyHolds = QStringLiteral("costlyHolds");
const QString kCreditsCost = QStringLiteral("creditsCost");
const QString kHeldValue = QStringLiteral("heldValue");
const QString kBestValue = QStringLiteral("bestValue");
const QString kCorrected = QStringLiteral("correctedAfterAdvice");
const QString kKeptAgainst = QStringLiteral("keptAgainstAdvice");

// A gamble ends after its fifth right guess.
constexpr qint64 kMaxStreak = 5;

}  // namespace

// Sums are subtracted field by field: games 10 earlier and 25 later give 15. A largest value has
// no difference, so the later one is taken whole. Added to a total that already holds the earlier
// figures, the result brings that total to the later ones.
LifetimeStatistics LifetimeStatistics::since(const LifetimeStatistics& earlier,
                                             const LifetimeStatistics& later) {
    LifetimeStatistics d;
    d.games = later.games - earlier.games;
    d.coinsBet = later.coinsBet - earlier.coinsBet;
    d.coinsWon = later.coinsWon - earlier.coinsWon;
    for (std::size_t i = 0; i < d.gamesAtBet.size(); ++i) {
        d.gamesAtBet[i] = later.gamesAtBet[i] - earlier.gamesAtBet[i];
    }
    for (std::size_t i = 0; i < d.hits.size(); ++i) {
        d.hits[i] = later.hits[i] - earlier.hits[i];
    }
    d.gambleTurnsWon = later.gambleTurnsWon - earlier.gambleTurnsWon;
    d.gambleTurnsLost = later.gambleTurnsLost - earlier.gambleTurnsLost;
    // The later streak and win already include the earlier ones, and add keeps the larger, so
    // copying them leaves the total's largest right.
    d.longestGambleStreak = later.longestGambleStreak;
    d.biggestWin = later.biggestWin;
    d.holdsRated = later.holdsRated - earlier.holdsRated;
    d.costlyHolds = later.costlyHolds - earlier.costlyHolds;
    d.creditsCost = later.creditsCost - earlier.creditsCost;
    d.heldValue = later.heldValue - earlier.heldValue;
    d.bestValue = later.bestValue - earlier.bestValue;
    d.correctedAfterAdvice = later.correctedAfterAdvice - earlier.correctedAfterAdvice;
    d.keptAgainstAdvice = later.keptAgainstAdvice - earlier.keptAgainstAdvice;
    return d;
}

// The counterpart of since: with a total of 100 games that includes an earlier 10, adding
// since(earlier 10, later 25) gives 115.
void LifetimeStatistics::add(const LifetimeStatistics& other) {
    games += other.games;
    coinsBet += other.coinsBet;
    coinsWon += other.coinsWon;
    for (std::size_t i = 0; i < gamesAtBet.size(); ++i) {
        gamesAtBet[i] += other.gamesAtBet[i];
    }
    for (std::size_t i = 0; i < hits.size(); ++i) {
        hits[i] += other.hits[i];
    }
    gambleTurnsWon += other.gambleTurnsWon;
    gambleTurnsLost += other.gambleTurnsLost;
    // These two are largest values, not sums, so they are combined by std::max.
    longestGambleStreak = std::max(longestGambleStreak, other.longestGambleStreak);
    biggestWin = std::max(biggestWin, other.biggestWin);
    holdsRated += other.holdsRated;
    costlyHolds += other.costlyHolds;
    creditsCost += other.creditsCost;
    heldValue += other.heldValue;
    bestValue += other.bestValue;
    correctedAfterAdvice += other.correctedAfterAdvice;
    keptAgainstAdvice += other.keptAgainstAdvice;
}

// Each count is cast to double before it goes into the JSON object; a double holds every whole
// number exactly up to 2^53.
QByteArray StatisticsFormat::write(const LifetimeStatistics& s) {
    QJsonObject object;
    object.insert(kGames, static_cast<double>(s.games));
    object.insert(kCoinsBet, static_cast<double>(s.coinsBet));
    object.insert(kCoinsWon, static_cast<double>(s.coinsWon));
    QJsonArray atBet;
    for (const std::int64_t games : s.gamesAtBet) {
        atBet.append(static_cast<double>(games));
    }
    object.insert(kGamesAtBet, atBet);
    // The hits become an object keyed by hand words, so the file does not rest on the paytable's
    // order, which only decides the index i.
    QJsonObject hits;
    for (std::size_t i = 0; i < s.hits.size(); ++i) {
        hits.insert(handKey(engine::kCategories[i]), static_cast<double>(s.hits[i]));
    }
    object.insert(kHits, hits);
    object.insert(kGambleWon, static_cast<double>(s.gambleTurnsWon));
    object.insert(kGambleLost, static_cast<double>(s.gambleTurnsLost));
    object.insert(kLongestStreak, static_cast<double>(s.longestGambleStreak));
    object.insert(kBiggestWin, static_cast<double>(s.biggestWin));
    QJsonObject strategy;
    strategy.insert(kHoldsRated, static_cast<double>(s.holdsRated));
    strategy.insert(kCostlyHolds, static_cast<double>(s.costlyHolds));
    // These three are fractional credits and go in as doubles without a cast.
    strategy.insert(kCreditsCost, s.creditsCost);
    strategy.insert(kHeldValue, s.heldValue);
    strategy.insert(kBestValue, s.bestValue);
    strategy.insert(kCorrected, static_cast<double>(s.correctedAfterAdvice));
    strategy.insert(kKeptAgainst, static_cast<double>(s.keptAgainstAdvice));
    object.insert(kStrategy, strategy);
    return closeEnvelope(object, kFormat, kVersion);
}

// openRecord checks the format and version and fills in the parsed state when it returns nothing.
// The fields below are then read in turn, with problems gathered by the readers.
StatisticsFormat::Parsed StatisticsFormat::read(const QByteArray& bytes) {
    Parsed parsed;
    std::optional<QJsonObject> object = openRecord(bytes, kFormat, kVersion, parsed);
    if (!object) {
        return parsed;
    }
    FieldReader fields(std::move(*object));
    LifetimeStatistics& s = parsed.content;
    s.games = fields.count(kGames);
    s.coinsBet = fields.count(kCoinsBet);
    s.coinsWon = fields.count(kCoinsWon);
    const QJsonArray atBet = fields.array(kGamesAtBet);
    // Exactly five counts, one for each bet 1 to 5. After a failure here, ok() is false and the
    // loop below stops before atBet.at is read past a short list.
    if (fields.ok() && atBet.size() != static_cast<qsizetype>(s.gamesAtBet.size())) {
        //: A problem found in the saved statistics, quoted in a longer message. %1 is the
        //: name of the list of games at each bet, as the file spells it.
        fields.fail(
            QCoreApplication::translate("LifetimeStatistics", "\"%1\" does not hold five counts")
                .arg(kGamesAtBet));
    }
    for (std::size_t i = 0; fields.ok() && i < s.gamesAtBet.size(); ++i) {
        s.gamesAtBet[i] = fields.countIn(atBet.at(static_cast<qsizetype>(i)), kGamesAtBet);
    }
    // A reader of its own for the hits, so its problems name the hits object; its problem is
    // passed up only while the outer reader is still ok, so an earlier problem is kept.
    FieldReader hits(fields.object(kHits), kHits);
    for (std::size_t i = 0; i < s.hits.size(); ++i) {
        s.hits[i] = hits.count(handKey(engine::kCategories[i]));
    }
    if (fields.ok() && !hits.ok()) {
        fields.fail(hits.problem());
    }
    s.gambleTurnsWon = fields.count(kGambleWon);
    s.gambleTurnsLost = fields.count(kGambleLost);
    // A streak above the five right guesses a gamble allows fails the read.
    s.longestGambleStreak = fields.count(kLongestStreak, kMaxStreak);
    s.biggestWin = fields.count(kBiggestWin);
    // Kept in a variable of its own because contains is asked of it below, not only of the reader.
    const QJsonObject strategyObject = fields.object(kStrategy);
    FieldReader strategy(strategyObject, kStrategy);
    s.holdsRated = strategy.count(kHoldsRated);
    s.costlyHolds = strategy.count(kCostlyHolds);
    // amount reads the fractional figures that count reads as whole numbers.
    s.creditsCost = strategy.amount(kCreditsCost);
    s.heldValue = strategy.amount(kHeldValue);
    s.bestValue = strategy.amount(kBestValue);
    // Counted since the advice came; absent from the files of the versions before.
    for (const auto& [key, count] : {std::pair{kCorrected, &s.correctedAfterAdvice},
                                     std::pair{kKeptAgainst, &s.keptAgainstAdvice}}) {
        // A missing key leaves the count at 0, so a file written before these counts reads as
        // none; a key that is present is checked like any other count.
        if (strategyObject.contains(key)) {
            *count = strategy.count(key);
        }
    }
    if (fields.ok() && !strategy.ok()) {
        fields.fail(strategy.problem());
    }
    // On any problem the content is reset to empty, so no partly read figures go out with the
    // Unreadable state.
    if (!fields.ok()) {
        parsed.state = Envelope::State::Unreadable;
        parsed.problem = fields.problem();
        parsed.content = {};
    }
    return parsed;
}

}  // namespace quorvel::saved
