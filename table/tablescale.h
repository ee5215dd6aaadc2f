// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

#include "toolkit/control.h"
#include "ui/twips.h"

namespace quorvel::table {

// The design works in twips on a 1024 x 721 pixel table area (the height
// of the background image; its extra column lies outside the screen).
inline constexpr int kDesignWidth = 1024;
inline constexpr int kDesignHeight = 721;

// One uniform scale from twips to pixels that fits the design area into an inner
// window area, keeping its proportions, centred.
class TableScale {
public:
    TableScale() = default;
    static TableScale fitting(QSize inner);

    // Pixels per design pixel.
    double factor() const { return factor_; }
    // Where the design area lies within the inner area.
    QRect surface() const { return surface_; }

    // A control's rectangle in pixels relative to the design area. Both edges are
    // rounded, so neighbours that touch in twips still touch on screen.
    QRect toPixels(const toolkit::Geometry& geometry) const;
    int toPixels(int twips) const;
    // A size in design pixels (a picture's) at this scale.
    QSize scaled(QSize designPixels) const;
    // Font size in pixels for a size in points, at 96 points-per-inch-design (15 twips/px).
    int fontPixels(double points) const;

private:
    explicit TableScale(double factor, QRect surface) : factor_(factor), surface_(surface) {}

    double factor_ = 1.0;
    QRect surface_{0, 0, kDesignWidth, kDesignHeight};
};

}  // namespace quorvel::table
