// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A handler of the table that fails, at each step of a game: the game is given up as
// every game ends, and only a stake it left open goes back. Checked against a ledger
// kept here: credits = start - stakes + wins paid + stakes given back, and the
// session statistics count the same coins bet and won.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "engine/sessionstatistics.h"
#include "table/picturestore.h"

#include "cards.h"
#include "fakes.h"
#include "tablewindow.h"

namespace quorvel::testing {
namespace {

using toolkit::Property;

// The program's own pictures, every one of them failing while broken is set.
class BreakablePictures : public toolkit::PictureLoader {
public:
    toolkit::PictureRef resource(std::string_view name) override {
        if (broken) {
            throw toolkit::PictureError("no picture " + std::string(name));
        }
        return store_.resource(name);
    }
    toolkit::PictureRef file(const std::string& path) override { return store_.file(path); }

    bool broken = false;

private:
    table::PictureStore store_;
};

// Passes every write on to the view, and fails once right after the write that
// failAt picks, as a fault in showing it would.
class BreakablePresenter : public toolkit::Presenter {
public:
    explicit BreakablePresenter(toolkit::Presenter& view) : view_(view) {}

    void propertyChanged(const toolkit::Control& control, Property property) override {
        view_.propertyChanged(control, property);
        if (failAt && failAt(control, property)) {
            failAt = nullptr;
            throw std::runtime_error("the table could not show " + control.name());
        }
    }

    std::function<bool(const toolkit::Control&, Property)> failAt;

private:
    toolkit::Presenter& view_;
};

// Where the failing handler stands in its game.
enum class Step { Deal, Draw, Take, Gamble, GuessRight, GuessWrong, FifthGuessRight };
// What fails in it.
enum class Fault { Pictures, YouWinShown, GameOverShown, BlackColoured, BetShown };

struct FaultRow {
    const char* name;
    int bet;
    const char* hand;  // the hand drawn, every card held
    Step failing;
    Fault fault;
    std::int32_t paid;  // what the game paid before it failed
    bool stakeBack;     // whether its bet is given back
};

const FaultRow kFaults[] = {
    // The deal fails twice: the bet just taken goes back.
    {"DealFails", 3, "KH KD KS 4C 4H", Step::Deal, Fault::Pictures, 0, true},
    // The first bet of the run fails before its deal has taken the game speed: the
    // ending's banner still drops.
    {"FirstBetFailsAtItsFirstWrite", 4, "KH KD KS 4C 4H", Step::Deal, Fault::BetShown, 0, true},
    {"DrawFails", 2, "KH KD KS 4C 4H", Step::Draw, Fault::Pictures, 0, true},
    // A lost hand is settled as DRAW goes off; the banner that fails then owes nothing.
    {"LostDrawsBannerFails", 1, "2H 5D 8S JC KH", Step::Draw, Fault::GameOverShown, 0, false},
    // Full house at three coins, 24 taken into the credits before the banner failed.
    {"TakeFailsAfterPaying", 3, "KH KD KS 4C 4H", Step::Take, Fault::YouWinShown, 24, false},
    // red already in its gamble colour when Black fails.
    {"GambleStartFails", 2, "KH KD KS 4C 4H", Step::Gamble, Fault::BlackColoured, 0, true},
    {"WonTurnsCardFails", 1, "JH JD 2S 8C 9H", Step::GuessRight, Fault::Pictures, 0, true},
    {"LostTurnsCardFails", 1, "JH JD 2S 8C 9H", Step::GuessWrong, Fault::Pictures, 0, false},
    // Jacks at one coin doubled five times: 32 collected before the banner failed.
    {"CollectFailsAfterPaying", 1, "JH JD 2S 8C 9H", Step::FifthGuessRight, Fault::YouWinShown, 32,
     false},
};

// Each row is played with the motions written at once, and played by the view's
// clock as the player sees them: a failure in a frame reaches the same recovery.
class HandlerFault : public ::testing::TestWithParam<std::tuple<FaultRow, bool>> {
protected:
    HandlerFault()
        : pictures(new BreakablePictures),
          table(QSize(1024, 721), std::unique_ptr<toolkit::PictureLoader>(pictures)),
          presenter(table.form.view()),
          statistics(engine::SessionStatistics::AnalyzerSource{}) {
        // On a fixed clock the next gamble card can be told in advance.
        table.form.random() = engine::Random(2024, [] { return std::uint64_t{1}; });
        table.form.setGameSpeed(100);
        table.form.setSoundOn(false);
        table.form.model().setPresenter(&presenter);
        table.form.machine().addObserver(&statistics);
    }
    ~HandlerFault() override {
        table.form.machine().removeObserver(&statistics);
        table.form.model().setPresenter(&table.form.view());
    }

