// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A blind player's game, heard through Orca itself: the screen reader runs on the
// desktop's accessibility bus and speaks through speech-dispatcher and espeak-ng (to
// ALSA's null device), the player presses keys through the X server, and every
// utterance Orca speaks is read back from its speech log.
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <cstdio>

#include "screenreader.h"

namespace quorvel::testing {
namespace {

const QString kCard =
    QStringLiteral("(?:Ace|King|Queen|Jack|10|[2-9]) of (?:hearts|diamonds|spades|clubs)");

class Orca : public ScreenReader {
protected:
    static inline const QString kOrcaScript =
        QStringLiteral(QUORVEL_DESKTOP_TESTS_DIR "/orca_speech.py");

    void startTheReader() override {
        const QString orcaModule = QStringLiteral("/usr/lib/python3/dist-packages/orca/orca.py");
        const QString dispatcher =
            QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
        if (!QFile::exists(orcaModule) || dispatcher.isEmpty()) {
            GTEST_SKIP() << "no Orca (orca) or speech-dispatcher (speech-dispatcher, "
                            "speech-dispatcher-espeak-ng)";
        }
        // A home of its own: Orca's settings at their defaults, and a speech-dispatcher
        // that speaks with espeak-ng to no sound card.
        QDir home(home_.path());
        home.mkpath(QStringLiteral("config/speech-dispatcher"));
        home.mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(
            home.filePath(QStringLiteral("runtime")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile config(home.filePath(QStringLiteral("config/speech-dispatcher/speechd.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(
            "AudioOutputMethod \"alsa\"\n"
            "AudioALSADevice \"null\"\n"
            "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
            "DefaultModule espeak-ng\n");
        config.close();

        QProcessEnvironment environment = readerEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           home.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));

        // The dispatcher first, so that Orca finds it and does not start one of its own
        // that would outlive the scenario.
        speech_.setProcessEnvironment(environment);
        speech_.setStandardOutputFile(QProcess::nullDevice());
        speech_.setStandardErrorFile(QProcess::nullDevice());
        speech_.start(dispatcher, {QStringLiteral("--run-single"), QStringLiteral("--timeout"),
                                   QStringLiteral("0")});
        ASSERT_TRUE(speech_.waitForStarted(10000)) << "speech-dispatcher did not start";
        const QString socket =
            home.filePath(QStringLiteral("runtime/speech-dispatcher/speechd.sock"));
        ASSERT_TRUE(waitFor([&] { return QFile::exists(socket); }, 10000))
            << "speech-dispatcher made no socket";

        log_ = home.filePath(QStringLiteral("speech.log"));
        orca_.setProcessEnvironment(environment);
        orca_.setStandardOutputFile(QProcess::nullDevice());
        orca_.setStandardErrorFile(home.filePath(QStringLiteral("orca.err")));
        orca_.start(QStringLiteral("/usr/bin/python3"), {kOrcaScript, log_});
        ASSERT_TRUE(orca_.waitForStarted(10000)) << "Orca did not start";
        // Orca greets the player once it listens.
        ASSERT_TRUE(waitFor([this] { return !spoken().isEmpty(); }, 30000)) << "Orca said nothing";
    }

    void TearDown() override {
        ScreenReader::TearDown();
        for (QProcess* process : {&orca_, &speech_}) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        // What Orca said, for the record and for whoever reads a failure.
        std::printf("Orca said:\n");
        for (const QString& utterance : spoken()) {
            std::printf("  %s\n", qPrintable(utterance));
        }
    }

    // Every utterance so far, in order.
    QStringList spoken() const {
        QStringList utterances;
        QFile file(log_);
        if (!file.open(QIODevice::ReadOnly)) {
            return utterances;
        }
        // "SPEECH OUTPUT: 'words'", a key's echo followed by its voice.
        static const QRegularExpression line(
            QStringLiteral("^SPEECH OUTPUT: '(.*?)'(?: \\{.*\\})?$"));
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QRegularExpressionMatch found = line.match(in.readLine());
            if (found.hasMatch()) {
                utterances << found.captured(1).trimmed();
            }
        }
        return utterances;
    }

    // The next utterance, after those already heard, that matches the whole pattern
    // (Orca ends a sentence with a full stop where it has none); waited for. Those
    // before it are passed over.
    QRegularExpressionMatch hear(const QString& pattern, int ms = 30000) {
        const QRegularExpression wanted(QStringLiteral("^(?:%1)\\.?$").arg(pattern));
        QRegularExpressionMatch found;
        waitFor(
            [&] {
                const QStringList all = spoken();
                for (qsizetype i = heard_; i < all.size(); ++i) {
                    found = wanted.match(all[i]);
                    if (found.hasMatch()) {
                        heard_ = i + 1;
                        return true;
                    }
                }
                return false;
            },
            ms);
        if (!found.hasMatch()) {
            ADD_FAILURE() << "Orca never said: " << pattern.toStdString();
        }
        return found;
    }

    // The notifications among what is heard from now until the next key.
    int notificationsSince(qsizetype from) const {
        const QStringList all = spoken();
        int count = 0;
        for (qsizetype i = from; i < all.size(); ++i) {
            count += all[i].startsWith(QLatin1String("notification ")) ? 1 : 0;
        }
        return count;
    }
    qsizetype heardSoFar() const { return spoken().size(); }

    // A key as a player presses it. Orca sees every key before the program does: a
    // modifier is held down a moment, as a hand holds it.
    void press(const QString& key) {
        const QStringList parts = key.split(QLatin1Char('+'));
        if (parts.size() == 2) {
            desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("keydown"), parts[0]});
            QThread::msleep(300);
            desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("key"), parts[1]});
            QThread::msleep(300);
            desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("keyup"), parts[0]});
        } else {
            desktop.key(key);
        }
        QThread::msleep(200);
    }

    static QStringList cardsOf(const QString& phrase) { return phrase.split(QStringLiteral(", ")); }

    QTemporaryDir home_;
    QProcess speech_;
    QProcess orca_;
    QString log_;
    qsizetype heard_ = 0;
};

