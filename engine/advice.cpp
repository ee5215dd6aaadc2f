// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "advice.h"

#include <string_view>
#include <utility>

#include "analyzercache.h"

namespace quorvel::engine {
namespace {

constexpr std::string_view kRanks = "AKQJT98765432";
// Hearts, diamonds, spades, clubs, as the codes count the suits.
constexpr std::array<std::string_view, 4> kSuitSymbols = {"\u2665", "\u2666", "\u2660", "\u2663"};

// n / d rounded to the nearest whole number, halves up; n >= 0, d > 0.
std::int64_t rounded(std::int64_t n, std::int64_t d) {
    return (2 * n + d) / (2 * d);
}

// Hundredths as "1.47". Written digit by digit: the program's locale may use a comma.
std::string hundredthsText(std::int64_t hundredths) {
    const std::int64_t cents = hundredths % 100;
    return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

}  // namespace

std::string Advice::bestLine(const HoldAdvice& advice) const {
    return advice.bestLine();
}

std::string Advice::costLine(const HoldAdvice& advice, unsigned heldMask) const {
    return advice.costLine(heldMask);
}

void AnalyzerAdvice::prepare() const {
    cache_.prepare();
}

std::optional<HoldValues> AnalyzerAdvice::holdValues(const std::array<CardCode, 5>& dealt,
                                                     int bet) const {
    const StrategyAnalyzer* analyzer = cache_.readyAnalyzer();
    if (analyzer == nullptr) {
        return std::nullopt;
    }
    return analyzer->holdValues(dealt, bet);
}

HoldAdvice::HoldAdvice(const std::array<CardCode, 5>& dealt, int bet, const HoldValues& values)
    : dealt_(dealt),
      bet_(bet < 1 ? 1 : bet),
      values_(values),
      best_(StrategyAnalyzer::bestHold(values)) {}

bool HoldAdvice::costs(unsigned mask) const {
    const HoldValue& held = values_[mask & 31u];
    const HoldValue& best = values_[best_];
    // Payouts are at most 4000 a draw and draws at most C(47, 5): the products stay
    // far inside 64 bits.
    return held.payoutSum * best.draws < best.payoutSum * held.draws;
}

std::string HoldAdvice::bestLine() const {
    std::string line = "Best: hold";
    if (best_ == 0) {
        line += " nothing, draw five";
    }
    for (int k = 0; k < 5; ++k) {
        if ((best_ & (1u << k)) != 0) {
            line += ' ';
            line += adviceCardName(dealt_[static_cast<std::size_t>(k)]);
        }
    }
    return line + " (" + hundredthsText(worthHundredths(best_)) + ")";
}

std::int64_t HoldAdvice::worthHundredths(unsigned mask) const {
    const HoldValue& held = values_[mask & 31u];
    return rounded(100 * held.payoutSum, held.draws * bet_);
}

std::int64_t HoldAdvice::costHundredths(unsigned mask) const {
    const HoldValue& held = values_[mask & 31u];
    const HoldValue& best = values_[best_];
    // The exact difference, rounded once: best - held = (b.p h.d - h.p b.d) / (b.d h.d).
    const std::int64_t difference = best.payoutSum * held.draws - held.payoutSum * best.draws;
    return difference <= 0 ? 0 : rounded(100 * difference, best.draws * held.draws * bet_);
}

std::string HoldAdvice::costLine(unsigned mask) const {
    const std::int64_t cost = costHundredths(mask);
    return "Yours " + hundredthsText(worthHundredths(mask)) + ", costs " +
           (cost == 0 ? std::string("<0.01") : hundredthsText(cost)) + " - DRAW again";
}

bool HoldAdvice::drawsWith(unsigned mask) {
    if (warned_ || !costs(mask)) {
        return true;
    }
    warned_ = true;
    heldBack_ = true;
    return false;
}

bool HoldAdvice::holdsChanged() {
    return std::exchange(warned_, false);
}

std::string adviceCardName(CardCode code) {
    if (!isCard(code)) {
        return "?";
    }
    std::string name(1, kRanks[static_cast<std::size_t>(rankIndex(code))]);
    name += kSuitSymbols[static_cast<std::size_t>(suitIndex(code))];
    return name;
}

std::size_t lineLength(const std::string& line) {
    std::size_t characters = 0;
    for (const char byte : line) {
        // Every byte but a UTF-8 continuation byte starts a character.
        characters += (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u ? 1 : 0;
    }
    return characters;
}

}  // namespace quorvel::engine