    QWidget* widget(const char* name) { return table.widget(name); }
    void click(const char* name) {
        QTest::mouseClick(widget(name), Qt::LeftButton);
        waitForRest();
    }
    // A paced step ends with its last motion, some frames after its click.
    void waitForRest() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !table.form.machine().inMotion(); }, 30000))
            << "the motions never ended";
    }

    void arm(Fault fault) {
        toolkit::Form1Model& form = table.form.model();
        auto writeTo = [](const toolkit::Control& target, Property property) {
            return [&target, property](const toolkit::Control& control, Property written) {
                return &control == &target && written == property;
            };
        };
        switch (fault) {
            case Fault::Pictures:
                pictures->broken = true;
                break;
            case Fault::YouWinShown:
                presenter.failAt = writeTo(form.YOUWIN, Property::Visible);
                break;
            case Fault::GameOverShown:
                presenter.failAt = writeTo(form.GameOver, Property::Visible);
                break;
            case Fault::BlackColoured:
                presenter.failAt = writeTo(form.Black, Property::BackColor);
                break;
            case Fault::BetShown:
                presenter.failAt = writeTo(form.Wert_of_bet, Property::Caption);
                break;
        }
    }

    // Clicks the control whose handler is to fail, and reads and closes the message
    // box the failure shows.
    std::optional<QString> clickFailing(const char* name, Fault fault) {
        arm(fault);
        std::optional<QString> text;
        // Looked for until it shows: a paced motion before it runs timers too.
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&text, &closer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->accept();
                closer.stop();
            }
        });
        closer.start();
        QTest::mouseClick(widget(name), Qt::LeftButton);
        // Paced, the failure comes in a frame, and the message once the given-up
        // game's banner has dropped.
        EXPECT_TRUE(QTest::qWaitFor([&text] { return text.has_value(); }, 30000));
        waitForRest();
        closer.stop();
        pictures->broken = false;
        presenter.failAt = nullptr;
        return text;
    }

    // A bet placed by its coin, then the dealt hand replaced and held whole.
    void bet(int coins) {
        click(("coin" + std::to_string(coins)).c_str());
        ledger.stakes += coins;
    }
    void holdWhole(const char* cards) {
        const auto codes = hand(cards);
        std::copy(codes.begin(), codes.end(),
                  engine::MachineProbe(table.form.machine()).state().hand.begin());
        for (const char* card : {"Bild1", "Bild2", "Bild3", "Bild4", "Bild5"}) {
            QTest::mousePress(widget(card), Qt::LeftButton);
            QTest::mouseRelease(widget(card), Qt::LeftButton);
        }
    }
    const char* guess(bool right) {
        const bool red =
            engine::isRed(nextGambleCard(table.form.random(), table.form.machine().state()));
        return red == right ? "red" : "Black";
    }

    void expectLedger() {
        const std::int32_t credits = table.form.machine().state().credits;
        EXPECT_EQ(credits, ledger.start - ledger.stakes + ledger.wins + ledger.givenBack);
        EXPECT_EQ(widget("Wert_cr")->property("text").toString(), QString::number(credits));
        EXPECT_EQ(statistics.coinsBet(), ledger.stakes - ledger.givenBack);
        EXPECT_EQ(statistics.coinsWon(), ledger.wins);
    }

    // As every ending leaves the table: only the coins live, red and Black at rest.
    void expectIdleLook(bool won) {
        for (const char* name : {"coin1", "coin2", "coin3", "coin4", "coin5"}) {
            EXPECT_TRUE(widget(name)->isEnabled()) << name;
        }
        for (const char* name : {"GIVE", "Comm_Take", "Comm_Gamble", "red", "Black", "Bild1",
                                 "Bild2", "Bild3", "Bild4", "Bild5"}) {
            EXPECT_FALSE(widget(name)->isEnabled()) << name;
        }
        EXPECT_EQ(widget("red")->property("backColor").toInt(), toolkit::Form1Model::kRedIdle);
        EXPECT_EQ(widget("Black")->property("backColor").toInt(), toolkit::Form1Model::kBlackIdle);
        EXPECT_TRUE(widget("Signatur")->isVisible());
        EXPECT_EQ(widget("YOUWIN")->isVisible(), won);
        EXPECT_EQ(widget("GameOver")->isVisible(), !won);
        EXPECT_EQ(table.form.machine().phase(), engine::Phase::Idle);
    }

    struct Ledger {
        std::int64_t start = 0;
        std::int64_t stakes = 0;
        std::int64_t wins = 0;
        std::int64_t givenBack = 0;
    } ledger;

    BreakablePictures* pictures;  // owned by the table
    TableWindow table;
    BreakablePresenter presenter;
    engine::SessionStatistics statistics;
};

