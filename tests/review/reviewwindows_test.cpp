// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review of mistakes and the analyser after a scripted session: what they list,
// the 32 holds beside quorvel-analyze's, the chart's lines, and the keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <future>
#include <map>
#include <sstream>

#include "engine/advice.h"
#include "meters/meters.h"
#include "review/analysewindow.h"
#include "review/handanalysis.h"
#include "review/reviewwindow.h"

#include "cards.h"
#include "fakes.h"

namespace quorvel::review {
namespace {

using quorvel::testing::hand;
using quorvel::testing::Table;

// Loaded on the first call and shared by every test after it. A chart that fails to load shows up
// through chart() and problem().
const ChartSource& builtChart() {
    static const ChartSource chart(strategyChartPath(QStringLiteral(QUORVEL_DATA_DIR)));
    return chart;
}

// The analyser's tables, built once for the whole run and shared by every meters.
engine::AnalyzerCache::Tables sharedTables() {
    // Passed as the table factory to AnalyzerCache and Meters. The static builds the expensive
    // tables only once per run.
    static const engine::AnalyzerCache::Tables tables = engine::AnalyzerCache::analyzerTables();
    return tables;
}

// A hold of a hand by its cards: "KH QH" of "AH KH QH JH 9S".
unsigned maskOf(const std::array<engine::CardCode, 5>& dealt, const std::string& kept) {
    // For "AH KH QH JH 9S" and "KH QH", bits 1 and 2 are set, giving 6. A word that doesn't parse
    // or isn't dealt adds nothing, and a repeated card sets the same bit again.
    unsigned mask = 0;
    std::istringstream words(kept);
    for (std::string word; words >> word;) {
        const auto code = engine::parseCard(word);
        for (std::size_t k = 0; k < dealt.size(); ++k) {
            if (code && dealt[k] == *code) {
                mask |= 1u << k;
            }
        }
    }
    return mask;
}

// A row of quorvel-analyze's table: the hold, its exact value per coin as a fraction and
// its decimal.
struct AnalyzedRow {
    QString hold;
    QString fraction;
    double perCoin = 0;
};

// Runs quorvel-analyze with --bet and the five cards, waits up to 60 s, and keeps one row per
// hold, in the tool's own order.
std::vector<AnalyzedRow> analyzeTool(const QString& cards, int bet) {
    QProcess tool;
    QProcessEnvironment english = QProcessEnvironment::systemEnvironment();
    english.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    english.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    tool.setProcessEnvironment(english);
    tool.start(QStringLiteral(QUORVEL_ANALYZE),
               {QStringLiteral("--bet"), QString::number(bet), cards});
    EXPECT_TRUE(tool.waitForFinished(60000));
    std::vector<AnalyzedRow> rows;
    const QStringList lines =
        QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // "  AH KH QH JH --   18.541... 3.708...   ...": five card places, then figures.
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        // Table rows are recognised by having eight words, the last a fraction. Headings and other
        // lines are skipped.
        if (words.size() != 8 || !words[7].contains(QLatin1Char('/'))) {
            continue;
        }
        QStringList held;
        for (int k = 0; k < 5; ++k) {
            if (words[k] != QLatin1String("--")) {
                // The tool's card spelling is renamed through adviceCardName, so "AH" reads as the
                // view shows it, "A♥".
                held << QString::fromStdString(
                    engine::adviceCardName(*engine::parseCard(words[k].toStdString())));
            }
        }
        rows.push_back(
            {held.isEmpty() ? HandAnalysisView::tr("discard all") : held.join(QLatin1Char(' ')),
             words[7], words[6].toDouble()});
    }
    return rows;
}

TEST(HandAnalysis, TheThirtyTwoHoldsAreQuorvelAnalyzesAtBothStakes) {
    // Calling analyzer() first builds the tables, so showHand fills the holds at once instead of
    // announcing that it is computing.
    engine::AnalyzerCache analysis(sharedTables);
    analysis.analyzer();
    HandAnalysisView view(analysis, builtChart());
    // A four to a royal beside a flush, royal draws (three to it beside four to a flush is
    // best at 5 coins, not below), a hand with holds of equal value (the twos' suits
    // change nothing), and nothing.
    std::map<int, QString> bestOfTheDraws;
    for (const char* cards : {"AH KH QH JH 9H", "AH KH QH 7H 2S", "TH JH QH KS 2C",
                              "AS KS QS 7D 2C", "2H 2D 5S 9C KC", "3C 8D 9H JS 6S"}) {
        for (int bet : {1, 5}) {
            SCOPED_TRACE(std::string(cards) + " at bet " + std::to_string(bet));
            view.showHand(hand(cards), bet);
            const std::vector<AnalyzedRow> tool = analyzeTool(QLatin1String(cards), bet);
            // Five cards give 2^5 = 32 holds, from keeping all to keeping none.
            ASSERT_EQ(tool.size(), 32u);
            ASSERT_EQ(view.holds()->rowCount(), 32);
            for (int row = 0; row < 32; ++row) {
                const AnalyzedRow& expected = tool[static_cast<std::size_t>(row)];
                EXPECT_EQ(view.holds()->item(row, 0)->text(), expected.hold) << row;
                EXPECT_EQ(view.holds()->item(row, 1)->text(), expected.fraction) << row;
                // The view writes its decimals in the current locale, so they are read back with
                // QLocale, while the tool's were read in C.
                EXPECT_NEAR(QLocale().toDouble(view.holds()->item(row, 2)->text()),
                            expected.perCoin, 1e-6)
                    << row;
            }
            // Column 4 marks the best hold, and the view must sort it to the top.
            EXPECT_EQ(view.holds()->item(0, 4)->text(), "best") << "the best comes first";
            if (std::string(cards) == "AH KH QH 7H 2S") {
                bestOfTheDraws[bet] = view.holds()->item(0, 0)->text();
            }
        }
    }
    // The same hand's best hold changes with the stake: three to the royal at 5 coins, the four
    // hearts at 1.
    EXPECT_EQ(bestOfTheDraws[5], QString::fromUtf8("A♥ K♥ Q♥"));
    EXPECT_EQ(bestOfTheDraws[1], QString::fromUtf8("A♥ K♥ Q♥ 7♥"));
}

TEST(HandAnalysis, NamesTheChartLinesOfTheBestHoldAndThePlayersAtTheBetsStake) {
    // ASSERT with the chart's own problem text, so a chart that failed to load explains itself.
    ASSERT_NE(builtChart().chart(), nullptr) << builtChart().problem().toStdString();
    engine::AnalyzerCache analysis(sharedTables);
    analysis.analyzer();
    HandAnalysisView view(analysis, builtChart());
    struct Case {
        const char* cards;
        int bet;
        const char* held;
        const char* best;   // what the best hold's line says
        const char* yours;  // what the player's says
    } const cases[] = {
        {"AH KH QH JH 9S", 5, "AH KH QH JH 9S", "Best hold (A♥ K♥ Q♥ J♥): line 4 of ",
         "Your hold (A♥ K♥ Q♥ J♥ 9♠): no line"},
        // Kept at five coins, never at one to four.
        {"JH TH 9S 7D 6H", 5, "JH", "\u201cJ T suited\u201d", "\u201c1 high card alone\u201d"},
        {"JH TH 9S 7D 6H", 1, "JH TH", "", "no line of the strategy chart at 1 to 4 coins"},
        // A kicker beside a pair is kept by no line.
        {"KH KD 5S 8C 2D", 5, "KH KD 5S", "\u201chigh pair\u201d", "no line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cards) + " at bet " + std::to_string(c.bet));
        const auto dealt = hand(c.cards);
        view.showHand(dealt, c.bet, maskOf(dealt, c.held));
        const QStringList lines = view.chartLines().split(QLatin1Char('\n'));
        // Exactly two lines: the best hold's first, then the player's.
        ASSERT_EQ(lines.size(), 2) << view.chartLines().toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Best hold"))) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QString::fromUtf8(c.best))) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Your hold"))) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].contains(QString::fromUtf8(c.yours))) << lines[1].toStdString();
        // The best line names the 5-coin stake exactly when the bet is 5.
        EXPECT_EQ(lines[0].contains(QStringLiteral("at 5 coins")), c.bet == 5);
    }
}

