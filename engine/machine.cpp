// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine.h"

#include "saturating.h"

namespace quorvel::engine {

Machine::Machine(toolkit::Form1Model& form, toolkit::MediaPlayer& player,
                 toolkit::PictureLoader& pictures, Random& random)
    : form_(form), player_(player), pictures_(pictures), random_(random) {}

Phase Machine::phase() const {
    // Read from the controls the rules enable, so it can never disagree with them.
    if (form_.red.Enabled() || form_.Black.Enabled()) {
        return Phase::Gambling;
    }
    if (form_.Comm_Take.Enabled()) {
        return Phase::Deciding;
    }
    if (form_.GIVE.Enabled()) {
        return Phase::Holding;
    }
    return Phase::Idle;
}

toolkit::Label& Machine::valueLabel(Category category) {
    switch (category) {
        case Category::RoyalFlush:
            return form_.Wert_rf;
        case Category::StraightFlush:
            return form_.wert_sf;
        case Category::FourOfAKind:
            return form_.Wert_4k;
        case Category::FullHouse:
            return form_.Wert_fh;
        case Category::Flush:
            return form_.Wert_fl;
        case Category::Straight:
            return form_.Wert_st;
        case Category::ThreeOfAKind:
            return form_.Wert_3k;
        case Category::TwoPairs:
            return form_.Wert_tp;
        case Category::JacksOrBetter:
            break;
    }
    return form_.Wert_pr;
}

std::int32_t captionNumber(std::string_view caption) {
    std::int64_t value = 0;
    const char* first = caption.data();
    const char* last = first + caption.size();
    const bool negative = first != last && *first == '-';
    if (negative) {
        ++first;
    }
    for (; first != last && *first >= '0' && *first <= '9'; ++first) {
        value = value * 10 + (*first - '0');
        if (value > (std::int64_t{1} << 40)) {
            break;  // far beyond 32 bits already; saturation below settles it
        }
    }
    return saturate(negative ? -value : value);
}

}  // namespace quorvel::engine
