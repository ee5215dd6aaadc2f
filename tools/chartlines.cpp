// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartlines.h"

#include <bit>
#include <optional>

#include "tools/toolwords.h"

namespace quorvel::tools {

using engine::HoldPattern;
using engine::HoldShape;

namespace {

constexpr std::uint16_t kAceBit = 1u << engine::kAce;
constexpr std::uint16_t kTenBit = 1u << 10;

}  // namespace

LineKey lineOf(const HoldPattern& pattern) {
    LineKey line;
    line.shape = pattern.shape;
    switch (pattern.shape) {
        case HoldShape::RoyalDraw:
            line.cards = pattern.cards;
            if (pattern.cards == 2) {
                // A ten helps a straight less than a high card does, and each high card
                // beside it pays a pair differently: those are told by their ranks.
                if (pattern.ranks & kTenBit) {
                    line.ranks = pattern.ranks;
                } else {
                    line.ace = (pattern.ranks & kAceBit) ? 1 : 0;
                }
            }
            break;
        case HoldShape::StraightFlushDraw:
            line.cards = pattern.cards;
            if (pattern.cards == 4) {
                line.straights = pattern.straights;
            } else {
                line.points = pattern.straights + pattern.highCards;
            }
            break;
        case HoldShape::FlushDraw:
            line.cards = pattern.cards;
            break;
        case HoldShape::StraightDraw:
            line.cards = pattern.cards;
            if (pattern.cards == 4) {
                line.straights = pattern.straights;
                line.highCards = pattern.highCards;
            }
            break;
        case HoldShape::HighCards:
            line.cards = pattern.cards;
            line.ace = (pattern.ranks & kAceBit) ? 1 : 0;
            break;
        default:
            break;
    }
    return line;
}

bool covers(const LineKey& wide, const LineKey& narrow) {
    auto fits = [](int any, int value) { return any == -1 || any == value; };
    return wide.shape == narrow.shape && fits(wide.cards, narrow.cards) &&
           fits(wide.highCards, narrow.highCards) && fits(wide.straights, narrow.straights) &&
           fits(wide.points, narrow.points) && fits(wide.ace, narrow.ace) &&
           (narrow.ranks & wide.ranks) == wide.ranks;
}

namespace {

// Ranks from the highest down, as "K Q J"; T is the ten. The letters are the
// analyser's, the same in every language.
std::string rankLetters(std::uint16_t ranks) {
    static const char kLetters[] = "??23456789TJQKA";
    std::string out;
    for (int pip = engine::kAce; pip >= 2; --pip) {
        if (ranks & (1u << pip)) {
            out += out.empty() ? "" : " ";
            out += kLetters[pip];
        }
    }
    return out;
}

// What a line says of its high cards, after its draw: " with 2 high cards".
std::string withHighCards(int highCards) {
    if (highCards < 0) {
        return "";
    }
    if (highCards == 0) {
        return toolWords("StrategyChart", " with no high card");
    }
    if (highCards == 1) {
        return toolWords("StrategyChart", " with 1 high card");
    }
    //: %1 is the number of high cards, 2 or more.
    return arg(toolWords("StrategyChart", " with %1 high cards"), {std::to_string(highCards)});
}

// Each line in words, a whole phrase per kind, so that every language can say it in
// its own order.
std::string straightDraw(int cards, int straights) {
    const std::string n = std::to_string(cards);
    //: A chart line: %1 cards kept to draw to an outside straight (one a card at either
    //: end completes), an inside one, or a straight.
    return arg(straights == 2   ? toolWords("StrategyChart", "%1 to an outside straight")
               : straights == 1 ? toolWords("StrategyChart", "%1 to an inside straight")
                                : toolWords("StrategyChart", "%1 to a straight"),
               {n});
}

std::string straightFlushDraw(int cards, int straights) {
    const std::string n = std::to_string(cards);
    return arg(straights == 2   ? toolWords("StrategyChart", "%1 to an outside straight flush")
               : straights == 1 ? toolWords("StrategyChart", "%1 to an inside straight flush")
                                : toolWords("StrategyChart", "%1 to a straight flush"),
               {n});
}

}  // namespace

std::string lineName(const LineKey& line) {
    const std::string cards = std::to_string(line.cards);
    switch (line.shape) {
        case HoldShape::DiscardAll:
            return toolWords("StrategyChart", "discard everything");
        case HoldShape::RoyalFlush:
            return toolWords("StrategyChart", "royal flush");
        case HoldShape::StraightFlush:
            return toolWords("StrategyChart", "straight flush");
        case HoldShape::FourOfAKind:
            return toolWords("StrategyChart", "4 of a kind");
        case HoldShape::FullHouse:
            return toolWords("StrategyChart", "full house");
        case HoldShape::Flush:
            return toolWords("StrategyChart", "flush");
        case HoldShape::Straight:
            return toolWords("StrategyChart", "straight");
        case HoldShape::ThreeOfAKind:
            return toolWords("StrategyChart", "3 of a kind");
        case HoldShape::TwoPairs:
            return toolWords("StrategyChart", "two pairs");
        case HoldShape::HighPair:
            return toolWords("StrategyChart", "high pair");
        case HoldShape::LowPair:
            return toolWords("StrategyChart", "low pair");
        case HoldShape::RoyalDraw:
            if (line.cards == 2 && std::popcount(line.ranks) == 2) {
                //: A chart line: two cards of one suit, %1 their ranks ("K Q").
                return arg(toolWords("StrategyChart", "%1 suited"), {rankLetters(line.ranks)});
            }
            if (line.cards == 2 && line.ranks != 0) {
                //: A chart line: %1 a rank ("T"), kept with a high card of its suit.
                return arg(toolWords("StrategyChart", "%1 and a high card, suited"),
                           {rankLetters(line.ranks)});
            }
            if (line.cards == 2 && line.ace != -1) {
                return line.ace == 1 ? toolWords("StrategyChart", "2 suited high cards with an ace")
                                     : toolWords("StrategyChart", "2 suited high cards, no ace");
            }
            //: A chart line: %1 cards kept to draw to a royal flush.
            return arg(toolWords("StrategyChart", "%1 to a royal flush"), {cards});
        case HoldShape::StraightFlushDraw:
            if (line.points >= 0) {
                if (line.points == 0) {
                    //: A chart line: %1 cards to a straight flush with no points (see the
                    //: page).
                    return arg(toolWords("StrategyChart", "%1 to a straight flush, no points"),
                               {cards});
                }
                //: A chart line: %1 cards to a straight flush, %2 points (see the page).
                return arg(line.points == 1
                               ? toolWords("StrategyChart", "%1 to a straight flush, %2 point")
                               : toolWords("StrategyChart", "%1 to a straight flush, %2 points"),
                           {cards, std::to_string(line.points)});
            }
            return straightFlushDraw(line.cards, line.straights);
        case HoldShape::FlushDraw:
            //: A chart line: %1 cards kept to draw to a flush.
            return arg(toolWords("StrategyChart", "%1 to a flush"), {cards});
        case HoldShape::StraightDraw:
            return straightDraw(line.cards, line.straights) + withHighCards(line.highCards);
        case HoldShape::HighCards:
            if (line.cards == 1) {
                return line.ace == 1   ? toolWords("StrategyChart", "ace alone")
                       : line.ace == 0 ? toolWords("StrategyChart", "J, Q or K alone")
                                       : toolWords("StrategyChart", "1 high card alone");
            }
            if (line.cards == 3 && line.ace == 0) {
                // The only three high cards without an ace.
                return toolWords("StrategyChart", "K Q J unsuited");
            }
            //: A chart line: %1 high cards of different suits.
            return arg(
                line.ace == 1   ? toolWords("StrategyChart", "%1 unsuited high cards with an ace")
                : line.ace == 0 ? toolWords("StrategyChart", "%1 unsuited high cards, no ace")
                                : toolWords("StrategyChart", "%1 unsuited high cards"),
                {cards});
        case HoldShape::Other:
            break;
    }
    return toolWords("StrategyChart", "other");
}

ChartHold chartHold(const std::vector<LineKey>& lines,
                    const std::array<engine::CardCode, 5>& dealt) {
    std::array<LineKey, 32> keys{};
    std::array<std::uint16_t, 32> ranks{};
    for (unsigned mask = 0; mask < 32; ++mask) {
        const HoldPattern pattern = engine::classifyHold(dealt, mask);
        keys[mask] = lineOf(pattern);
        ranks[mask] = pattern.ranks;
    }
    for (std::size_t line = 0; line < lines.size(); ++line) {
        std::optional<unsigned> kept;
        for (unsigned mask = 0; mask < 32; ++mask) {
            if (keys[mask].shape != HoldShape::Other && covers(lines[line], keys[mask]) &&
                (!kept || ranks[mask] < ranks[*kept])) {
                kept = mask;
            }
        }
        if (kept) {
            return {line, *kept};
        }
    }
    return {lines.size(), 0};
}

}  // namespace quorvel::tools
