// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>

namespace quorvel::shell {

// The help window's resize rule, in twips: the address box and the browser keep a
// 50-twip margin each side, the browser a 100-twip margin below. A window smaller
// than its margins (minimised, say) gives sizes of 0 rather than negative ones.
struct BrowserSizes {
    int addressWidth;
    int browserWidth;
    int browserHeight;

    friend bool operator==(const BrowserSizes&, const BrowserSizes&) = default;
};

constexpr BrowserSizes resizeRule(int innerWidth, int innerHeight, int addressPanelBottom) {
    const int width = std::max(0, innerWidth - 100);
    return {width, width, std::max(0, innerHeight - addressPanelBottom - 100)};
}

}  // namespace quorvel::shell
