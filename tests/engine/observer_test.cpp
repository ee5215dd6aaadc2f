// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An observer that fails never touches the game it watches.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cards.h"
#include "fakes.h"

namespace quorvel::engine {
namespace {

using testing::hand;
using testing::nextGambleCard;
using testing::Table;

enum class Callback { BetPlaced, HandDrawn, GambleTurnPlayed, GameEnded, GameAbandoned };

// Throws from one of its callbacks every time it is called, and counts every call.
class ThrowingObserver : public GameObserver {
public:
    explicit ThrowingObserver(Callback failing) : failing_(failing) {}

    void betPlaced(int) override { called(Callback::BetPlaced); }
    void handDrawn(const std::array<CardCode, 5>&, unsigned, std::optional<Category>,
                   std::int32_t) override {
        called(Callback::HandDrawn);
    }
    void gambleTurnPlayed(bool, std::int32_t) override { called(Callback::GambleTurnPlayed); }
    void gameEnded(std::int32_t, std::int32_t) override { called(Callback::GameEnded); }
    void gameAbandoned(std::int32_t, std::int32_t) override { called(Callback::GameAbandoned); }

    std::map<Callback, int> calls;

private:
    void called(Callback callback) {
        ++calls[callback];
        if (callback == failing_) {
            throw std::runtime_error("the meter broke");
        }
    }

    Callback failing_;
};

struct FailingCallbackRow {
    const char* name;
    Callback failing;
};

class FailingObserver : public ::testing::TestWithParam<FailingCallbackRow> {
protected:
    FailingObserver() { table.machine.addObserver(&observer); }

    // Deals at the bet, then draws to these cards with every card held.
    void drawTo(int bet, const char* cards) {
        table.machine.placeBet(bet);
        EXPECT_EQ(table.machine.phase(), Phase::Holding);
        const auto codes = hand(cards);
        std::copy(codes.begin(), codes.end(), table.state().hand.begin());
        for (int k = 0; k < 5; ++k) {
            table.machine.toggleHold(k);
        }
        table.machine.draw();
    }

    void guess(bool right) {
        const bool red = isRed(nextGambleCard(table));
        table.machine.gambleTurn(red == right ? GambleChoice::Red : GambleChoice::Black);
    }

    // The game ended as the player saw it: coins open, the banner of its outcome.
    void expectEnded(bool won, std::int32_t credits) {
        const toolkit::Form1Model& form = table.form;
        EXPECT_EQ(table.machine.phase(), Phase::Idle);
        EXPECT_TRUE(form.coin1.Enabled());
        EXPECT_EQ(form.YOUWIN.Visible(), won);
        EXPECT_EQ(form.GameOver.Visible(), !won);
        EXPECT_EQ(form.red.BackColor(), toolkit::Form1Model::kRedIdle);
        EXPECT_EQ(form.Black.BackColor(), toolkit::Form1Model::kBlackIdle);
        EXPECT_EQ(table.state().credits, credits);
        EXPECT_EQ(form.Wert_cr.Caption(), std::to_string(credits));
    }

    Table table;
    ThrowingObserver observer{GetParam().failing};
};

TEST_P(FailingObserver, EveryGamePaysAndEndsAsIfNobodyWatched) {
    // A full house at five coins, taken: -5 + 40.
    drawTo(5, "KH KD KS 4C 4H");
    ASSERT_EQ(table.machine.phase(), Phase::Deciding) << "TAKE WIN and CHANCE offered";
    EXPECT_TRUE(table.form.Comm_Take.Enabled());
    EXPECT_TRUE(table.form.Comm_Gamble.Enabled());
    table.machine.takeWin();
    expectEnded(true, 35);

    // Nothing at one coin.
    drawTo(1, "2H 5D 8S JC KH");
    expectEnded(false, 34);

    // Jacks at two coins, doubled once and taken: -2 + 4.
    drawTo(2, "JH JD 2S 8C 9H");
    table.machine.startGamble();
    ASSERT_EQ(table.machine.phase(), Phase::Gambling);
    guess(true);
    ASSERT_EQ(table.machine.phase(), Phase::Gambling);
    table.machine.takeWin();
    expectEnded(true, 36);

    // Jacks at one coin, gambled away.
    drawTo(1, "JH JD 2S 8C 9H");
    table.machine.startGamble();
    guess(false);
    expectEnded(false, 35);

    // Jacks at one coin, doubled five times and collected: -1 + 32.
    drawTo(1, "JH JD 2S 8C 9H");
    table.machine.startGamble();
    for (int turn = 0; turn < 5; ++turn) {
        guess(true);
    }
    expectEnded(true, 66);

    // A draw whose first picture fails, given up as the table does: its bet goes back.
    table.machine.placeBet(3);
    table.pictures.failAfter = 1;
    EXPECT_THROW(table.machine.draw(), toolkit::PictureError);
    EXPECT_EQ(table.machine.abandonGame(), 3);
    expectEnded(false, 66);

    // The observer was still told everything, after each of its failures.
    EXPECT_EQ(observer.calls[Callback::BetPlaced], 6);
    EXPECT_EQ(observer.calls[Callback::HandDrawn], 5);
    EXPECT_EQ(observer.calls[Callback::GambleTurnPlayed], 7);
    EXPECT_EQ(observer.calls[Callback::GameEnded], 5);
    EXPECT_EQ(observer.calls[Callback::GameAbandoned], 1);
}

// Records the phase the machine reports as each callback arrives: inside the handler
// that calls it, the phase already says where the game now stands.
class PhaseWatcher : public GameObserver {
public:
    explicit PhaseWatcher(const Machine& machine) : machine_(machine) {}