TEST_F(Orca, SpeaksAWholeGameByKeysWithoutHunting) {
    // The start screen, and the button a player begins with.
    hear(QStringLiteral("Quorvel dialog .*"));
    hear(
        QStringLiteral("Video poker for play credits\\. START opens the table, HELP opens the "
                       "help\\."));
    hear(QStringLiteral("START push button\\."));
    press(QStringLiteral("space"));
    hear(QRegularExpression::escape(kTableTitle) + QStringLiteral(" frame\\."));
    hear(QStringLiteral("Bet 5 coins push button\\."));

    // A settings dialog: its title and the speed as it stands; fast chosen.
    press(QStringLiteral("alt+o"));
    press(QStringLiteral("g"));
    hear(QStringLiteral("Gamespeed dialog Game speed: normal\\."));
    hear(QStringLiteral("slow push button\\."));
    press(QStringLiteral("Tab"));
    press(QStringLiteral("Tab"));
    hear(QStringLiteral("fast push button\\."));
    press(QStringLiteral("space"));
    press(QStringLiteral("Tab"));
    hear(QStringLiteral("OK push button\\."));
    press(QStringLiteral("space"));
    hear(QRegularExpression::escape(kTableTitle) + QStringLiteral(" frame\\."));

    const QString dealt = QStringLiteral(
                              "notification Dealt: ((?:%1, ){4}%1)\\.(?: Already made: "
                              "(.+), worth (\\d+)\\.)?")
                              .arg(kCard);
    const QString drawn =
        QStringLiteral(
            "notification Drawn: ((?:%1, ){4}%1)\\. (?:No win, game over|(.+), win "
            "(\\d+))\\. Credits (-?\\d+)\\.")
            .arg(kCard);
    bool won = false;
    for (int played = 1; played <= 25 && !won && !HasFailure(); ++played) {
        qsizetype from = heardSoFar();
        press(QStringLiteral("1"));
        // The five cards at once, without Tab, in one utterance.
        const QRegularExpressionMatch deal = hear(dealt);
        ASSERT_TRUE(deal.hasMatch());
        EXPECT_EQ(notificationsSince(from), 1);
        const QStringList cards = cardsOf(deal.captured(1));
        const bool madeAlready = !deal.captured(2).isEmpty();
        std::array<bool, 5> held{};
        if (played == 1) {
            // A hold by its digit, away from the focus, and one by Space on a card.
            from = heardSoFar();
            press(QStringLiteral("2"));
            hear(QStringLiteral("notification %1, held").arg(QRegularExpression::escape(cards[1])));
            EXPECT_EQ(notificationsSince(from), 1);
            held[1] = true;
            press(QStringLiteral("shift+Tab"));
            hear(QStringLiteral("%1, not held push button\\.")
                     .arg(QRegularExpression::escape(cards[4])));
            press(QStringLiteral("space"));
            hear(QStringLiteral("notification %1, held").arg(QRegularExpression::escape(cards[4])));
            held[4] = true;
        }
        // A hand that wins already is kept whole, so that a draw wins in a few games.
        if (madeAlready) {
            for (int k = 0; k < 5; ++k) {
                if (!held[static_cast<std::size_t>(k)]) {
                    press(QString::number(k + 1));
                    hear(QStringLiteral("notification %1, held")
                             .arg(QRegularExpression::escape(cards[k])));
                    held[static_cast<std::size_t>(k)] = true;
                }
            }
        }
        from = heardSoFar();
        press(QStringLiteral("Return"));
        const QRegularExpressionMatch draw = hear(drawn);
        ASSERT_TRUE(draw.hasMatch());
        EXPECT_EQ(notificationsSince(from), 1) << "one utterance for the draw";
        const QStringList after = cardsOf(draw.captured(1));
        for (int k = 0; k < 5; ++k) {
            if (held[static_cast<std::size_t>(k)]) {
                EXPECT_EQ(after[k], cards[k]) << "a held card stays";
            }
        }
        won = !draw.captured(2).isEmpty();
        if (madeAlready) {
            EXPECT_TRUE(won) << "the hand held whole won nothing";
        }
        if (!won) {
            continue;
        }
        const int win = draw.captured(3).toInt();
        const int credits = draw.captured(4).toInt();

        // The table read line by line from the focus up (Orca's flat review, the
        // keypad's 7): the coins, the credits, win and bet as phrases, the drawn cards.
        press(QStringLiteral("KP_Home"));
        hear(QStringLiteral("Bet 5 coins Bet 4 coins Bet 3 coins Bet 2 coins Bet 1 coin"));
        press(QStringLiteral("KP_Home"));
        hear(QStringLiteral("Credits %1 Win 0 Bet 1").arg(credits));
        press(QStringLiteral("KP_Home"));
        hear(after.join(QLatin1Char(' ')));

        // A gamble turn, heard with its card, colour and outcome.
        press(QStringLiteral("g"));
        hear(QStringLiteral("notification Gamble for %1: red or black\\?").arg(win));
        from = heardSoFar();
        press(QStringLiteral("r"));
        const QRegularExpressionMatch turn = hear(
            QStringLiteral("notification Gamble card: (%1), (red|black), (right|wrong)\\. (.*)")
                .arg(kCard));
        ASSERT_TRUE(turn.hasMatch());
        EXPECT_EQ(notificationsSince(from), 1);
        const bool red = turn.captured(1).endsWith(QLatin1String("hearts")) ||
                         turn.captured(1).endsWith(QLatin1String("diamonds"));
        EXPECT_EQ(turn.captured(2), red ? QLatin1String("red") : QLatin1String("black"));
        EXPECT_EQ(turn.captured(3), red ? QLatin1String("right") : QLatin1String("wrong"));
        if (!red) {
            EXPECT_EQ(turn.captured(4),
                      QStringLiteral("The win is lost, game over. Credits %1.").arg(credits));
            break;
        }
        EXPECT_EQ(turn.captured(4), QStringLiteral("Win %1, turns left: 4.").arg(2 * win));
        press(QStringLiteral("t"));
        hear(QStringLiteral("notification You win %1\\. Credits %2\\.")
                 .arg(2 * win)
                 .arg(credits + 2 * win));
        // Back at the coins: the one of the bet just played.
        hear(QStringLiteral("Bet 1 coin push button\\."));
    }
    EXPECT_TRUE(won) << "no draw won in 25 games";
}