TEST(HandAnalysis, SaysItIsComputingUntilTheTablesAreBuiltThenFillsIn) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The factory blocks on the shared future until release.set_value(), keeping the tables
    // unbuilt while the view first shows the hand. A shared_future is captured so the lambda stays
    // copyable.
    engine::AnalyzerCache analysis([released] {
        released.wait();
        return sharedTables();
    });
    HandAnalysisView view(analysis, builtChart());
    view.showHand(hand("AH KH QH JH 9S"), 5);
    EXPECT_TRUE(view.heading().endsWith(QStringLiteral("computing...")))
        << view.heading().toStdString();
    EXPECT_EQ(view.holds()->rowCount(), 0);
    release.set_value();
    // qWaitFor runs the event loop for up to 20 s, until the view fills in once the tables arrive.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.holds()->rowCount() == 32; }, 20000));
    EXPECT_FALSE(view.heading().contains(QStringLiteral("computing")));
}

class ReviewSession : public ::testing::Test {
protected:
    // Meters watch the fixture's machine, so every game's end is recorded. The destructor stops
    // the watch before the members go away.
    ReviewSession() : meters(sharedTables) { meters.watch(table.machine); }
    ~ReviewSession() override { meters.stopWatching(); }

    // Declared before meters, so the machine exists when the constructor watches it and is
    // destroyed after meters.
    Table table;
    meters::Meters meters;
};

