// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The meters with the records of every session: each game saved as it ends, this
// session beside all sessions, and the Clear... buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "meters/highscorewindow.h"
#include "meters/meters.h"
#include "meters/statisticswindow.h"
#include "saved/records.h"

#include "cards.h"
#include "fakes.h"
#include "tablecells.h"

namespace quorvel::meters {
namespace {

using quorvel::testing::cellText;
using quorvel::testing::Table;

// A records folder of its own, with what earlier sessions left in it.
struct Folder {
    // Removed with the Folder, so each test starts from an empty place; path() names a subfolder
    // inside it that the Folder itself never creates.
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Quorvel")); }
    // A fresh Records loaded from disk on each call, so the tests see only what Meters has already
    // written, not anything it holds in memory.
    saved::Records read() const {
        saved::Records records(path());
        records.load();
        return records;
    }
    // Loads before saving so the folder ends up as an earlier session would leave it. With no wins
    // and no credits given, only the statistics are seeded.
    void leave(const saved::LifetimeStatistics& statistics,
               const std::vector<engine::Highscore>& wins = {}, std::int32_t credits = 0) const {
        saved::Records records(path());
        records.load();
        records.saveGame(statistics, wins, credits);
    }
};

// These feed the all-sessions column: with this session's 2 games, 3 coins bet and 16 won, the
// totals become 102 games, 303 bet, 296 won, net -7 and a return of 296 / 303 = 97.69 %. The 40
// and 60 games at bets 1 and 5 add up to the 100 games.
saved::LifetimeStatistics earlierSessions() {
    saved::LifetimeStatistics s;
    s.games = 100;
    s.coinsBet = 300;
    s.coinsWon = 280;
    s.gamesAtBet = {40, 0, 0, 0, 60};
    s.hits[3] = 2;  // two full houses
    s.gambleTurnsWon = 7;
    s.longestGambleStreak = 2;
    s.biggestWin = 80;
    return s;
}

// The question a Clear... button asks, answered with the named button.
void answer(const char* button) {
    // Queued before the click, so it runs inside the message box's own event loop once the
    // question is up. The ASSERTs in this lambda leave only the lambda, not the test.
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no question asked";
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Quorvel"));
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* candidate : box->buttons()) {
            // Cancel is found by its standard role and the other replies by object name, so the
            // reply "cancel" needs no object name on that button.
            const bool cancel = box->standardButton(candidate) == QMessageBox::Cancel;
            if (candidate->objectName() == QLatin1String(button) ||
                (cancel && QLatin1String(button) == QLatin1String("cancel"))) {
                chosen = candidate;
            }
        }
        ASSERT_NE(chosen, nullptr) << button;
        // With Cancel as the default, pressing Return dismisses the question without clearing
        // anything.
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel))
            << "Return does not clear";
        QTest::mouseClick(chosen, Qt::LeftButton);
    });
}

// Checks the button's caption, queues the reply, then clicks. It waits up to 5 seconds for no
// modal widget to remain, so the clear has finished before the caller checks the files.
void clickAndAnswer(QWidget* window, const char* clearButton, const char* reply) {
    auto* clear = window->findChild<QPushButton*>(QLatin1String(clearButton));
    ASSERT_NE(clear, nullptr) << clearButton;
    EXPECT_EQ(clear->text(), QStringLiteral("Clear..."));
    answer(reply);
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
}

