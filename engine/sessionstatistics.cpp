// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessionstatistics.h"

#include <algorithm>

namespace quorvel::engine {

SessionStatistics::SessionStatistics(AnalyzerSource analyzer, Clock clock,
                                     std::function<void()> warmUp)
    : analyzer_(std::move(analyzer)), clock_(std::move(clock)), warmUp_(std::move(warmUp)) {}

// Zero when nothing is bet or every bet was refunded; 10 coins bet and 12 won give 1.2.
double SessionStatistics::actualReturn() const {
    return coinsBet_ == 0 ? 0.0 : static_cast<double>(coinsWon_) / static_cast<double>(coinsBet_);
}

void SessionStatistics::betPlaced(int bet) {
    // Opens the game so that gameAbandoned knows there is something to take back, and clears what
    // the previous game left in the per-game fields.
    open_ = true;
    bet_ = bet;
    hand_.reset();
    doublings_ = 0;
    advised_ = false;
    coinsBet_ += bet;
    // Every bet adds to coinsBet_, but only bets of 1 to 5 are counted per bet, the indices
    // gamesAtBet_ has.
    if (bet >= kMinBet && bet <= kMaxBet) {
        ++gamesAtBet_[static_cast<std::size_t>(bet)];
    }
    // Once a warm-up fails, strategyAvailable_ stays false and warmUp_ is never called again.
    if (warmUp_ && strategyAvailable_) {
        try {
            warmUp_();
        } catch (...) {
            // An analyser that cannot get ready will not rate a hold either.
            strategyAvailable_ = false;
        }
    }
}

void SessionStatistics::handDrawn(const std::array<CardCode, 5>& dealt, unsigned heldMask,
                                  std::optional<Category> category, std::int32_t) {
    hand_ = category;
    if (category) {
        ++hits_[static_cast<std::size_t>(*category)];
    }
    if (!analyzer_ || !strategyAvailable_ || bet_ < kMinBet || bet_ > kMaxBet) {
        return;
    }
    std::array<HoldValue, 32> values;
    try {
        values = analyzer_().holdValues(dealt, bet_);
    } catch (...) {
        // The rating is a nicety; the counts above stand without it.
        strategyAvailable_ = false;
        return;
    }
    const unsigned bestMask = StrategyAnalyzer::bestHold(values);
    const HoldValue& best = values[bestMask];
    // Hold values are indexed by mask, 0 to 31; & 31u keeps only the five position bits.
    const HoldValue& held = values[heldMask & 31u];
    strategy_.lastBest = best.expected();
    strategy_.lastHeld = held.expected();
    strategy_.bestValue += strategy_.lastBest;
    strategy_.heldValue += strategy_.lastHeld;
    ++strategy_.gamesRated;
    // Exact comparison: equal holds are equal, however they are written.
    if (held.payoutSum * best.draws < best.payoutSum * held.draws) {
        ++strategy_.costlyHolds;
        strategy_.creditsCost += strategy_.lastBest - strategy_.lastHeld;
        ++mistakesRecorded_;
        // At 500 the oldest is dropped before the new one is added; mistakesRecorded_ keeps
        // counting past it.
        if (mistakes_.size() == kMistakesKept) {
            mistakes_.erase(mistakes_.begin());
        }
        mistakes_.push_back({clock_(), bet_, dealt, heldMask & 31u, bestMask, strategy_.lastHeld,
                             strategy_.lastBest, advised_});
    }
}

void SessionStatistics::holdAdvised(bool corrected) {
    // Marks the current game, so a costly hold recorded at its draw is flagged warned; betPlaced
    // clears the mark.
    advised_ = true;
    ++(corrected ? strategy_.correctedAfterAdvice : strategy_.keptAgainstAdvice);
}

void SessionStatistics::gambleTurnPlayed(bool won, std::int32_t) {
    if (won) {
        ++gambleWon_;
        ++doublings_;
        longestStreak_ = std::max(longestStreak_, doublings_);
    } else {
        ++gambleLost_;
    }
}

void SessionStatistics::gameEnded(std::int32_t collected, std::int32_t credits) {
    open_ = false;
    ++games_;
    coinsWon_ += collected;
    // Only ended games add to the history; an abandoned one leaves it and games_ as they were.
    creditHistory_.push_back(credits);
    highestCredits_ = std::max(highestCredits_, credits);
    if (collected > 0) {
        biggestWin_ = std::max(biggestWin_, collected);
        // Equal amounts keep the order they were won in.
        Highscore entry{collected, hand_, bet_, doublings_, clock_()};
        // With a descending comparator upper_bound lands after equal amounts: for 40, 20, 20, a
        // new 20 goes fourth; an eleventh entry drops the smallest.
        const auto at = std::upper_bound(
            highscores_.begin(), highscores_.end(), entry,
            [](const Highscore& a, const Highscore& b) { return a.amount > b.amount; });
        highscores_.insert(at, entry);
        if (highscores_.size() > kHighscoreCount) {
            highscores_.pop_back();
        }
    }
    if (onGameEnded_) {
        onGameEnded_();
    }
}

void SessionStatistics::gameAbandoned(std::int32_t refunded, std::int32_t) {
    // A deal that failed never reached betPlaced: nothing of it was counted.
    if (!open_) {
        return;
    }
    // Closing here makes a second abandon of the same game do nothing.
    open_ = false;
    coinsBet_ -= refunded;
    if (bet_ >= kMinBet && bet_ <= kMaxBet) {
        --gamesAtBet_[static_cast<std::size_t>(bet_)];
    }
    if (hand_) {
        --hits_[static_cast<std::size_t>(*hand_)];
    }
    if (onGameEnded_) {
        onGameEnded_();
    }
}

}  // namespace quorvel::engine