TEST_F(ReviewSession, ListsExactlyTheHoldsWorthLessThanTheBestNewestFirstOrDearest) {
    // Jacks or better held whole where four to the royal was there: dear.
    table.drawWith(5, "AS KS QS JS JD");
    table.machine.takeWin();
    // The best hold of a full house: not a mistake.
    table.drawWith(2, "KH KD KS 4C 4H");
    table.machine.takeWin();
    // All thrown away beside two high cards: cheap.
    table.drawWith(1, "2H 5D 8S JC KH", 0);
    ReviewWindow window(meters, builtChart());
    // Only two of the three games cost value. Column 1 shows the bet, which tells the rows apart.
    ASSERT_EQ(window.list()->rowCount(), 2);
    EXPECT_EQ(window.list()->item(0, 1)->text(), "1") << "newest first";
    EXPECT_EQ(window.list()->item(1, 1)->text(), "5");
    const engine::StrategyAnalyzer& analyzer = meters.analysis().analyzer();
    for (const saved::KeptMistake& kept : window.listed()) {
        const engine::Mistake& m = kept.mistake;
        const auto values = analyzer.holdValues(m.dealt, m.bet);
        EXPECT_EQ(m.bestMask, engine::StrategyAnalyzer::bestHold(values));
        // The cost is the best hold's expected value minus the held one's, and the stored best
        // mask must be the analyser's own best hold.
        EXPECT_DOUBLE_EQ(m.cost(), values[m.bestMask].expected() - values[m.heldMask].expected());
        EXPECT_GT(m.cost(), 0);
    }
    // Column 5 shows the cost with two decimals in the current locale.
    EXPECT_EQ(window.list()->item(0, 5)->text(),
              QLocale().toString(window.listed()[0].mistake.cost(), 'f', 2));

    // Index 1 of the order box sorts dearest first. The 5-coin mistake must now lead.
    window.findChild<QComboBox*>("mistakesOrder")->setCurrentIndex(1);
    EXPECT_EQ(window.list()->item(0, 1)->text(), "5") << "dearest first";
    EXPECT_GT(window.listed()[0].mistake.cost(), window.listed()[1].mistake.cost());

    // The row chosen is worked out below, the player's hold marked.
    window.list()->selectRow(0);
    const QTableWidget* holds = window.analysis()->holds();
    ASSERT_EQ(holds->rowCount(), 32);
    int yours = -1;
    for (int row = 0; row < 32; ++row) {
        if (holds->item(row, 4)->text().contains(QStringLiteral("yours"))) {
            yours = row;
        }
    }
    // Greater than 0: the player's hold is listed, but below the best, which takes row 0.
    EXPECT_GT(yours, 0) << "below the best";
    EXPECT_EQ(holds->item(yours, 0)->text(), QString::fromUtf8("A♠ K♠ Q♠ J♠ J♦"));
}