TEST(MetersRecords, EachGameIsSavedAsItEnds) {
    Folder folder;
    Table table;
    Meters meters;
    meters.keepRecordsIn(folder.path());
    meters.watch(table.machine);

    table.drawWith(2, "KH KD KS 4C 4H");  // full house, 16
    EXPECT_EQ(folder.read().statistics().games, 0) << "a win not yet taken is no ended game";
    table.machine.takeWin();
    // Read after takeWin, which ends the game: 1 game, 2 coins bet, 16 won, one full house.
    saved::Records saved = folder.read();
    EXPECT_EQ(saved.statistics().games, 1);
    EXPECT_EQ(saved.statistics().coinsBet, 2);
    EXPECT_EQ(saved.statistics().coinsWon, 16);
    EXPECT_EQ(saved.statistics().hits[3], 1);
    ASSERT_EQ(saved.highscores().entries.size(), 1u);
    const engine::Highscore win = saved.highscores().entries[0];
    EXPECT_EQ(win.amount, 16);
    EXPECT_EQ(win.hand, engine::Category::FullHouse);
    EXPECT_EQ(win.bet, 2);
    // Credits start at 0 at this table, so the highest balance is 0 - 2 + 16 = 14.
    EXPECT_EQ(saved.highscores().highestCredits, 14);

    table.drawWith(1, "2H 5D 8S JC KH");  // nothing: saved at GAME OVER
    // A game lost at GAME OVER is saved with no takeWin call, and it adds no high score because
    // nothing was won.
    EXPECT_EQ(folder.read().statistics().games, 2);
    EXPECT_EQ(folder.read().highscores().entries.size(), 1u);
}

TEST(MetersRecords, TheStatisticsWindowShowsThisSessionBesideAllSessions) {
    Folder folder;
    folder.leave(earlierSessions());
    Table table;
    Meters meters;
    meters.keepRecordsIn(folder.path());
    meters.watch(table.machine);
    StatisticsWindow window(meters);
    // Before any game, the session column is empty while the all-sessions column already holds the
    // earlier 100 games.
    EXPECT_EQ(window.figure("games"), "0");
    EXPECT_EQ(window.figure("allGames"), "100");

    table.drawWith(2, "KH KD KS 4C 4H");  // full house, 16
    table.machine.takeWin();
    table.drawWith(1, "2H 5D 8S JC KH");  // nothing

    struct Row {
        const char* name;
        const char* session;
        const char* all;
    };
    // The session return is 16 / 3 = 533.33 %. earlierSessions sets no rated games, so both
    // columns show 2.
    for (const Row& row :
         {Row{"games", "2", "102"}, Row{"coinsBet", "3", "303"}, Row{"coinsWon", "16", "296"},
          Row{"net", "13", "-7"}, Row{"actualReturn", "533.33 %", "97.69 %"},
          Row{"biggestWin", "16", "80"}, Row{"gambleWon", "0", "7"}, Row{"longestStreak", "0", "2"},
          Row{"ratedGames", "2", "2"}}) {
        EXPECT_EQ(window.figure(row.name), row.session) << row.name;
        // allSessionsName maps a session figure's name to its all-sessions counterpart, as the
        // check after the loop shows for games.
        EXPECT_EQ(window.figure(allSessionsName(row.name)), row.all) << row.name;
    }
    EXPECT_EQ(allSessionsName("games"), "allGames");
    const auto* hits = window.findChild<QTableWidget*>("hitsTable");
    ASSERT_NE(hits, nullptr);
    EXPECT_EQ(hits->horizontalHeaderItem(3)->text(), "All hits");
    EXPECT_EQ(cellText(hits, 3, 1), "1");
    // Two earlier full houses plus this session's one.
    EXPECT_EQ(cellText(hits, 3, 3), "3");
    const auto* place = window.findChild<QLabel*>("recordsPlace");
    ASSERT_NE(place, nullptr);
    // The label must name the statistics file inside the records folder.
    EXPECT_TRUE(place->text().contains(QDir(folder.path()).filePath("statistics.json")))
        << place->text().toStdString();
}

