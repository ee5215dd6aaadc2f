// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>

#include "shell/browserlayout.h"

#include "helpwindow.h"

namespace quorvel::testing {
namespace {

struct RuleCase {
    const char* name;
    int width, height;
    shell::BrowserSizes expected;
};

class ResizeRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ResizeRule, MarginsOfFiftyAndAHundredTwips) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(shell::resizeRule(c.width, c.height, 1215), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ResizeRule,
    ::testing::Values(RuleCase{"design", 6420, 4725, {6320, 6320, 3410}},
                      RuleCase{"widerBy1000", 7420, 4725, {7320, 7320, 3410}},
                      RuleCase{"tallerBy1000", 6420, 5725, {6320, 6320, 4410}},
                      RuleCase{"exactlyTheMargins", 100, 1315, {0, 0, 0}},
                      RuleCase{"narrowerThanTheMargin", 60, 4725, {0, 0, 3410}},
                      RuleCase{"lowerThanTheAddressPanel", 6420, 900, {6320, 6320, 0}},
                      RuleCase{"minimised", 0, 0, {0, 0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HelpBrowserResize, WideningWidensAddressBoxAndBrowserByTheSameTwips) {
    HelpWindow help;
    help.window->resize(500, 400);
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
    EXPECT_EQ(twips(help.address()->width() - boxWidth), 990);
    EXPECT_EQ(help.fake->Height(), browserHeight);
    EXPECT_EQ(help.address()->pos(), boxAt);
    EXPECT_EQ(help.fake->widget()->pos(), browserAt);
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
    help.window->Form_Resize();
    EXPECT_GE(help.fake->Width(), 0);
    EXPECT_EQ(help.fake->Height(), 0);
    EXPECT_GE(help.address()->width(), 0);
}

}  // namespace
}  // namespace quorvel::testing