TEST_P(HandlerFault, GivesBackOnlyTheStakeLeftOpenAndEndsTheGame) {
    const FaultRow& row = std::get<0>(GetParam());
    table.form.setMotionPacing(std::get<1>(GetParam()));
    std::optional<QString> message;
    if (row.failing == Step::Deal) {
        ledger.stakes += row.bet;
        message = clickFailing(("coin" + std::to_string(row.bet)).c_str(), row.fault);
    } else {
        bet(row.bet);
        holdWhole(row.hand);
        if (row.failing == Step::Draw) {
            message = clickFailing("GIVE", row.fault);
        } else {
            click("GIVE");
            ASSERT_EQ(table.form.machine().phase(), engine::Phase::Deciding);
        }
    }
    if (row.failing == Step::Take) {
        message = clickFailing("Comm_Take", row.fault);
    } else if (row.failing == Step::Gamble) {
        message = clickFailing("Comm_Gamble", row.fault);
    } else if (row.failing >= Step::GuessRight) {
        click("Comm_Gamble");
        if (row.failing == Step::FifthGuessRight) {
            for (int turn = 1; turn < 5; ++turn) {
                click(guess(true));
            }
        }
        message = clickFailing(guess(row.failing != Step::GuessWrong), row.fault);
    }
    ledger.wins += row.paid;
    ledger.givenBack += row.stakeBack ? row.bet : 0;

    ASSERT_TRUE(message.has_value()) << "no message box";
    EXPECT_TRUE(message->contains(row.stakeBack ? QString("bet of %1").arg(row.bet)
                                                : QString("Nothing has been given back")))
        << message->toStdString();
    expectLedger();
    expectIdleLook(row.paid > 0);

    // The coins take the next game, which plays and settles as any other.
    bet(1);
    holdWhole("JH JD 2S 8C 9H");
    click("GIVE");
    click("Comm_Take");
    ledger.wins += 1;
    expectLedger();
    expectIdleLook(true);
}

INSTANTIATE_TEST_SUITE_P(Form1, HandlerFault,
                         ::testing::Combine(::testing::ValuesIn(kFaults), ::testing::Bool()),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).name) +
                                    (std::get<1>(param.param) ? "Paced" : "AtOnce");
                         });

// The ending of a given-up game drops its banner, a motion like any other: once the
// message is read, the table takes clicks again.
TEST_F(HandlerFault, TheTableTakesClicksAgainAfterAGivenUpGamesBanner) {
    table.form.setMotionPacing(true);
    ledger.stakes += 2;
    ASSERT_TRUE(clickFailing("coin2", Fault::Pictures).has_value()) << "no message box";
    ledger.givenBack += 2;
    expectLedger();
    EXPECT_FALSE(table.form.machine().inMotion());
    bet(1);
    EXPECT_EQ(table.form.machine().phase(), engine::Phase::Holding) << "the coin's click was lost";
}

}  // namespace
}  // namespace quorvel::testing