TEST(MetersRecords, ClearingTheStatisticsAsksFirstAndLeavesTheHighScores) {
    Folder folder;
    // One earlier high score and a highest balance of 90, which clearing the statistics must leave
    // alone.
    folder.leave(earlierSessions(), {{80, engine::Category::FourOfAKind, 5, 0, {}}}, 90);
    Table table;
    Meters meters;
    meters.keepRecordsIn(folder.path());
    meters.watch(table.machine);
    StatisticsWindow window(meters);
    window.show();
    table.drawWith(1, "2H 5D 8S JC KH");

    clickAndAnswer(&window, "clearStatistics", "cancel");
    // 100 earlier games plus the one just played, both on screen and on disk.
    EXPECT_EQ(window.figure("allGames"), "101") << "Cancel clears nothing";
    EXPECT_EQ(folder.read().statistics().games, 101);

    clickAndAnswer(&window, "clearStatistics", "clear");
    EXPECT_EQ(window.figure("games"), "0");
    EXPECT_EQ(window.figure("allGames"), "0");
    EXPECT_EQ(window.figure("allBiggestWin"), "0");
    // Cleared means equal to a default-built record, on disk as well as on screen.
    EXPECT_EQ(folder.read().statistics(), saved::LifetimeStatistics{});
    EXPECT_EQ(folder.read().highscores().entries.size(), 1u) << "only its own records";
    EXPECT_EQ(folder.read().highscores().highestCredits, 90);

    table.drawWith(1, "2H 5D 8S JC KH");
    EXPECT_EQ(window.figure("games"), "1");
    EXPECT_EQ(folder.read().statistics().games, 1) << "counting starts again";
}

// A clear while a win waits to be taken: the game under way counts whole from its bet
// on, as the first of the new count.
TEST(MetersRecords, ClearingInTheMiddleOfAGameCountsThatGameWhole) {
    Folder folder;
    Table table;
    Meters meters;
    meters.keepRecordsIn(folder.path());
    meters.watch(table.machine);
    table.drawWith(1, "2H 5D 8S JC KH");
    table.drawWith(3, "KH KD KS 4C 4H");  // full house, 24, not yet taken
    ASSERT_EQ(table.machine.phase(), engine::Phase::Deciding);
    // Called on Meters directly, so no question is asked. It returns true when the clear is done.
    ASSERT_TRUE(meters.clearStatistics());
    table.machine.takeWin();
    const saved::LifetimeStatistics all = folder.read().statistics();
    // The nothing game at bet 1 is gone. Only the game under way counts, with its bet of 3 stored
    // in gamesAtBet[2].
    EXPECT_EQ(all.games, 1);
    EXPECT_EQ(all.coinsBet, 3);
    EXPECT_EQ(all.coinsWon, 24);
    EXPECT_EQ(all.gamesAtBet[2], 1);
    EXPECT_EQ(all.hits[3], 1);
    EXPECT_EQ(meters.statistics().games(), 1);
    EXPECT_EQ(meters.statistics().coinsBet(), 3);
}