TEST_F(ReviewSession, FiltersThisSessionAndFollowsTheGamesAsTheyEnd) {
    ReviewWindow window(meters, builtChart());
    EXPECT_EQ(window.list()->rowCount(), 0);
    EXPECT_EQ(window.findChild<QLabel*>("mistakesSummary")->text(), "No hold that cost value.");
    table.drawWith(1, "2H 5D 8S JC KH", 0);
    // The open window picks up the new mistake when the game ends, without being rebuilt.
    EXPECT_EQ(window.list()->rowCount(), 1) << "the list follows each game's end";
    window.findChild<QComboBox*>("sessionFilter")->setCurrentIndex(1);
    EXPECT_EQ(window.list()->rowCount(), 1) << "this session's";
    EXPECT_TRUE(window.findChild<QLabel*>("mistakesSummary")->text().startsWith("1 hold"));
}

TEST_F(ReviewSession, AHandChosenAfterTheWindowShowsHasRoomForItsHolds) {
    // Open with nothing to show (as while the tables are still computing): the holds'
    // table is out of sight then, and must not give its place to the list for good.
    ReviewWindow window(meters, builtChart());
    // Shown while there is nothing to list, which is the state whose layout is under test.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    table.drawWith(1, "2H 5D 8S JC KH", 0);
    table.machine.takeWin();
    ASSERT_EQ(window.list()->rowCount(), 1);
    const QTableWidget& holds = *window.findChild<QTableWidget*>("holdsTable");
    ASSERT_EQ(holds.rowCount(), 32);
    QApplication::processEvents();
    // The holds' viewport must be at least six rows high once a hand is chosen.
    EXPECT_GE(holds.viewport()->height(), 6 * holds.rowHeight(0))
        << "the holds' table is " << holds.viewport()->height() << " px high, the list "
        << window.list()->height() << " px";
    const QTableWidgetItem* yours =
        holds.findItems(QStringLiteral("yours"), Qt::MatchExactly).value(0);
    ASSERT_NE(yours, nullptr);
    EXPECT_TRUE(holds.viewport()->rect().contains(holds.visualItemRect(yours)))
        << "the player's row, " << yours->row() << ", is out of sight";

    // Another hand chosen in the open window: the holds still fill the table's width.
    table.drawWith(1, "3H 6D 9S QC KD", 0);
    table.machine.takeWin();
    ASSERT_EQ(window.list()->rowCount(), 2);
    window.list()->selectRow(1);
    QApplication::processEvents();
    const QHeaderView& columns = *holds.horizontalHeader();
    // When the header's length equals the viewport width, the columns fill the width exactly, with
    // no gap and no scrolling.
    EXPECT_EQ(columns.length(), columns.viewport()->width())
        << "the hold's column no longer takes the width the others leave";
    const QHeaderView& listColumns = *window.list()->horizontalHeader();
    EXPECT_EQ(listColumns.length(), listColumns.viewport()->width())
        << "the list, filled again as the game ended, no longer fills its width";
}

