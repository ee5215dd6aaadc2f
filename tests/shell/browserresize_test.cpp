// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>

#include "shell/browserlayout.h"

#include "helpwindow.h"

namespace quorvel::testing {
namespace {

// One row of the rule table: a name that becomes the test's name, the window's inner width and
// height in twips, and the three sizes the rule must give, two that follow the width and one that
// follows the height.
struct RuleCase {
    const char* name;
    int width, height;
    shell::BrowserSizes expected;
};

class ResizeRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ResizeRule, MarginsOfFiftyAndAHundredTwips) {
    const RuleCase& c = GetParam();
    // The third argument is the browser's top, 1215 twips. For the design row, 6540 − 100 gives
    // 6440 for both widths and 5130 − 1215 − 100 gives 3815. Each result stops at zero, as the
    // 60-wide and 900-high rows show.
    EXPECT_EQ(shell::resizeRule(c.width, c.height, 1215), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ResizeRule,
    ::testing::Values(RuleCase{"design", 6540, 5130, {6440, 6440, 3815}},
                      RuleCase{"widerBy1000", 7540, 5130, {7440, 7440, 3815}},
                      RuleCase{"tallerBy1000", 6540, 6130, {6440, 6440, 4815}},
                      RuleCase{"exactlyTheMargins", 100, 1315, {0, 0, 0}},
                      RuleCase{"narrowerThanTheMargin", 60, 5130, {0, 0, 3815}},
                      RuleCase{"lowerThanTheAddressPanel", 6540, 900, {6440, 6440, 0}},
                      RuleCase{"minimised", 0, 0, {0, 0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HelpBrowserResize, WideningWidensAddressBoxAndBrowserByTheSameTwips) {
    HelpWindow help;
    help.window->resize(500, 400);
    // Lets the resize reach the window before the starting sizes and positions are read, so they
    // can be compared after the widening.
    QApplication::processEvents();
    const int boxWidth = help.address()->width();
    const int browserWidth = help.fake->Width();
    const int browserHeight = help.fake->Height();
    const QPoint boxAt = help.address()->pos();
    const QPoint browserAt = help.fake->widget()->pos();

    // 66 pixels are 990 twips; the rule itself is checked to the twip above.
    help.window->resize(566, 400);
    QApplication::processEvents();
    EXPECT_EQ(help.fake->Width() - browserWidth, 990);
    // The box's width is read in pixels and turned into twips, at fifteen to the pixel, as 66 × 15
    // = 990 shows.
    EXPECT_EQ(twips(help.address()->width() - boxWidth), 990);
    EXPECT_EQ(help.fake->Height(), browserHeight);
    EXPECT_EQ(help.address()->pos(), boxAt);
    EXPECT_EQ(help.fake->widget()->pos(), browserAt);
}

TEST(HelpBrowserResize, OpensWithTheDesignSizeInsideAndTheBrowserFillingIt) {
    HelpWindow help;
    // Width 6540, height 5130 inside; the frame's corner at 3060, 3345.
    EXPECT_EQ(help.window->size(), QSize(436, 342));
    // At fifteen twips a pixel, 436 × 342 is the inner 6540 × 5130, and 204, 223 is the corner at
    // 3060, 3345.
    EXPECT_EQ(help.window->pos(), QPoint(204, 223));
    EXPECT_EQ(help.fake->Width(), 6440);
    EXPECT_EQ(help.fake->Height(), 3815);
}

TEST(HelpBrowserResize, BrowserStandsBelowTheAddressPanel) {
    HelpWindow help;
    // Left 50 and top 1215 twips.
    EXPECT_EQ(help.fake->widget()->pos(), QPoint(3, 81));
    EXPECT_EQ(help.fake->Width(), help.window->ScaleWidth() - 100);
    EXPECT_EQ(help.fake->Height(), help.window->ScaleHeight() - 1215 - 100);
}

TEST(HelpBrowserResize, ASmallWindowGivesNoNegativeSizes) {
    HelpWindow help;
    help.window->resize(4, 4);
    QApplication::processEvents();
    // Runs the resize rule by hand at this size, 60 twips each way, which is below both the
    // 100-twip margin and the 1215-twip top. Only the height is held to exactly zero; the widths
    // are held to zero or more.
    help.window->Form_Resize();
    EXPECT_GE(help.fake->Width(), 0);
    EXPECT_EQ(help.fake->Height(), 0);
    EXPECT_GE(help.address()->width(), 0);
}

}  // namespace
}  // namespace quorvel::testing
