// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFontInfo>

#include "table/tablescale.h"

#include "tablewindow.h"

namespace quorvel::testing {
namespace {

using table::TableScale;

// A window's inner size, the expected uniform factor and the rectangle the scaled 1024 x 721
// design occupies.
struct FitRow {
    QSize inner;
    double factor;
    QRect surface;
};

class ScaleRule : public ::testing::TestWithParam<FitRow> {};

TEST_P(ScaleRule, FitsTheDesignAreaUniformlyAndCentresIt) {
    const FitRow& row = GetParam();
    // Factor = min(w/1024, h/721). For 1920 x 1051 that is 1051/721 ≈ 1.4577, giving a width of
    // 1492.7, rounded to 1493. The left offset is (1920 - 1493)/2 = 213.5, which truncates to 213.
    // Likewise 1000 - 721 leaves 139.5, giving 139.
    const TableScale scale = TableScale::fitting(row.inner);
    EXPECT_NEAR(scale.factor(), row.factor, 1e-4);
    EXPECT_EQ(scale.surface(), row.surface);
}

INSTANTIATE_TEST_SUITE_P(
    TableScale, ScaleRule,
    ::testing::Values(
        // The design screen: pixel for pixel.
        FitRow{QSize(1024, 721), 1.0, QRect(0, 0, 1024, 721)},
        FitRow{QSize(2048, 1442), 2.0, QRect(0, 0, 2048, 1442)},
        // Taller than the design: the width rules, the table sits in the middle.
        FitRow{QSize(1024, 1000), 1.0, QRect(0, 139, 1024, 721)},
        // A full-HD screen under a menu bar: the height rules.
        FitRow{QSize(1920, 1051), 1051.0 / 721, QRect(213, 0, 1493, 1051)},
        FitRow{QSize(512, 721), 0.5, QRect(0, 180, 512, 361)}),
    [](const ::testing::TestParamInfo<FitRow>& row) {
        // Names read like "1920x1051".
        return std::to_string(row.param.inner.width()) + "x" +
               std::to_string(row.param.inner.height());
    });

TEST(TableScale, MapsTwipsToPixelsByRoundingBothEdges) {
    const TableScale doubled = TableScale::fitting(QSize(2048, 1442));
    // Fifteen twips make a design pixel, so at factor 2 the scale is 2/15: 4320 → 576, 8280 →
    // 1104, 1215 → 162 and 975 → 130.
    EXPECT_EQ(doubled.toPixels(toolkit::Geometry{4320, 8280, 1215, 975}),
              QRect(576, 1104, 162, 130));
    // Negative places (a banner above the table) map as well.
    EXPECT_EQ(doubled.toPixels(toolkit::Geometry{4320, -500, 6735, 1695}).top(), -67);
    // 361/721 is just over 0.5, so the factor is 0.5, that is 30 twips per pixel.
    const TableScale half = TableScale::fitting(QSize(512, 361));
    // Two controls that touch in twips touch on screen.
    const QRect left = half.toPixels(toolkit::Geometry{4320, 8280, 1215, 975});
    const QRect right = half.toPixels(toolkit::Geometry{5535, 8280, 1215, 975});
    // Each rectangle's right edge comes from rounding left + width, 5535/30 = 184.5. That is the
    // same value the next control's left edge rounds from, so no gap or overlap appears.
    EXPECT_EQ(left.right() + 1, right.left());
}

TEST(TableScale, FontsGrowWithTheTable) {
    // Points become pixels at 4/3 times the factor: 12 → 16, 48 → 64, and at factor 2, 18 → 48.
    // The last check requires at least one pixel even at a tiny factor.
    EXPECT_EQ(TableScale::fitting(QSize(1024, 721)).fontPixels(12), 16);
    EXPECT_EQ(TableScale::fitting(QSize(1024, 721)).fontPixels(48), 64);
    EXPECT_EQ(TableScale::fitting(QSize(2048, 1442)).fontPixels(18), 48);
    EXPECT_GE(TableScale::fitting(QSize(1, 1)).fontPixels(8.25), 1);
}

TEST(TableWindowScale, ResizingTheWindowScalesEveryControlAndFont) {
    TableWindow table;
    QWidget* coin = table.widget("coin3");
    QWidget* credits = table.widget("Wert_cr");
    // At design size, 1 design pixel maps to 1 screen pixel, and the credits font is 24 pixels.
    EXPECT_EQ(coin->geometry(), QRect(464, 552, 81, 65));
    EXPECT_EQ(credits->font().pixelSize(), 24);

    table.resizeInner(QSize(2048, 1442));
    EXPECT_DOUBLE_EQ(table.form.view().scale().factor(), 2.0);
    EXPECT_EQ(coin->geometry(), QRect(928, 1104, 162, 130));
    EXPECT_EQ(credits->font().pixelSize(), 48);
    EXPECT_EQ(table.form.view().surface()->geometry(), QRect(0, 0, 2048, 1442));
}

struct FontRow {
    const char* label;
    const char* family;
    int weightAtLeast;
};

TEST(TableFonts, DesignFacesResolveToTheirInstalledStandIns) {
    TableWindow table;
    for (const FontRow& row :
         {FontRow{"Wert_cr", "Liberation Sans", QFont::Bold},
          FontRow{"GameOver", "Roboto", QFont::Black}, FontRow{"YOUWIN", "Bebas Neue", QFont::Bold},
          FontRow{"Signatur", "Liberation Mono", QFont::Bold}}) {
        // QFontInfo reports the face actually matched, not the one requested. The weight is
        // checked as a minimum because the matched face may be heavier.
        const QFontInfo info(table.widget(row.label)->font());
        EXPECT_EQ(info.family(), QLatin1String(row.family)) << row.label;
        EXPECT_GE(info.weight(), row.weightAtLeast) << row.label;
    }
}

}  // namespace
}  // namespace quorvel::testing