TEST(MetersRecords, TheHighScoresShowTheDayAndClearAlone) {
    Folder folder;
    // A fixed moment in the past, so that its day cannot be today's.
    const auto longAgo = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    folder.leave(earlierSessions(), {{4000, engine::Category::RoyalFlush, 5, 0, longAgo}}, 3990);
    Table table;
    Meters meters;
    meters.keepRecordsIn(folder.path());
    meters.watch(table.machine);
    HighscoreWindow window(meters);
    window.show();
    table.drawWith(2, "KH KD KS 4C 4H");
    table.machine.takeWin();

    const auto* list = window.findChild<QTableWidget*>("highscoreList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(cellText(list, 0, 1), "4000");
    EXPECT_EQ(cellText(list, 0, 2), "ROYAL FLUSH");
    // Shown in local time in this format. The new win is checked by its date only, so its seconds
    // do not matter.
    EXPECT_EQ(cellText(list, 0, 5),
              QDateTime::fromSecsSinceEpoch(1700000000).toString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_TRUE(cellText(list, 1, 5).startsWith(QDate::currentDate().toString("yyyy-MM-dd")))
        << cellText(list, 1, 5).toStdString();
    EXPECT_EQ(window.findChild<QLabel*>("highestCredits")->text(), "Highest credit balance: 3990");

    clickAndAnswer(&window, "clearHighscores", "clear");
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(window.findChild<QLabel*>("highestCredits")->text(), "Highest credit balance: 0");
    EXPECT_TRUE(folder.read().highscores().empty());
    // 100 earlier games plus this session's one.
    EXPECT_EQ(folder.read().statistics().games, 101) << "only its own records";
}

// What the player must hear about the files reaches the program as notices, each once.
TEST(MetersRecords, TroubleWithTheFilesIsToldOnce) {
    QTemporaryDir dir;
    // A file where the folder should be: nothing can be saved there.
    const QString blocked = dir.filePath("Quorvel");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Table table;
    Meters meters;
    QSignalSpy notices(&meters, &Meters::notice);
    meters.keepRecordsIn(blocked);
    meters.watch(table.machine);
    table.drawWith(1, "2H 5D 8S JC KH");
    table.drawWith(1, "2H 5D 8S JC KH");
    // Two games fail to save, yet only one notice is sent.
    ASSERT_EQ(notices.count(), 1);
    EXPECT_TRUE(notices.at(0).at(0).toString().contains("could not save"))
        << notices.at(0).at(0).toString().toStdString();
    EXPECT_EQ(meters.allStatistics().games, 2) << "kept while the program runs";

    // A damaged file at the start: moved aside, and said.
    Folder folder;
    QDir().mkpath(folder.path());
    QFile damaged(QDir(folder.path()).filePath("highscores.json"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The JSON ends inside an open array, so loading fails. The file is moved aside under a name
    // starting with highscores.json.bad-, and the notice comes during keepRecordsIn, before any
    // game.
    damaged.write("{\"format\": \"quorvel-highscores\", \"version\": 1, \"highscores\": [");
    damaged.close();
    Meters later;
    QSignalSpy laterNotices(&later, &Meters::notice);
    later.keepRecordsIn(folder.path());
    ASSERT_EQ(laterNotices.count(), 1);
    EXPECT_TRUE(laterNotices.at(0).at(0).toString().contains("highscores.json.bad-"));
}

// A game played to its end with this deal and hold, its win taken if it wins.
void playToTheEnd(Table& table, int bet, const char* dealt, unsigned holds) {
    // The hold mask picks the kept cards. Deciding means a win is on offer; in any other phase the
    // game has already ended.
    table.drawWith(bet, dealt, holds);
    if (table.machine.phase() == engine::Phase::Deciding) {
        table.machine.takeWin();
    }
}

// Each costly hold goes to the review with this run's name as its game ends, once; a
// game held right adds nothing and leaves the file be.
TEST(MetersRecords, EachCostlyHoldIsSavedOnceWithTheSession) {
    Folder folder;
    Table table;
    Meters meters;
    meters.keepRecordsIn(folder.path());
    meters.watch(table.machine);
    // Only the first game is a costly hold. The second holds the best cards, so the file keeps a
    // single entry.
    playToTheEnd(table, 5, "2H 2S 7H 9H KH", 0b10000);  // the king alone
    playToTheEnd(table, 5, "2H 2S 7H 9H KH", 0b11101);  // the four hearts, the best
    std::vector<saved::KeptMistake> saved = folder.read().mistakes().entries;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].session, meters.sessionId());
    EXPECT_FALSE(meters.sessionId().isEmpty());
    EXPECT_EQ(saved[0].mistake.dealt, quorvel::testing::hand("2H 2S 7H 9H KH"));
    EXPECT_EQ(saved[0].mistake.heldMask, 0b10000u);
    EXPECT_EQ(saved[0].mistake.bestMask, 0b11101u);
    // The file keeps the time to the millisecond.
    auto toTheMillisecond = [](engine::Mistake mistake) {
        // The stored time is cut to milliseconds, so the in-memory mistake must be cut the same
        // way before comparing.
        mistake.when = std::chrono::floor<std::chrono::milliseconds>(mistake.when);
        return mistake;
    };
    EXPECT_EQ(saved[0].mistake, toTheMillisecond(meters.statistics().mistakes().front()));
    ASSERT_EQ(meters.allMistakes().entries.size(), 1u);
    EXPECT_EQ(toTheMillisecond(meters.allMistakes().entries[0].mistake), saved[0].mistake);

    // A new Meters draws a new session id at construction, before any folder is given.
    Meters later;
    EXPECT_NE(later.sessionId(), meters.sessionId()) << "each run its own";
    later.keepRecordsIn(folder.path());
    ASSERT_EQ(later.allMistakes().entries.size(), 1u) << "read by the next run";
}

// Past the 500 the session keeps, every game's costly hold still reaches the records,
// each once.
TEST(MetersRecords, EveryCostlyHoldReachesTheRecordsPastTheSessionsList) {
    Table table;
    Meters meters;
    meters.watch(table.machine);
    // Three more games than the session keeps. No folder is given, so this checks the list Meters
    // holds in memory.
    const int games = static_cast<int>(engine::SessionStatistics::kMistakesKept) + 3;
    for (int game = 0; game < games; ++game) {
        playToTheEnd(table, 1, "2H 2S 7H 9H KH", 0b10000);
    }
    // The count of mistakes runs past the session's kept list.
    ASSERT_EQ(meters.statistics().mistakesRecorded(), games);
    const saved::MistakeList all = meters.allMistakes();
    // The records list is full at its own length, and its first entries follow the session's list
    // in order.
    ASSERT_EQ(all.entries.size(), saved::MistakeList::kLength);
    const std::vector<engine::Mistake>& session = meters.statistics().mistakes();
    for (std::size_t i = 0; i < session.size(); ++i) {
        EXPECT_EQ(all.entries[i].mistake, session[i]) << i;
    }
}

// Clearing the statistics leaves the review alone; a game under way when they are
// cleared gives its costly hold once, at its end. The review clears alone.
TEST(MetersRecords, TheReviewOutlivesClearedStatisticsAndClearsAlone) {
    Folder folder;
    Table table;
    Meters meters;
    meters.keepRecordsIn(folder.path());
    meters.watch(table.machine);
    // Costly hold at bet 2: the first entry.
    playToTheEnd(table, 2, "2H 2S 7H 9H KH", 0b10000);
    table.drawWith(3, "AS KS QS JS JD", 0b11000);  // jacks at least, not yet taken
    ASSERT_EQ(table.machine.phase(), engine::Phase::Deciding);
    ASSERT_TRUE(meters.clearStatistics());
    // The clear leaves the review alone. The jacks game has not ended, so it has not been added
    // yet.
    EXPECT_EQ(folder.read().mistakes().entries.size(), 1u);
    table.machine.takeWin();
    std::vector<saved::KeptMistake> saved = folder.read().mistakes().entries;
    ASSERT_EQ(saved.size(), 2u);
    // The game under way at the clear adds its hold once, when its win is taken.
    EXPECT_EQ(saved[1].mistake.bet, 3);
    EXPECT_EQ(saved[1].mistake.dealt, quorvel::testing::hand("AS KS QS JS JD"));
    playToTheEnd(table, 4, "2H 2S 7H 9H KH", 0b10000);
    ASSERT_TRUE(meters.clearStatistics());
    playToTheEnd(table, 5, "2H 2S 7H 9H KH", 0b10000);
    saved = folder.read().mistakes().entries;
    // Bet 4 before the second clear and bet 5 after it, each saved once: 4 entries in all.
    ASSERT_EQ(saved.size(), 4u) << "each once";
    EXPECT_EQ(saved[2].mistake.bet, 4);
    EXPECT_EQ(saved[3].mistake.bet, 5);

    QSignalSpy cleared(&meters, &Meters::cleared);
    ASSERT_TRUE(meters.clearMistakes());
    // clearMistakes sends cleared once.
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_TRUE(meters.allMistakes().empty());
    EXPECT_TRUE(folder.read().mistakes().empty());
    // Only the bet-5 game, played after the last statistics clear, is still counted.
    EXPECT_EQ(folder.read().statistics().games, 1) << "only its own records";
    playToTheEnd(table, 1, "2H 2S 7H 9H KH", 0b10000);
    // After the review is cleared, the next costly hold starts the list again at one entry.
    EXPECT_EQ(folder.read().mistakes().entries.size(), 1u) << "the review starts again";
}

}  // namespace
}  // namespace quorvel::meters
