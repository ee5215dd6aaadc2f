// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The high scores, lifetime statistics and review of mistakes on disk: their formats,
// what a damaged, newer or foreign file gives, a folder that cannot be written, and
// clearing.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "saved/records.h"

#include "permissions.h"
#include "savedtesting.h"

namespace quorvel::saved {
namespace {

using namespace std::chrono_literals;
using quorvel::testing::movedAside;
using quorvel::testing::readBytes;
using quorvel::testing::writeBytes;

// A fixed instant that every time in these tests is built from, so each run writes the same times.
// win() and mistake() add whole minutes to it, and the format tests expect the text those sums
// give.
const auto kMonday = std::chrono::system_clock::time_point(std::chrono::seconds(1797240000));

// One game: its bet, what it collected and with what hand.
LifetimeStatistics game(int bet, std::int64_t won = 0) {
    // Builds the statistics of one game, to be added to the store by saveGame. heldValue stays
    // below bestValue. For example, bet 5 gives 3.75 and 4.0.
    LifetimeStatistics s;
    s.games = 1;
    s.coinsBet = bet;
    s.coinsWon = won;
    // gamesAtBet is indexed by bet minus one, so bet must be 1 to 5. A bet of 5 lands in slot 4,
    // which the save test reads back.
    s.gamesAtBet[static_cast<std::size_t>(bet - 1)] = 1;
    s.holdsRated = 1;
    s.heldValue = 0.75 * bet;
    s.bestValue = 0.8 * bet;
    return s;
}

// A full-house high score of the given amount, placed the given number of minutes after kMonday.
// Equal minutes give equal times, and the ordering tests rely on that. The written file holds
// "bet": 2 for every entry, and the damage rows search for that text.
engine::Highscore win(std::int32_t amount, int minutes = 0) {
    return {amount, engine::Category::FullHouse, 2, 1, kMonday + std::chrono::minutes(minutes)};
}

// "AS KS QS JS JD" -> its five cards.
std::array<engine::CardCode, 5> cards(const char* names) {
    // Each name is taken at a single space, and at() needs at least five of them. value() assumes
    // every name parses to a card.
    std::array<engine::CardCode, 5> dealt{};
    const QStringList list = QString::fromLatin1(names).split(QLatin1Char(' '));
    for (std::size_t k = 0; k < dealt.size(); ++k) {
        dealt[k] = engine::parseCard(list.at(static_cast<qsizetype>(k)).toStdString()).value();
    }
    return dealt;
}

// A pair of jacks kept from four to a royal, made some minutes after Monday's 9:30, to
// the millisecond, by the run named.
KeptMistake mistake(int minutes, const char* session = "one") {
    // Each call gives an equal mistake for equal arguments, so tests can compare whole entries.
    engine::Mistake m;
    // The extra 123 ms makes the round trip show whether the millisecond part of a time survives.
    m.when = kMonday + std::chrono::minutes(minutes) + std::chrono::milliseconds(123);
    m.bet = 5;
    m.dealt = cards("AS KS QS JS JD");
    // The held mask is 24 and the best mask is 15. The damage rows look for exactly "\"held\": 24"
    // and "\"best\": 15" in the written file.
    m.heldMask = 0b11000;
    m.bestMask = 0b01111;
    // Has more digits than a double keeps, so the round trip checks that the written number reads
    // back to the same double.
    m.heldValue = 7.1234567890123456;
    // This is 30.5 exactly, above heldValue, as the reader requires.
    m.bestValue = 91.5 / 3;
    return {m, QString::fromLatin1(session)};
}

// A records folder in a test folder of its own.
struct Folder {
    // QTemporaryDir removes the whole tree when the Folder is destroyed, so each test starts from
    // an empty place.
    QTemporaryDir dir{quorvel::testing::fastTemporaryPattern()};
    // The records folder lies one level down and is not created here. That lets the tests cover a
    // folder that does not exist yet.
    QString path() const { return dir.filePath(QStringLiteral("Quorvel")); }
    QString statistics() const { return QDir(path()).filePath(QStringLiteral("statistics.json")); }
    QString highscores() const { return QDir(path()).filePath(QStringLiteral("highscores.json")); }
    QString mistakes() const { return QDir(path()).filePath(QStringLiteral("mistakes.json")); }
    // Builds a Records on this folder and loads it, as a starting program would. It is returned by
    // value, so each call reads the disk afresh.
    Records open() const {
        Records records(path());
        records.load();
        return records;
    }
};

// A store with a few games of every kind in it.
LifetimeStatistics fullStatistics() {
    LifetimeStatistics s;
    s.games = 1234;
    s.coinsBet = 5000;
    s.coinsWon = 4870;
    // The five counts add up to games: 10+20+30+40+1134 = 1234. The damage row "four bets" deletes
    // the 1134.
    s.gamesAtBet = {10, 20, 30, 40, 1134};
    // Nine hit counts. The format test expects the last, 300, under the key "jacksOrBetter".
    s.hits = {1, 2, 3, 4, 5, 6, 70, 80, 300};
    s.gambleTurnsWon = 44;
    s.gambleTurnsLost = 50;
    // The damage rows raise this to 6 and expect the file to be refused.
    s.longestGambleStreak = 4;
    s.biggestWin = 4000;
    s.holdsRated = 1234;
    s.costlyHolds = 100;
    // These fractions have exact binary forms, so equality after a round trip is exact. bestValue
    // equals heldValue plus creditsCost: 4800.5 + 37.25 = 4837.75.
    s.creditsCost = 37.25;
    s.heldValue = 4800.5;
    s.bestValue = 4837.75;
    s.correctedAfterAdvice = 12;
    s.keptAgainstAdvice = 7;
    return s;
}

HighscoreTable fullHighscores() {
    // Ten wins of 16, 32, … 160, made 1 to 10 minutes after kMonday. They are pushed in rising
    // order, so the table is not yet sorted.
    HighscoreTable table;
    for (int i = 1; i <= 10; ++i) {
        table.entries.push_back(win(i * 16, i));
    }
    // Adding nothing still sorts the entries. The biggest, 160 at minute 10, becomes the first, as
    // the format test expects.
    table.add(std::vector<engine::Highscore>{});  // into order
    table.highestCredits = 450;
    return table;
}

MistakeList fullMistakes() {
    // Three mistakes from two sessions. The second and third share the session "two".
    MistakeList list;
    list.entries = {mistake(1, "one"), mistake(2, "two"), mistake(3, "two")};
    // Only the second entry differs from mistake(): it is warned, has bet 1, deals four aces and a
    // king, holds nothing and is worth 0. Its "\"bet\": 1" and "\"heldValue\": 0" occur nowhere
    // else in the file, so replacing them damages exactly mistake 2.
    list.entries[1].mistake.warned = true;
    list.entries[1].mistake.bet = 1;
    list.entries[1].mistake.dealt = cards("AH AD AS AC KH");
    list.entries[1].mistake.heldMask = 0;
    list.entries[1].mistake.heldValue = 0;
    return list;
}

// Writes each store to bytes and reads it back. A read that is not State::Read prints the reader's
// problem text.
TEST(RecordFormats, StatisticsAndHighScoresRoundTrip) {
    const LifetimeStatistics statistics = fullStatistics();
    const auto readStatistics = StatisticsFormat::read(StatisticsFormat::write(statistics));
    EXPECT_EQ(readStatistics.state, Envelope::State::Read) << readStatistics.problem.toStdString();
    EXPECT_EQ(readStatistics.content, statistics);

    const HighscoreTable highscores = fullHighscores();
    const auto readHighscores = HighscoreFormat::read(HighscoreFormat::write(highscores));
    EXPECT_EQ(readHighscores.state, Envelope::State::Read) << readHighscores.problem.toStdString();
    EXPECT_TRUE(readHighscores.content == highscores);
}

// The statistics and high scores files are checked field by field: the format name, version 1,
// counts and hits by name, and each win with its hand name and a UTC time without milliseconds.
TEST(RecordFormats, FilesNameTheirFormatAndVersion) {
    const QJsonObject statistics =
        QJsonDocument::fromJson(StatisticsFormat::write(fullStatistics())).object();
    EXPECT_EQ(statistics.value("format").toString(), QStringLiteral("quorvel-statistics"));
    EXPECT_EQ(statistics.value("version").toInt(), 1);
    EXPECT_EQ(statistics.value("games").toInt(), 1234);
    EXPECT_EQ(statistics.value("hits").toObject().value("jacksOrBetter").toInt(), 300);
    const QJsonObject highscores =
        QJsonDocument::fromJson(HighscoreFormat::write(fullHighscores())).object();
    EXPECT_EQ(highscores.value("format").toString(), QStringLiteral("quorvel-highscores"));
    const QJsonObject first = highscores.value("highscores").toArray().first().toObject();
    EXPECT_EQ(first.value("win").toInt(), 160);
    EXPECT_EQ(first.value("hand").toString(), QStringLiteral("fullHouse"));
    EXPECT_EQ(first.value("time").toString(), QStringLiteral("2026-12-14T09:30:00Z"));
}

// Mistakes go through write and read, and must come back equal, including the millisecond part of
// each time.
TEST(RecordFormats, MistakesRoundTripToTheMillisecond) {
    const MistakeList list = fullMistakes();
    const auto read = MistakeFormat::read(MistakeFormat::write(list));
    ASSERT_EQ(read.state, Envelope::State::Read) << read.problem.toStdString();
    EXPECT_EQ(read.content, list);
    // The clock's nanoseconds are kept to the millisecond, rounded down.
    MistakeList fine = list;
    // 456789 µs is 456.789 ms. Kept to the millisecond and rounded down, the time read back is 456
    // ms later than the original.
    fine.entries[0].mistake.when += std::chrono::microseconds(456789);
    const auto rounded = MistakeFormat::read(MistakeFormat::write(fine));
    ASSERT_EQ(rounded.state, Envelope::State::Read) << rounded.problem.toStdString();
    EXPECT_EQ(rounded.content.entries[0].mistake.when,
              list.entries[0].mistake.when + std::chrono::milliseconds(456));
    // Whatever text and numbers a file held are written back exactly.
    MistakeList odd = list;
    // The session holds a quote, a backslash, control characters, an emoji, a lone surrogate, DEL
    // and NUL. The writer must escape each one so it reads back as the same QString.
    odd.entries[0].session = QStringLiteral("\"quoted\" back\\slash\nline\ttab é 🂡 ") +
                             QChar(0xd800) + QChar(0x7f) + QChar(0);
    // The smallest subnormal double and a huge one. 0.1 + 0.2 is not 0.3 as a double. The writer
    // must use enough digits for each to read back bit for bit.
    odd.entries[0].mistake.heldValue = 5e-324;
    odd.entries[0].mistake.bestValue = 1e300;
    odd.entries[1].mistake.bestValue = 0.1 + 0.2;
    // A time far ahead, at the last millisecond of a day, is still accepted. A year-9999 time is
    // refused in the damage rows below.
    odd.entries[2].mistake.when = std::chrono::system_clock::time_point(std::chrono::milliseconds(
        QDateTime(QDate(2199, 12, 31), QTime(23, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch()));
    const auto exact = MistakeFormat::read(MistakeFormat::write(odd));
    ASSERT_EQ(exact.state, Envelope::State::Read) << exact.problem.toStdString();
    EXPECT_EQ(exact.content, odd);
}

// Unlike the other two stores, the mistakes file is written without newlines or ": " spacing. The
// damage rows therefore re-indent it before searching for text.
TEST(RecordFormats, TheMistakesFileIsCompactWithCardsByNameAndTimesInUtc) {
    const QByteArray bytes = MistakeFormat::write(fullMistakes());
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_FALSE(bytes.contains(": "));
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(object.value("format").toString(), QStringLiteral("quorvel-mistakes"));
    EXPECT_EQ(object.value("version").toInt(), 1);
    const QJsonArray list = object.value("mistakes").toArray();
    ASSERT_EQ(list.size(), 3);
    const QJsonObject first = list.first().toObject();
    EXPECT_EQ(first.value("time").toString(), QStringLiteral("2026-12-14T09:21:00.123Z"));
    EXPECT_EQ(first.value("session").toString(), QStringLiteral("one"));
    EXPECT_EQ(first.value("bet").toInt(), 5);
    // Cards are written by name, in the order dealt.
    EXPECT_EQ(first.value("dealt").toArray(), QJsonArray({"AS", "KS", "QS", "JS", "JD"}));
    EXPECT_EQ(first.value("held").toInt(), 0b11000);
    EXPECT_EQ(first.value("best").toInt(), 0b01111);
    EXPECT_EQ(first.value("heldValue").toDouble(), 7.1234567890123456);
    EXPECT_EQ(first.value("warned"), QJsonValue(false));
    EXPECT_EQ(list.at(1).toObject().value("warned"), QJsonValue(true));
}

// The advice's two counts came after the first files were written: such a file reads
// whole, with no advice counted, and the next save adds them.
TEST(RecordFormats, AStatisticsFileFromBeforeTheAdviceReadsWithNoAdviceCounts) {
    // Imitates a file written before the two advice counts existed, by removing them from a
    // current one.
    QJsonObject older = QJsonDocument::fromJson(StatisticsFormat::write(fullStatistics())).object();
    QJsonObject strategy = older.value("strategy").toObject();
    ASSERT_EQ(strategy.value("correctedAfterAdvice").toInt(), 12);
    ASSERT_EQ(strategy.value("keptAgainstAdvice").toInt(), 7);
    strategy.remove("correctedAfterAdvice");
    strategy.remove("keptAgainstAdvice");
    older.insert("strategy", strategy);
    // toJson() indents by default, like the files the program writes.
    const QByteArray bytes = QJsonDocument(older).toJson();

    const auto read = StatisticsFormat::read(bytes);
    ASSERT_EQ(read.state, Envelope::State::Read) << read.problem.toStdString();
    LifetimeStatistics expected = fullStatistics();
    expected.correctedAfterAdvice = 0;
    expected.keptAgainstAdvice = 0;
    EXPECT_EQ(read.content, expected);

    Folder folder;
    ASSERT_TRUE(writeBytes(folder.statistics(), bytes));
    Records records = folder.open();
    // A file that only lacks the advice counts is not damage, so there is no notice.
    EXPECT_TRUE(records.takeNotices().isEmpty());
    LifetimeStatistics advised = game(5);
    advised.keptAgainstAdvice = 1;
    // The game is added to the 1234 already on disk, giving 1235. The advice counts, absent
    // before, are now written.
    records.saveGame(advised, {}, 0);
    const auto saved = StatisticsFormat::read(readBytes(folder.statistics()));
    ASSERT_EQ(saved.state, Envelope::State::Read);
    EXPECT_EQ(saved.content.games, 1235);
    EXPECT_EQ(saved.content.keptAgainstAdvice, 1);
    EXPECT_EQ(saved.content.correctedAfterAdvice, 0);
}

// High scores are ordered by amount, biggest first, and by time among equal amounts.
TEST(HighscoreTable, KeepsTheTenBiggestEqualWinsInTheOrderTheyWereWon) {
    HighscoreTable table;
    // There are two wins of 50, at minutes 3 and 1. The one at minute 1 must come first, although
    // it was added second.
    table.add({win(50, 3), win(10, 1), win(50, 1)});
    ASSERT_EQ(table.entries.size(), 3u);
    EXPECT_EQ(table.entries[0].amount, 50);
    EXPECT_EQ(table.entries[0].when, win(50, 1).when) << "the earlier of equal wins first";
    EXPECT_EQ(table.entries[2].amount, 10);
    // Wins 0 to 19 join 50, 50 and 10. The ten biggest are 50, 50 and 19 down to 12, so 11 and 10
    // fall off and the last entry is 12.
    for (int i = 0; i < 20; ++i) {
        table.add({win(i, 10 + i)});
    }
    ASSERT_EQ(table.entries.size(), HighscoreTable::kLength);
    EXPECT_EQ(table.entries.back().amount, 12);
}

// add() merges by time, oldest first. At an equal time, the entry already in the list stays ahead
// of the one being added.
TEST(MistakeList, KeepsTheNewestOldestFirstAndEqualTimesInTheOrderAdded) {
    MistakeList list;
    // The list begins 3a, 4a. Adding 5b and 3b gives 3a, 3b, 4a, 5b.
    list.add(MistakeList{{mistake(3, "a"), mistake(4, "a")}});
    list.add(MistakeList{{mistake(5, "b"), mistake(3, "b")}});
    ASSERT_EQ(list.entries.size(), 4u);
    EXPECT_EQ(list.entries[0], mistake(3, "a"));
    EXPECT_EQ(list.entries[1], mistake(3, "b")) << "after the equal one already there";
    EXPECT_EQ(list.entries[2], mistake(4, "a"));
    EXPECT_EQ(list.entries[3], mistake(5, "b"));
    MistakeList later;
    // 498 more entries bring the list to 502. That is two over kLength, so the two oldest, 3a and
    // 3b, are dropped and 4a comes first.
    for (int minutes = 10; minutes < 508; ++minutes) {
        later.entries.push_back(mistake(minutes, "c"));
    }
    list.add(later);
    ASSERT_EQ(list.entries.size(), MistakeList::kLength);
    EXPECT_EQ(list.entries.front(), mistake(4, "a")) << "the two oldest dropped";
    EXPECT_EQ(list.entries.back(), mistake(507, "c"));
}

// Each saveGame writes at once. A new Records on the same folder reads both games back after the
// first one is destroyed.
TEST(Records, AGameIsSavedAtOnceAndReadByTheNextStart) {
    Folder folder;
    {
        Records records = folder.open();
        // Bets 5 and 1 give coinsBet 6. The highest credits, 35 and then 34, keep 35.
        records.saveGame(game(5, 40), {win(40)}, 35);
        records.saveGame(game(1), {}, 34);
        EXPECT_TRUE(records.takeNotices().isEmpty());
    }
    const Records next = folder.open();
    EXPECT_EQ(next.statistics().games, 2);
    EXPECT_EQ(next.statistics().coinsBet, 6);
    EXPECT_EQ(next.statistics().coinsWon, 40);
    EXPECT_EQ(next.statistics().gamesAtBet[4], 1);
    ASSERT_EQ(next.highscores().entries.size(), 1u);
    EXPECT_EQ(next.highscores().entries[0].amount, 40);
    EXPECT_EQ(next.highscores().highestCredits, 35);
}

// Two Records on one folder save in turn. Each save must re-read what the other wrote and merge
// its own game in, or one program's games would be lost.
TEST(Records, TwoProgramsOnOneFolderBothKeepTheirGames) {
    Folder folder;
    Records first = folder.open();
    Records second = folder.open();
    for (int i = 0; i < 5; ++i) {
        // Five rounds, with bet 1 for the first program and bet 2 for the second, give 10 games
        // and coinsBet 5 + 10 = 15.
        first.saveGame(game(1), {win(100 + i, i)}, 0, {mistake(i, "first")});
        second.saveGame(game(2), {win(200 + i, i)}, 0, {mistake(i, "second")});
    }
    const Records third = folder.open();
    EXPECT_EQ(third.statistics().games, 10);
    EXPECT_EQ(third.statistics().coinsBet, 15);
    EXPECT_EQ(third.highscores().entries.size(), 10u);
    // All ten wins, 100 to 104 and 200 to 204, fit in the table, from 204 down to 100.
    EXPECT_EQ(third.highscores().entries.front().amount, 204);
    EXPECT_EQ(third.highscores().entries.back().amount, 100);
    EXPECT_EQ(second.statistics().games, 10) << "a save reads what the other wrote";
    const std::vector<KeptMistake> mistakes = third.mistakes().entries;
    ASSERT_EQ(mistakes.size(), 10u);
    // Both programs made a mistake at each minute 0 to 4. Entry i is at minute i/2, and the first
    // program's entry comes first because it saved first.
    for (std::size_t i = 0; i < mistakes.size(); ++i) {
        EXPECT_EQ(mistakes[i], mistake(static_cast<int>(i / 2), i % 2 == 0 ? "first" : "second"))
            << i << ": each once, in time, the first program's first of equal times";
    }
    EXPECT_EQ(second.mistakes().entries, mistakes);
}

// Only a game that adds a mistake writes the review; the others leave the file exactly
// as it was, whoever wrote it.
TEST(Records, OnlyAGameWithAMistakeWritesTheReview) {
    // The mistakes file is written only when a game brings mistakes. A game without any must not
    // rewrite it.
    Folder folder;
    Records records = folder.open();
    records.saveGame(game(1), {}, 0);
    // The first game had no mistake, so no review file exists yet.
    EXPECT_FALSE(QFileInfo::exists(folder.mistakes()));
    records.saveGame(game(5), {}, 0, {mistake(1)});
    records.saveGame(game(5), {}, 0, {mistake(2, "two")});
    // Rewrites the file indented, as the program never writes it. Any rewrite by a later save
    // would then show as a change in the bytes.
    const QByteArray indented =
        QJsonDocument::fromJson(readBytes(folder.mistakes())).toJson(QJsonDocument::Indented);
    ASSERT_TRUE(writeBytes(folder.mistakes(), indented));
    records.saveGame(game(1, 7), {win(7)}, 7);
    records.saveGame(game(1), {}, 6);
    EXPECT_EQ(readBytes(folder.mistakes()), indented);
    const Records next = folder.open();
    // All five games were saved, even though only two of them touched the review.
    EXPECT_EQ(next.statistics().games, 5);
    EXPECT_EQ(next.mistakes().entries, (std::vector<KeptMistake>{mistake(1), mistake(2, "two")}));
}

// A full review: the next mistake drops the oldest, and the file stays far below the
// size a reader refuses.
TEST(Records, TheReviewKeepsTheNewestAndDropsTheOldest) {
    // A review already at kLength entries. The long session name makes each entry large, so the
    // size check below covers a full file of long entries.
    Folder folder;
    MistakeList full;
    for (int minutes = 0; minutes < static_cast<int>(MistakeList::kLength); ++minutes) {
        full.entries.push_back(mistake(minutes, "f81d4fae-7dec-11d0-a765-00a0c91e6bf6"));
    }
    ASSERT_TRUE(writeBytes(folder.mistakes(), MistakeFormat::write(full)));
    Records records = folder.open();
    EXPECT_EQ(records.mistakes(), full);
    records.saveGame(game(5), {}, 0, {mistake(900, "new")});
    const QByteArray bytes = readBytes(folder.mistakes());
    // A full review stays well under the size a reader refuses.
    EXPECT_LT(bytes.size(), kMaxRecordFileSize / 4);
    const MistakeList saved = folder.open().mistakes();
    ASSERT_EQ(saved.entries.size(), MistakeList::kLength);
    // The new mistake pushed out the oldest one, at minute 0, so the second oldest now comes
    // first.
    EXPECT_EQ(saved.entries.front(), full.entries[1]);
    EXPECT_EQ(saved.entries.back(), mistake(900, "new"));
    // After its save, the Records in memory holds what it wrote to disk.
    EXPECT_EQ(records.mistakes(), saved);
}

// A Records built without a folder keeps everything in memory. Saves and clears still work on that
// memory, and each clear reports success.
TEST(Records, InMemoryOnlyWritesNothing) {
    Records records;
    records.load();
    records.saveGame(game(3, 9), {win(9)}, 6, {mistake(1)});
    EXPECT_FALSE(records.keepsFiles());
    EXPECT_EQ(records.statistics().games, 1);
    EXPECT_EQ(records.highscores().entries.size(), 1u);
    EXPECT_EQ(records.mistakes().entries.size(), 1u);
    EXPECT_TRUE(records.clearHighscores());
    EXPECT_TRUE(records.highscores().entries.empty());
    EXPECT_TRUE(records.clearMistakes());
    EXPECT_TRUE(records.mistakes().empty());
}

// A damaged file of either store: empty, cut short at every length, garbled, wrong
// types. Each is moved aside whole, the player told once where it went, and the
// records go on from nothing; the next game's save writes a good file.
struct Store {
    // The fields are the store's name as used in notices, a good file's bytes, where the file lies
    // in a Folder, and a check that a reopened Records holds only the one test game.
    const char* name;
    QByteArray good;
    std::function<QString(const Folder&)> path;
    std::function<bool(const Records&)> holdsOneGame;
};

// One entry for each store, so the damage tests run the same rows on every file.
std::vector<Store> stores() {
    return {
        {"statistics", StatisticsFormat::write(fullStatistics()),
         [](const Folder& f) { return f.statistics(); },
         [](const Records& r) { return r.statistics().games == 1; }},
        {"high scores", HighscoreFormat::write(fullHighscores()),
         [](const Folder& f) { return f.highscores(); },
         [](const Records& r) {
             // After the test game, the table holds only win(7), so nothing came from the damaged
             // file.
             return r.highscores().entries.size() == 1 && r.highscores().entries[0].amount == 7;
         }},
        // Indented, as the other files are, for the rows below to change.
        {"review of mistakes",
         QJsonDocument::fromJson(MistakeFormat::write(fullMistakes()))
             .toJson(QJsonDocument::Indented),
         [](const Folder& f) { return f.mistakes(); },
         [](const Records& r) {
             // Only mistake(7) is listed, so nothing came from the damaged review.
             return r.mistakes().entries == std::vector<KeptMistake>{mistake(7)};
         }},
    };
}

// Writes the damaged bytes and opens the folder. It expects one notice naming where the file was
// moved, the bytes kept unchanged, and the original path left empty.
void expectMovedAsideAndTold(const Store& store, const QByteArray& damaged,
                             const std::string& row) {
    Folder folder;
    ASSERT_TRUE(writeBytes(store.path(folder), damaged));
    Records records = folder.open();
    const QStringList notices = records.takeNotices();
    // The row name is printed with each failure, so a failing row among hundreds can be found.
    ASSERT_EQ(notices.size(), 1) << store.name << ": " << row;
    const QStringList aside = movedAside(folder.path());
    ASSERT_EQ(aside.size(), 1) << store.name << ": " << row;
    // The notice must contain the full path of the kept file, not only its name.
    EXPECT_TRUE(notices.front().contains(QDir(folder.path()).filePath(aside.front())))
        << notices.front().toStdString();
    EXPECT_EQ(readBytes(QDir(folder.path()).filePath(aside.front())), damaged) << "kept whole";
    EXPECT_FALSE(QFileInfo::exists(store.path(folder)));

    // The next save succeeds silently and writes a good file. Reopening finds the one new game
    // only, since nothing is recovered from the damaged file.
    records.saveGame(game(1, 7), {win(7)}, 0, {mistake(7)});
    EXPECT_TRUE(records.takeNotices().isEmpty()) << store.name << ": " << row;
    EXPECT_TRUE(store.holdsOneGame(folder.open())) << store.name << ": " << row;
}

// Every prefix of each good file is tried, from empty up to one byte short.
TEST(Records, AnEmptyOrCutShortFileIsMovedAsideAndTheStoreGoesOn) {
    for (const Store& store : stores()) {
        for (qsizetype length = 0; length < store.good.size(); ++length) {
            // Past the object's closing brace only white space is cut.
            if (store.good.left(length).trimmed() == store.good.trimmed()) {
                continue;
            }
            expectMovedAsideAndTold(store, store.good.left(length),
                                    "cut at " + std::to_string(length));
            // An ASSERT inside the helper returns only from the helper. This check stops the loop
            // after the first fatal failure, instead of repeating it for every length.
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

TEST(Records, AGarbledOrMistypedFileIsMovedAsideAndTheStoreGoesOn) {
    // Fails the row when the text to change is absent, so a row that changes nothing cannot pass
    // by accident. QByteArray::replace changes every occurrence.
    auto replace = [](QByteArray bytes, const char* from, const char* to) {
        EXPECT_TRUE(bytes.contains(from)) << from;
        return bytes.replace(from, to);
    };
    for (const Store& store : stores()) {
        std::vector<std::pair<std::string, QByteArray>> rows = {
            {"bytes", QByteArray("\x00\x9f\x92\x96\xff{", 6)},
            {"flipped", quorvel::testing::garbled(store.good, 11, '#')},
            {"zeros", quorvel::testing::garbled(store.good, 2, '\0')},
            {"a list", "[1, 2, 3]"},
            {"text", "\"quorvel\""},
            {"another format", replace(store.good, "\"quorvel-", "\"kpat-")},
            {"no version", replace(store.good, "\"version\": 1", "\"versio\": 1")},
            {"version as text", replace(store.good, "\"version\": 1", "\"version\": \"1\"")},
            {"version 0", replace(store.good, "\"version\": 1", "\"version\": 0")},
            {"version 1.5", replace(store.good, "\"version\": 1", "\"version\": 1.5")},
        };
        // The statistics rows damage one count in many ways. Counts must be whole, non-negative,
        // present and not null.
        if (QByteArray(store.name) == "statistics") {
            rows.insert(
                rows.end(),
                {{"count as text", replace(store.good, "\"games\": 1234", "\"games\": \"1234\"")},
                 {"negative", replace(store.good, "\"games\": 1234", "\"games\": -1")},
                 {"fraction", replace(store.good, "\"games\": 1234", "\"games\": 12.5")},
                 {"too large", replace(store.good, "\"games\": 1234", "\"games\": 1e300")},
                 {"missing", replace(store.good, "\"games\": 1234,", "")},
                 {"null", replace(store.good, "\"games\": 1234", "\"games\": null")},
                 {"four bets", replace(store.good, "1134\n", "\n")},
                 {"a hand missing", replace(store.good, "\"flush\"", "\"flash\"")},
                 {"streak of 6",
                  replace(store.good, "\"longestGambleStreak\": 4", "\"longestGambleStreak\": 6")},
                 {"hits a list", replace(store.good, "\"hits\": {", "\"hits\": [{")},
                 {"advice count a fraction",
                  replace(store.good, "\"keptAgainstAdvice\": 7", "\"keptAgainstAdvice\": 0.5")}});
        } else if (QByteArray(store.name) == "review of mistakes") {
            // One entry more than kLength. The writer accepts it, but the reader refuses the file.
            MistakeList tooLong;
            for (int minutes = 0; minutes <= static_cast<int>(MistakeList::kLength); ++minutes) {
                tooLong.entries.push_back(mistake(minutes));
            }
            rows.insert(
                rows.end(),
                {{"bet 6", replace(store.good, "\"bet\": 5", "\"bet\": 6")},
                 {"bet 0", replace(store.good, "\"bet\": 1", "\"bet\": 0")},
                 {"a card twice", replace(store.good, "\"KS\"", "\"QS\"")},
                 {"no such card", replace(store.good, "\"KS\"", "\"ZS\"")},
                 {"a card a number", replace(store.good, "\"KS\"", "14")},
                 {"four cards", replace(store.good, "\"KS\",", "")},
                 {"a time", replace(store.good, "2026-12-14T09:21:00.123Z", "yesterday")},
                 {"a far time",
                  replace(store.good, "2026-12-14T09:21:00.123Z", "9999-12-14T09:21:00.123Z")},
                 {"before 1970",
                  replace(store.good, "2026-12-14T09:21:00.123Z", "1969-12-31T23:59:59.999Z")},
                 {"held 32", replace(store.good, "\"held\": 24", "\"held\": 32")},
                 {"best a fraction", replace(store.good, "\"best\": 15", "\"best\": 1.5")},
                 {"held worth more than the best",
                  replace(store.good, "\"heldValue\": 0", "\"heldValue\": 99")},
                 {"a value negative", replace(store.good, "\"heldValue\": 0", "\"heldValue\": -1")},
                 {"warned as text", replace(store.good, "\"warned\": true", "\"warned\": \"yes\"")},
                 {"warned missing", replace(store.good, "\"warned\": true", "\"warnd\": true")},
                 {"session missing",
                  replace(store.good, "\"session\": \"one\"", "\"sessio\": \"one\"")},
                 {"an entry a number", replace(store.good, "\"mistakes\": [", "\"mistakes\": [5,")},
                 {"list an object",
                  replace(store.good, "\"mistakes\": [", "\"mistakes\": {\"a\": [")},
                 {"501 mistakes", MistakeFormat::write(tooLong)},
                 {"far too large", store.good + QByteArray(kMaxRecordFileSize, ' ')}});
        } else {
            // The high score rows damage the hand name, bet, amount, time and list shape.
            rows.insert(
                rows.end(),
                {{"no such hand", replace(store.good, "\"fullHouse\"", "\"fiveAces\"")},
                 {"bet 6", replace(store.good, "\"bet\": 2", "\"bet\": 6")},
                 {"bet 0", replace(store.good, "\"bet\": 2", "\"bet\": 0")},
                 {"win 0", replace(store.good, "\"win\": 16", "\"win\": 0")},
                 {"win past 32 bits", replace(store.good, "\"win\": 16", "\"win\": 2147483648")},
                 {"a time", replace(store.good, "2026-12-14T09:21:00Z", "yesterday")},
                 {"a far time",
                  replace(store.good, "2026-12-14T09:21:00Z", "9999-12-14T09:21:00Z")},
                 {"an entry a number",
                  replace(store.good, "\"highscores\": [", "\"highscores\": [5,")},
                 {"list an object",
                  replace(store.good, "\"highscores\": [", "\"highscores\": {\"a\": [")}});
        }
        // Each row is checked in a fresh folder, with its name in any failure message.
        for (const auto& [row, bytes] : rows) {
            expectMovedAsideAndTold(store, bytes, row);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

// The notices are whole sentences, one for each kind of record, quoting the problem
// found in the file: where in the file, and what is wrong there.
TEST(Records, ANoticeNamesItsKindAndWhatIsWrongInTheFile) {
    // Each row gives the store, the text to find, its replacement, and the problem the notice must
    // quote.
    struct Row {
        const char* store;
        const char* from;
        const char* to;
        const char* problem;
    };
    const Row rows[] = {
        {"statistics", "\"creditsCost\": 37.25", "\"creditsCost\": \"37.25\"",
         "strategy: \"creditsCost\" is not a number"},
        {"statistics", "\"flush\": 5", "\"flush\": -5",
         "hits: \"flush\" is not a whole number from 0 to 9007199254740992"},
        {"statistics", "1134\n", "11.5\n",
         "a count of \"gamesAtBet\" is not a whole number from 0 to 9007199254740992"},
        {"statistics", "\"hits\": {", "\"hits\": 9, \"x\": {", "\"hits\" is not an object"},
        {"high scores", "\"bet\": 2", "\"bet\": 0", "win 1: \"bet\" is not 1 to 5"},
        {"high scores", "\"highscores\": [", "\"highscores\": [5,", "win 1 is not an object"},
        {"high scores", "\"highscores\": [", "\"highscores\": 5, \"x\": [",
         "\"highscores\" is not a list"},
        {"review of mistakes", "\"bet\": 1", "\"bet\": 0", "mistake 2: \"bet\" is not 1 to 5"},
        {"review of mistakes", "\"KS\"", "\"QS\"",
         "mistake 1: \"dealt\" is not five different cards"},
        {"review of mistakes", "\"heldValue\": 0", "\"heldValue\": 99",
         "mistake 2: \"heldValue\" is more than \"bestValue\""},
        {"review of mistakes", "2026-12-14T09:21:00.123Z", "noon",
         "mistake 1: \"time\" is not a time"},
        {"review of mistakes", "\"warned\": true", "\"warned\": 1",
         "mistake 2: \"warned\" is not true or false"},
        {"review of mistakes", "\"mistakes\": [", "\"mistakes\": [5,",
         "mistake 1 is not an object"},
    };
    const std::vector<Store> all = stores();
    for (const Row& row : rows) {
        // Assumes each row names a store that exists. The iterator is used without a check.
        const auto store = std::find_if(all.begin(), all.end(), [&](const Store& s) {
            return QByteArray(s.name) == row.store;
        });
        Folder folder;
        QByteArray damaged = store->good;
        ASSERT_TRUE(damaged.contains(row.from)) << row.from;
        ASSERT_TRUE(writeBytes(store->path(folder), damaged.replace(row.from, row.to)));
        Records records = folder.open();
        const QStringList aside = movedAside(folder.path());
        ASSERT_EQ(aside.size(), 1) << row.problem;
        const QString problem = QString::fromUtf8(row.problem);
        const QString keptAs = QDir(folder.path()).filePath(aside.front());
        // The review has its own sentence. For the others, %1 is the store name, used twice. For
        // example: "The statistics of earlier sessions start afresh."
        const QString notice =
            QLatin1String(row.store) == QLatin1String("review of mistakes")
                ? QStringLiteral(
                      "Quorvel could not read your saved review of mistakes (%1). The "
                      "file was kept as %2. The mistakes of earlier sessions are no "
                      "longer listed.")
                      .arg(problem, keptAs)
                : QStringLiteral(
                      "Quorvel could not read your saved %1 (%2). The file was kept as "
                      "%3. The %1 of earlier sessions start afresh.")
                      .arg(QLatin1String(row.store), problem, keptAs);
        EXPECT_EQ(records.takeNotices(), QStringList{notice});
    }
}

// A newer program's file is left exactly as it is; this run keeps its records in
// memory, and says so once.
TEST(Records, ANewerVersionsFileIsLeftAloneAndTheSessionKeptInMemory) {
    // A version 2 file is not damage. It is neither moved nor written over, and this run keeps its
    // records in memory only.
    for (const Store& store : stores()) {
        Folder folder;
        QByteArray newer = store.good;
        newer.replace("\"version\": 1", "\"version\": 2");
        // Under version 1 this would be damage. It must go unchecked once the version is newer.
        // For the other two stores this replace changes nothing.
        newer.replace("\"games\": 1234", "\"games\": \"many\"");  // its own business
        ASSERT_TRUE(writeBytes(store.path(folder), newer));
        Records records = folder.open();
        const QStringList notices = records.takeNotices();
        ASSERT_EQ(notices.size(), 1) << store.name;
        EXPECT_TRUE(notices.front().contains(QStringLiteral("newer version"))) << store.name;
        records.saveGame(game(1, 7), {win(7)}, 0, {mistake(7)});
        // Two saves, to show the single notice is not repeated.
        records.saveGame(game(1, 7), {win(7)}, 0, {mistake(8)});
        EXPECT_TRUE(records.takeNotices().isEmpty()) << "told once";
        // Every store's file is compared byte for byte with what was written.
        EXPECT_EQ(readBytes(store.path(folder)), newer) << store.name << ": untouched";
        EXPECT_TRUE(movedAside(folder.path()).isEmpty());
        EXPECT_EQ(records.statistics().games, 2) << "kept in memory";
        EXPECT_EQ(records.mistakes().entries.size(), 2u) << "kept in memory";
    }
}

TEST(Records, AFolderInAFilesPlaceIsLeftAloneAndTheGameGoesOn) {
    for (const Store& store : stores()) {
        Folder folder;
        // A folder with something inside sits where the file belongs, so it can neither be read
        // nor replaced.
        ASSERT_TRUE(QDir().mkpath(QDir(store.path(folder)).filePath(QStringLiteral("inside"))));
        Records records = folder.open();
        EXPECT_EQ(records.takeNotices().size(), 1) << store.name;
        records.saveGame(game(1, 7), {win(7)}, 0, {mistake(7)});
        records.saveGame(game(1, 7), {win(8)}, 0, {mistake(8)});
        EXPECT_TRUE(records.takeNotices().isEmpty()) << "told once";
        // The folder is still there afterwards. Nothing was removed or moved aside.
        EXPECT_TRUE(QFileInfo(store.path(folder)).isDir());
        EXPECT_TRUE(movedAside(folder.path()).isEmpty());
        EXPECT_EQ(records.statistics().games, 2) << "kept in memory";
        EXPECT_EQ(records.highscores().entries.size(), 2u);
        EXPECT_EQ(records.mistakes().entries.size(), 2u);
    }
}

TEST(Records, AFolderThatCannotBeWrittenIsToldOnceAndTheNextGameSavesAll) {
    // Skipped where permission bits do not stop this process, since the folder would stay
    // writable.
    if (!quorvel::testing::permissionBitsApply()) {
        GTEST_SKIP() << "permission bits do not bind this process";
    }
    Folder folder;
    Records records = folder.open();
    records.saveGame(game(1), {}, 0);
    ASSERT_TRUE(
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    records.saveGame(game(2, 16), {win(16)}, 15, {mistake(2)});
    QStringList notices = records.takeNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.front().contains(QStringLiteral("cannot be written")))
        << notices.front().toStdString();
    records.saveGame(game(3), {}, 12);
    EXPECT_TRUE(records.takeNotices().isEmpty()) << "told once";
    // The games still count in memory: 3 in all, though only 1 is on disk.
    EXPECT_EQ(records.statistics().games, 3) << "the window still counts them";
    EXPECT_EQ(folder.open().statistics().games, 1);

    // With write permission restored, the next save writes every game kept in memory.
    ASSERT_TRUE(QFile::setPermissions(
        folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    records.saveGame(game(4), {}, 8);
    EXPECT_TRUE(records.takeNotices().isEmpty());
    const Records next = folder.open();
    // Four games with bets 1 to 4 give coinsBet 10. The highest credits of 0, 15, 12 and 8 keep
    // 15. The win and mistake from the failed save are there too.
    EXPECT_EQ(next.statistics().games, 4);
    EXPECT_EQ(next.statistics().coinsBet, 10);
    EXPECT_EQ(next.highscores().entries.size(), 1u);
    EXPECT_EQ(next.highscores().highestCredits, 15);
    EXPECT_EQ(next.mistakes().entries, std::vector<KeptMistake>{mistake(2)});
}

TEST(Records, AFileThatCannotBeOpenedIsNeverWrittenOver) {
    if (!quorvel::testing::permissionBitsApply()) {
        GTEST_SKIP() << "permission bits do not bind this process";
    }
    Folder folder;
    ASSERT_TRUE(writeBytes(folder.statistics(), StatisticsFormat::write(fullStatistics())));
    // A write-only file cannot be read. Its contents are unknown, so saves must not replace it.
    ASSERT_TRUE(QFile::setPermissions(folder.statistics(), QFileDevice::WriteOwner));
    Records records = folder.open();
    EXPECT_EQ(records.takeNotices().size(), 1);
    // This save leaves the file alone without a second notice. The game waits in memory.
    records.saveGame(game(1), {}, 0);
    EXPECT_TRUE(records.takeNotices().isEmpty());
    ASSERT_TRUE(QFile::setPermissions(folder.statistics(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // The file still holds exactly what was written before.
    EXPECT_EQ(folder.open().statistics(), fullStatistics());
    records.saveGame(game(1), {}, 0);
    // 1234 on disk plus the two games kept in memory gives 1236.
    EXPECT_EQ(folder.open().statistics().games, 1236) << "the pending game came along";
}

// A full disk: a small file system of its own, filled. Needs the power to mount one.
TEST(Records, AFullDiskIsToldOnceAndTheNextGameSavesAll) {
    Folder outer;
    const QString mountPoint = outer.dir.filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    // Mounting needs an effective user id of 0. Otherwise, or if the mount fails, the test is
    // skipped.
    if (geteuid() != 0 || mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs",
                                MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0) {
        GTEST_SKIP() << "a small file system can only be mounted as root; run as root to test "
                        "a full disk";
    }
    // Unmounts on every way out of the test. It is declared after outer, so it runs before the
    // temporary folder is removed. MNT_DETACH unmounts even while something still uses the mount.
    struct Unmount {
        QByteArray point;
        ~Unmount() { umount2(point.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(mountPoint)};

    const QString folder = QDir(mountPoint).filePath(QStringLiteral("Quorvel"));
    Records records(folder);
    records.load();
    records.saveGame(game(1), {}, 0);
    {
        Records check(folder);
        check.load();
        ASSERT_EQ(check.statistics().games, 1);
    }
    // Fill what is left, block by block.
    const QString filler = QDir(mountPoint).filePath(QStringLiteral("filler"));
    {
        QFile fill(filler);
        ASSERT_TRUE(fill.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        // Writes 1 KiB blocks until one is short or a flush fails, so the small file system is
        // full.
        while (fill.write(block) == block.size() && fill.flush()) {
        }
    }
    // This save cannot be written, so one notice follows.
    records.saveGame(game(2, 500), {win(500)}, 500);
    const QStringList notices = records.takeNotices();
    ASSERT_EQ(notices.size(), 1);
    records.saveGame(game(3), {}, 497);
    EXPECT_TRUE(records.takeNotices().isEmpty()) << "told once";
    {
        Records check(folder);
        check.load();
        // The failed save left the file from the first game whole and readable.
        EXPECT_EQ(check.statistics().games, 1) << "the old file is whole";
    }
    // Freeing the space lets the next save write all four games, the win of 500 and the highest
    // credits of 500.
    ASSERT_TRUE(QFile::remove(filler));
    records.saveGame(game(4), {}, 493);
    Records check(folder);
    check.load();
    EXPECT_TRUE(check.takeNotices().isEmpty());
    EXPECT_EQ(check.statistics().games, 4);
    EXPECT_EQ(check.highscores().highestCredits, 500);
    EXPECT_EQ(check.highscores().entries.size(), 1u);
}

// Each clear empties its own kind in memory and on disk, and leaves the other two as they were.
TEST(Records, ClearingClearsOnlyItsOwnKind) {
    Folder folder;
    Records records = folder.open();
    records.saveGame(game(5, 40), {win(40)}, 35, {mistake(1)});
    EXPECT_TRUE(records.clearStatistics());
    EXPECT_EQ(records.statistics(), LifetimeStatistics{});
    EXPECT_EQ(folder.open().statistics(), LifetimeStatistics{});
    EXPECT_EQ(folder.open().highscores().entries.size(), 1u);
    // Games saved after a clear count from zero.
    records.saveGame(game(2), {}, 33);
    EXPECT_EQ(folder.open().statistics().games, 1);
    EXPECT_TRUE(records.clearHighscores());
    EXPECT_TRUE(folder.open().highscores().empty());
    EXPECT_EQ(folder.open().statistics().games, 1);
    EXPECT_EQ(folder.open().mistakes().entries, std::vector<KeptMistake>{mistake(1)});
    EXPECT_TRUE(records.clearMistakes());
    EXPECT_TRUE(records.mistakes().empty());
    EXPECT_TRUE(folder.open().mistakes().empty());
    EXPECT_EQ(folder.open().statistics().games, 1);
    records.saveGame(game(2), {}, 33, {mistake(2)});
    EXPECT_EQ(folder.open().mistakes().entries, std::vector<KeptMistake>{mistake(2)});
}

// Another program's save holds the lock: this one waits a little, then keeps its
// game for the next save rather than stop the game. A lock whose program is gone is
// taken over at once.
TEST(Records, ALockHeldElsewhereDelaysTheSaveAndADeadOnesLockIsTakenOver) {
    Folder folder;
    Records records = folder.open();
    const QString lockPath = QDir(folder.path()).filePath(QStringLiteral("records.lock"));
    // The records folder is made here because the other lock file needs it to exist.
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    {
        QLockFile other(lockPath);
        // tryLock(0) takes the lock at once or fails, without waiting.
        ASSERT_TRUE(other.tryLock(0));
        // The save cannot take the lock. It keeps the game in memory and gives no notice.
        records.saveGame(game(1), {}, 0);
        EXPECT_TRUE(records.takeNotices().isEmpty()) << "a busy lock is no news";
        EXPECT_EQ(records.statistics().games, 1);
    }
    // The other lock was released at the end of its scope. This save writes both games.
    records.saveGame(game(1), {}, 0);
    EXPECT_EQ(folder.open().statistics().games, 2);

    // The lock of a program that is no more: a process id nobody has.
    ASSERT_TRUE(writeBytes(lockPath, "2147480000\nquorvel\n\n\n\n"));
    records.saveGame(game(1), {}, 0);
    EXPECT_EQ(folder.open().statistics().games, 3);
    // The save took over the dead lock and removed it when done.
    EXPECT_FALSE(QFileInfo::exists(lockPath));
}

TEST(Records, WritesLeftByAKilledProgramAreCleanedUp) {
    Folder folder;
    folder.open().saveGame(game(1), {}, 0);
    // Files with a random suffix beside a store look like writes a killed program left half done.
    // Opening removes them.
    const QString left = folder.statistics() + QStringLiteral(".Ab12Cd");
    const QString leftMistakes = folder.mistakes() + QStringLiteral(".x9Yz0Q");
    // A .bad- suffix marks a file moved aside. That one must stay.
    const QString aside = folder.statistics() + QStringLiteral(".bad-20261214-093828");
    ASSERT_TRUE(writeBytes(left, "{\"format\": \"quorv"));
    ASSERT_TRUE(writeBytes(leftMistakes, "{\"format\": \"quorvel-mistakes\", \"mist"));
    ASSERT_TRUE(writeBytes(aside, "garbled"));
    // The statistics file itself is read as usual, with its one game.
    const Records records = folder.open();
    EXPECT_EQ(records.statistics().games, 1);
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_FALSE(QFileInfo::exists(leftMistakes));
    EXPECT_TRUE(QFileInfo::exists(aside)) << "a kept file is never removed";
}

TEST(Records, ThePlaceFollowsXdgDataHome) {
    QTemporaryDir home;
    // The old value is kept so it can be restored afterwards. isNull tells an unset variable from
    // an empty one.
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    EXPECT_EQ(recordsFolder(), home.filePath(QStringLiteral("Quorvel")));
    // Restores the variable as it was, or unsets it if it had no value before.
    before.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", before);
}

}  // namespace
}  // namespace quorvel::saved