    void betPlaced(int) override { seen.emplace_back("betPlaced", machine_.phase()); }
    void handDrawn(const std::array<CardCode, 5>&, unsigned, std::optional<Category>,
                   std::int32_t) override {
        seen.emplace_back("handDrawn", machine_.phase());
    }
    void gambleTurnPlayed(bool, std::int32_t) override {
        seen.emplace_back("gambleTurnPlayed", machine_.phase());
    }
    void gameEnded(std::int32_t, std::int32_t) override {
        seen.emplace_back("gameEnded", machine_.phase());
    }
    void gameAbandoned(std::int32_t, std::int32_t) override {
        seen.emplace_back("gameAbandoned", machine_.phase());
    }

    std::vector<std::pair<std::string, Phase>> seen;

private:
    const Machine& machine_;
};

TEST(ObserverSeesThePhase, AsTheHandlerHasJustSetIt) {
    Table table;
    PhaseWatcher watcher(table.machine);
    table.machine.addObserver(&watcher);
    using Seen = std::vector<std::pair<std::string, Phase>>;

    // A winning draw: Deciding already, though TAKE WIN is not yet enabled.
    table.drawWith(1, "KH KD KS 4C 4H");
    EXPECT_EQ(watcher.seen, (Seen{{"betPlaced", Phase::Holding}, {"handDrawn", Phase::Deciding}}));

    watcher.seen.clear();
    table.machine.startGamble();
    auto guess = [&table](bool right) {
        const bool red = isRed(nextGambleCard(table));
        table.machine.gambleTurn(red == right ? GambleChoice::Red : GambleChoice::Black);
    };
    guess(true);
    guess(false);
    // A right guess stays in the gamble; a wrong one has settled the game before its news.
    ASSERT_GE(watcher.seen.size(), 3u);
    EXPECT_EQ(watcher.seen[0],
              (std::pair<std::string, Phase>{"gambleTurnPlayed", Phase::Gambling}));
    EXPECT_EQ(watcher.seen.back(), (std::pair<std::string, Phase>{"gameEnded", Phase::Idle}));

    // A losing draw is settled as DRAW goes off: Idle when the news comes.
    watcher.seen.clear();
    table.drawWith(1, "2H 5D 9S JC KH");
    EXPECT_EQ(watcher.seen, (Seen{{"betPlaced", Phase::Holding},
                                  {"handDrawn", Phase::Idle},
                                  {"gameEnded", Phase::Idle}}));
}

INSTANTIATE_TEST_SUITE_P(
    Observer, FailingObserver,
    ::testing::Values(FailingCallbackRow{"BetPlaced", Callback::BetPlaced},
                      FailingCallbackRow{"HandDrawn", Callback::HandDrawn},
                      FailingCallbackRow{"GambleTurnPlayed", Callback::GambleTurnPlayed},
                      FailingCallbackRow{"GameEnded", Callback::GameEnded},
                      FailingCallbackRow{"GameAbandoned", Callback::GameAbandoned}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quorvel::engine

namespace quorvel::engine {
namespace {

// Writes down every callback by name, as the one that follows it in the list does.
class Logger : public GameObserver {
public:
    explicit Logger(bool throws = false) : throws_(throws) {}

    void betPlaced(int bet) override { log("bet " + std::to_string(bet)); }
    void holdToggled(int position, bool held) override {
        log((held ? "hold " : "release ") + std::to_string(position));
    }
    void handDrawn(const std::array<CardCode, 5>&, unsigned held, std::optional<Category>,
                   std::int32_t win) override {
        log("drawn " + std::to_string(held) + " win " + std::to_string(win));
    }
    void gambleStarted() override { log("gamble"); }
    void gambleTurnPlayed(bool won, std::int32_t winAfter) override {
        log((won ? "right " : "wrong ") + std::to_string(winAfter));
    }
    void gameEnded(std::int32_t collected, std::int32_t) override {
        log("ended " + std::to_string(collected));
    }
    void gameAbandoned(std::int32_t refunded, std::int32_t) override {
        log("abandoned " + std::to_string(refunded));
    }

    std::vector<std::string> heard;

private:
    void log(std::string what) {
        heard.push_back(std::move(what));
        if (throws_) {
            throw std::runtime_error("this one always breaks");
        }
    }
    bool throws_;
};

TEST(Observers, EachHearsEveryEventInOrderWhateverTheOthersDo) {
    Table table;
    Logger first;
    Logger breaking(true);
    Logger last;
    Logger gone;
    for (Logger* logger : {&first, &breaking, &last, &gone}) {
        table.machine.addObserver(logger);
    }
    table.machine.addObserver(&first);  // once is enough
    table.machine.removeObserver(&gone);

    table.machine.placeBet(2);
    table.machine.toggleHold(1);
    table.machine.toggleHold(1);
    table.drawWithoutBet("JH JD 2S 8C 9H");
    table.machine.startGamble();
    const bool red = isRed(nextGambleCard(table));
    table.machine.gambleTurn(red ? GambleChoice::Red : GambleChoice::Black);
    table.machine.takeWin();

    const std::vector<std::string> expected = {
        "bet 2",  "hold 1", "release 1",      "hold 0", "hold 1",  "hold 2",
        "hold 3", "hold 4", "drawn 31 win 2", "gamble", "right 4", "ended 4",
    };
    EXPECT_EQ(first.heard, expected);
    EXPECT_EQ(breaking.heard, expected);
    EXPECT_EQ(last.heard, expected);
    EXPECT_TRUE(gone.heard.empty());
}

}  // namespace
}  // namespace quorvel::engine
