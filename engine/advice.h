// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "cardcode.h"
#include "strategyanalyzer.h"

namespace quorvel::engine {

class AnalyzerCache;
class HoldAdvice;

using HoldValues = std::array<HoldValue, 32>;

// Where the machine's advice before the draw finds what each hold is worth. It never
// keeps the game waiting: while it cannot answer at once it has no answer.
class Advice {
public:
    virtual ~Advice() = default;
    // A deal with the advice on begins: time to get ready for its end.
    virtual void prepare() const = 0;
    // Every hold of the five dealt cards at the bet, indexed by mask; nothing when
    // the values cannot be had now.
    virtual std::optional<HoldValues> holdValues(const std::array<CardCode, 5>& dealt,
                                                 int bet) const = 0;
    // The line under the buttons: the deal's best hold, and what the positions held
    // cost when a DRAW is held back. In English here; a layer that speaks the
    // player's language words them there, within HoldAdvice::kLineLength.
    virtual std::string bestLine(const HoldAdvice& advice) const;
    virtual std::string costLine(const HoldAdvice& advice, unsigned heldMask) const;
};

// The advice of the exact analyser whose tables the meters keep: no answer while
// the tables are still being built, or when they could not be.
class AnalyzerAdvice : public Advice {
public:
    explicit AnalyzerAdvice(const AnalyzerCache& cache) : cache_(cache) {}
    void prepare() const override;
    std::optional<HoldValues> holdValues(const std::array<CardCode, 5>& dealt,
                                         int bet) const override;

private:
    const AnalyzerCache& cache_;
};

// One deal's advice, from the end of the deal to its draw. Values are told per coin
// bet (credits the draw is expected to pay for each coin of the bet, so that they
// read alike at every bet; at five coins a royal flush counts 4000 / 5 = 800), to
// two places. Whether a hold costs anything is decided on the exact fractions.
class HoldAdvice {
public:
    HoldAdvice(const std::array<CardCode, 5>& dealt, int bet, const HoldValues& values);

    // The best hold; among holds of equal value, the lowest mask (the analyser's rule).
    unsigned best() const { return best_; }
    // Whether keeping the positions in mask is worth less than the best hold.
    bool costs(unsigned mask) const;
    // What keeping the positions in mask is worth per coin, and what it costs per
    // coin against the best hold, in hundredths of a credit, each rounded once from
    // the exact fractions.
    std::int64_t worthHundredths(unsigned mask) const;
    std::int64_t costHundredths(unsigned mask) const;
    // The dealt cards the advice is about.
    const std::array<CardCode, 5>& dealt() const { return dealt_; }

    // "Best: hold J♥ Q♥ K♥ (1.47)"; "Best: hold nothing, draw five (0.36)".
    std::string bestLine() const;
    // "Yours 0.96, costs 0.51 - DRAW again"; a cost below half a hundredth is
    // "costs <0.01".
    std::string costLine(unsigned mask) const;

    // A press of DRAW with the positions in mask held: whether it draws. The first
    // press with a hold that costs is held back; the next one with the same holds
    // draws.
    bool drawsWith(unsigned mask);
    // The player held or let go a card: the next press is checked again. True when
    // a held-back press had been told, so the line should name the best hold again.
    bool holdsChanged();
    // Whether a press of this deal was held back.
    bool heldBack() const { return heldBack_; }

    // The at most 45 characters the line under the buttons holds.
    static constexpr std::size_t kLineLength = 45;

private:
    std::array<CardCode, 5> dealt_;
    int bet_;
    HoldValues values_;
    unsigned best_;
    // A press was held back, and the holds have not changed since.
    bool warned_ = false;
    bool heldBack_ = false;
};

// A card as the advice writes it: rank (A K Q J T 9 .. 2) and its suit's symbol.
std::string adviceCardName(CardCode code);
// The number of characters (not bytes) of a UTF-8 line.
std::size_t lineLength(const std::string& line);

}  // namespace quorvel::engine