TEST_F(Orca, ReadsTheReviewOfMistakesAndTheAnalyserWithTheirHeadings) {
    hear(QStringLiteral("START push button\\."));
    press(QStringLiteral("space"));
    hear(QStringLiteral("Bet 5 coins push button\\."));
    // Games drawn with all five held: the best hold only of a hand made whole (about one
    // deal in a hundred), so each game but those leaves a mistake, and the list has rows
    // enough for the arrows. (Nothing held is the best hold of too many deals for that.)
    const QRegularExpression dealt(
        QStringLiteral("^notification Dealt: ((?:%1, ){4}%1)\\.").arg(kCard));
    for (int played = 0; played < 4; ++played) {
        press(QStringLiteral("1"));
        const QRegularExpressionMatch deal = hear(QStringLiteral("notification Dealt: .*"));
        const QStringList cards = cardsOf(dealt.match(deal.captured(0)).captured(1));
        ASSERT_EQ(cards.size(), 5) << deal.captured(0).toStdString();
        for (int k = 0; k < 5; ++k) {
            press(QString::number(k + 1));
            hear(QStringLiteral("notification %1, held").arg(QRegularExpression::escape(cards[k])));
        }
        press(QStringLiteral("Return"));
        hear(QStringLiteral("notification Drawn: .*"));
        press(QStringLiteral("t"));
    }

    // The window by its menu's keys: its title, then the newest row's cells, each
    // with its column's heading.
    press(QStringLiteral("alt+s"));
    press(QStringLiteral("m"));
    hear(QStringLiteral("Quorvel - Review of mistakes"));
    hear(QStringLiteral("When: .*"));
    hear(QStringLiteral("Bet: 1"));
    const QString hand = hear(QStringLiteral("Dealt: ((?:%1, ){4}%1)").arg(kCard)).captured(1);
    hear(QStringLiteral("Your hold: %1").arg(QRegularExpression::escape(hand)));
    hear(QStringLiteral("Cost: [0-9.]+ credits"));
    // The arrows go on to the next, each row said whole.
    press(QStringLiteral("Down"));
    hear(QStringLiteral("Bet: 1"));
    // Enter takes the row's hand to the analyser, which starts on its best hold.
    press(QStringLiteral("Return"));
    hear(QStringLiteral("Quorvel - Analyse a hand"));
    // The best hold's row, said whole with its headings and the chart's line for it.
    hear(QStringLiteral("Hold: .*"));
    hear(QStringLiteral("Exact per coin: \\d+/\\d+"));
    hear(QStringLiteral(
             "Note: best\\. Best hold \\((?:%1(?:, )?)+\\): (line \\d+ of \\d+ of the strategy "
             "chart at 1 to 4 coins, .*|no line .*)")
             .arg(kCard));
}

}  // namespace
}  // namespace quorvel::testing
