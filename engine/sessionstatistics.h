// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "gameobserver.h"
#include "strategyanalyzer.h"

namespace quorvel::engine {

// One of the biggest wins collected in this run.
struct Highscore {
    std::int32_t amount = 0;
    std::optional<Category> hand;
    int bet = 0;
    int doublings = 0;  // gamble turns won before it was collected
    std::chrono::system_clock::time_point when;
};

// How well the player held: each drawn game's hold against the best hold, exactly.
struct StrategyMeter {
    long gamesRated = 0;
    long costlyHolds = 0;    // holds worth less than the best one
    double creditsCost = 0;  // expected credits those holds gave away
    double heldValue = 0;    // expected credits of the player's holds, summed
    double bestValue = 0;    // expected credits of the best holds, summed
    double lastHeld = 0;     // the latest game's two values
    double lastBest = 0;
    // With the advice on, draws it had held back: drawn with a hold changed to one
    // worth the best, or with a hold still worth less.
    long correctedAfterAdvice = 0;
    long keptAgainstAdvice = 0;
};

// A drawn game whose hold was worth less than the best hold of its deal, exactly: the
// review of mistakes lists these. Values are expected credits at the game's bet.
struct Mistake {
    std::chrono::system_clock::time_point when;
    int bet = 0;
    std::array<CardCode, 5> dealt{};
    unsigned heldMask = 0;  // bit k = position k
    unsigned bestMask = 0;
    double heldValue = 0;
    double bestValue = 0;
    // The advice held back the draw first, and the player drew with this hold anyway.
    bool warned = false;

    double cost() const { return bestValue - heldValue; }
    bool operator==(const Mistake&) const = default;
};

// Everything the statistics and high-score windows show, gathered from the machine's
// games as they end. Kept in memory only, for this run.
class SessionStatistics : public GameObserver {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using AnalyzerSource = std::function<const StrategyAnalyzer&()>;

    // warmUp, if given, is called at every bet, so that the analyser can get ready
    // while the player decides what to hold. Should the analyser or its warm-up fail,
    // the holds are no longer rated and the analyser is not asked again; everything
    // else is counted as before.
    explicit SessionStatistics(AnalyzerSource analyzer,
                               Clock clock = std::chrono::system_clock::now,
                               std::function<void()> warmUp = {});

    void betPlaced(int bet) override;
    void handDrawn(const std::array<CardCode, 5>& dealt, unsigned heldMask,
                   std::optional<Category> category, std::int32_t win) override;
    void holdAdvised(bool corrected) override;
    void gambleTurnPlayed(bool won, std::int32_t winAfter) override;
    void gameEnded(std::int32_t collected, std::int32_t credits) override;
    // Takes back what the game counted for money and for the hands hit: its bet, its
    // game at that bet and its hit. The hold it rated and the gamble turns it played
    // stay counted; the player made them.
    void gameAbandoned(std::int32_t refunded, std::int32_t credits) override;

    // Called after every game that ends or is abandoned, for windows that follow along.
    void setOnGameEnded(std::function<void()> listener) { onGameEnded_ = std::move(listener); }

    long games() const { return games_; }
    std::int64_t coinsBet() const { return coinsBet_; }
    std::int64_t coinsWon() const { return coinsWon_; }
    std::int64_t net() const { return coinsWon_ - coinsBet_; }
    // Won per coin bet; 0 before the first bet.
    double actualReturn() const;
    // Games played at each bet, index 1..5.
    const std::array<long, 6>& gamesAtBet() const { return gamesAtBet_; }
    const std::array<long, 9>& hits() const { return hits_; }
    long gambleTurnsWon() const { return gambleWon_; }
    long gambleTurnsLost() const { return gambleLost_; }
    // The most turns won in one game's gamble, 0 to 5: a lost turn ends the game, so
    // the turns one gamble won are one unbroken run, and runs never join across games.
    int longestGambleStreak() const { return longestStreak_; }
    std::int32_t biggestWin() const { return biggestWin_; }
    // The balance after each game, starting with the balance before the first.
    const std::vector<std::int32_t>& creditHistory() const { return creditHistory_; }
    std::int32_t highestCredits() const { return highestCredits_; }
    const std::vector<Highscore>& highscores() const { return highscores_; }
    const StrategyMeter& strategy() const { return strategy_; }
    // False once the analyser has failed: the strategy meter then stops where it was.
    bool strategyAvailable() const { return strategyAvailable_; }
    // This session's costly holds, oldest first: the newest kMistakesKept of them. A
    // game abandoned after its draw keeps its own; the player made the hold.
    const std::vector<Mistake>& mistakes() const { return mistakes_; }
    // Every costly hold this session recorded, those the list no longer keeps too: what
    // tells a reader of the list which of them came since it last looked.
    long mistakesRecorded() const { return mistakesRecorded_; }

    static constexpr std::size_t kHighscoreCount = 10;
    static constexpr std::size_t kMistakesKept = 500;

private:
    AnalyzerSource analyzer_;
    Clock clock_;
    std::function<void()> warmUp_;
    std::function<void()> onGameEnded_;

    long games_ = 0;
    std::int64_t coinsBet_ = 0;
    std::int64_t coinsWon_ = 0;
    std::array<long, 6> gamesAtBet_{};
    std::array<long, 9> hits_{};
    long gambleWon_ = 0;
    long gambleLost_ = 0;
    int longestStreak_ = 0;
    std::int32_t biggestWin_ = 0;
    std::vector<std::int32_t> creditHistory_{0};
    std::int32_t highestCredits_ = 0;
    std::vector<Highscore> highscores_;
    StrategyMeter strategy_;
    bool strategyAvailable_ = true;
    std::vector<Mistake> mistakes_;
    long mistakesRecorded_ = 0;

    // The game under way, from its bet to its end.
    bool open_ = false;
    int bet_ = 0;
    std::optional<Category> hand_;
    int doublings_ = 0;
    bool advised_ = false;  // the advice held its draw back
};

}  // namespace quorvel::engine
