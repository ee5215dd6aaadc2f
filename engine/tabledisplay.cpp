// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tabledisplay.h"

#include <string>

namespace quorvel::engine {
namespace {

constexpr toolkit::Colour kGreen = 0x00FF00;
constexpr toolkit::Colour kWhite = 0xFFFFFF;
constexpr toolkit::Colour kRed = 0x0000FF;
constexpr toolkit::Colour kPaytableGrey = 0x5B5B5B;

}  // namespace

// JacksOrBetter breaks to the last line, and so does any category not listed in the switch, so
// every call returns Wert_pr unless a case matched.
toolkit::Label& valueLabel(toolkit::Form1Model& form, Category category) {
    switch (category) {
        case Category::RoyalFlush:
            return form.Wert_rf;
        case Category::StraightFlush:
            return form.wert_sf;
        case Category::FourOfAKind:
            return form.Wert_4k;
        case Category::FullHouse:
            return form.Wert_fh;
        case Category::Flush:
            return form.Wert_fl;
        case Category::Straight:
            return form.Wert_st;
        case Category::ThreeOfAKind:
            return form.Wert_3k;
        case Category::TwoPairs:
            return form.Wert_tp;
        case Category::JacksOrBetter:
            break;
    }
    return form.Wert_pr;
}

// Rewrites the caption of every category's label with its payout at the bet.
void scalePaytable(toolkit::Form1Model& form, int bet) {
    for (Category category : kCategories) {
        valueLabel(form, category).setCaption(std::to_string(payout(category, bet)));
    }
}

void greyPaytable(toolkit::Form1Model& form) {
    for (Category category : kCategories) {
        valueLabel(form, category).setForeColor(kPaytableGrey);
    }
}

// Both the caption and its colour are set on each call, so the colour always matches the shown
// figure.
void showCredits(toolkit::Form1Model& form, std::int32_t credits) {
    form.Wert_cr.setCaption(std::to_string(credits));
    form.Wert_cr.setForeColor(credits > 0 ? kGreen : (credits == 0 ? kWhite : kRed));
}

// Every coin from kMinBet to kMaxBet inclusive gets the same enabled state.
void setCoinsEnabled(toolkit::Form1Model& form, bool enabled) {
    for (int bet = kMinBet; bet <= kMaxBet; ++bet) {
        form.coin(bet).setEnabled(enabled);
    }
}

}  // namespace quorvel::engine