TEST_F(ReviewSession, EnterOnARowTakesItsHandToTheAnalyser) {
    table.drawWith(3, "2H 5D 8S JC KH", 0);
    ReviewWindow window(meters, builtChart());
    window.show();
    std::vector<std::pair<std::array<engine::CardCode, 5>, int>> asked;
    QObject::connect(&window, &ReviewWindow::analyseRequested,
                     [&](const std::array<engine::CardCode, 5>& dealt, int bet) {
                         asked.emplace_back(dealt, bet);
                     });
    window.list()->setFocus();
    window.list()->selectRow(0);
    // Return on the selected row emits analyseRequested with that game's hand and bet, here bet 3.
    QTest::keyClick(window.list(), Qt::Key_Return);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, hand("2H 5D 8S JC KH"));
    EXPECT_EQ(asked[0].second, 3);

    AnalyseWindow analyser(meters.analysis(), builtChart());
    analyser.setHand(hand("2H 5D 8S JC KH"), 3);
    EXPECT_EQ(analyser.findChild<QLineEdit*>("typedHand")->text(), "2H 5D 8S JC KH");
    EXPECT_EQ(analyser.findChild<QSpinBox*>("betChoice")->value(), 3);
    // setHand also checks the card buttons, not just the typed line.
    EXPECT_TRUE(analyser.findChild<QToolButton*>("cardJC")->isChecked());
    EXPECT_EQ(analyser.analysis()->holds()->rowCount(), 32);
}

TEST(AnalyseWindow, TypedAndPickedCardsAgreeAndAHandHasFive) {
    engine::AnalyzerCache analysis(sharedTables);
    analysis.analyzer();
    AnalyseWindow window(analysis, builtChart());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* typed = window.findChild<QLineEdit*>("typedHand");
    auto* problem = window.findChild<QLabel*>("handProblem");

    QTest::keyClicks(typed, "ah kh qh");
    EXPECT_TRUE(window.findChild<QToolButton*>("cardQH")->isChecked());
    // Three cards are not a hand: the view asks for two more and lists no holds.
    EXPECT_EQ(problem->text(), "Pick 2 more cards.");
    EXPECT_EQ(window.analysis()->holds()->rowCount(), 0);
    QTest::keyClicks(typed, " jh 9s");
    EXPECT_TRUE(problem->text().isEmpty()) << problem->text().toStdString();
    EXPECT_EQ(window.analysis()->holds()->rowCount(), 32);
    EXPECT_TRUE(window.analysis()->heading().startsWith(QString::fromUtf8("A♥ K♥ Q♥ J♥ 9♠")));

    // A sixth card is refused where it is picked.
    auto* six = window.findChild<QToolButton*>("card2C");
    // With five cards already picked, the click on a sixth is undone at once.
    six->click();
    EXPECT_FALSE(six->isChecked());
    EXPECT_EQ(problem->text(), "A hand has five cards: let one go first.");
    // Let one go by the keys, and take another: the line follows.
    auto* nine = window.findChild<QToolButton*>("card9S");
    nine->setFocus();
    QTest::keyClick(nine, Qt::Key_Space);
    EXPECT_FALSE(nine->isChecked());
    // The right arrow moves focus along the card grid, from 9S to 8S.
    QTest::keyClick(nine, Qt::Key_Right);
    auto* eight = window.findChild<QToolButton*>("card8S");
    ASSERT_TRUE(eight->hasFocus()) << "the arrows go along the grid";
    QTest::keyClick(eight, Qt::Key_Space);
    EXPECT_EQ(typed->text(), "AH KH QH JH 8S");

    // Each bad hand must show its message and leave the holds table empty. std::map runs the cases
    // in key order.
    for (const auto& [text, said] : std::map<QString, QString>{
             {"AH KH QH JH XX", QString::fromUtf8("Not a card: \u201cXX\u201d")},
             {"AH KH AH", "AH is typed twice."},
             {"AH KH QH JH TH 9H", "A hand has five cards, not 6."},
         }) {
        // The line is cleared first, so each case is typed into an empty line.
        typed->clear();
        QTest::keyClicks(typed, text);
        EXPECT_TRUE(problem->text().startsWith(said)) << problem->text().toStdString();
        EXPECT_EQ(window.analysis()->holds()->rowCount(), 0) << text.toStdString();
    }
}

}  // namespace
}  // namespace quorvel::review
