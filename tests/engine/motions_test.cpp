// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "engine/motion.h"

#include "fakes.h"

namespace quorvel::engine {
namespace {

using testing::Table;
using toolkit::Property;
using toolkit::PropertyValue;

std::vector<int> tops(const testing::RecordingPresenter& recorder, const std::string& control) {
    std::vector<int> values;
    for (const PropertyValue& value : recorder.valuesOf(control, Property::Top)) {
        values.push_back(std::get<std::int32_t>(value));
    }
    return values;
}

TEST(StepCount, RoundsHalfToEven) {
    struct Row {
        int distance, step, steps;
    };
    const Row rows[] = {
        {5000, 1, 5000}, {5000, 50, 100}, {5000, 100, 50}, {1300, 50, 26}, {1300, 100, 13},
        {70, 50, 1},     {70, 100, 1},    {270, 50, 5},    {270, 100, 3},  {310, 100, 3},
        {120, 100, 1},   {150, 100, 2},   {250, 100, 2},   {50, 100, 0},   {350, 100, 4},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(motion::stepCount(row.distance, row.step), row.steps)
            << row.distance << " / " << row.step;
    }
}

class MotionsAtSpeed : public ::testing::TestWithParam<int> {};

TEST_P(MotionsAtSpeed, FlyInDropsEachBackFromZeroToFiveThousand) {
    const int speed = GetParam();
    Table table;
    table.state().speedStep = speed;
    table.probe.flyInBacks();

    const int steps = 5000 / speed + 1;
    for (const char* card : {"Bild1", "Bild2", "Bild3", "Bild4", "Bild5"}) {
        const std::vector<int> written = tops(table.recorder, card);
        ASSERT_EQ(static_cast<int>(written.size()), steps) << card;
        EXPECT_EQ(written.front(), 0);
        EXPECT_EQ(written.back(), 5000);
    }
    // One card falls completely before the next starts, each showing the back first.
    EXPECT_EQ(table.recorder.changes().front().control, "Bild1");
    EXPECT_EQ(table.recorder.changes().front().property, Property::Picture);
    EXPECT_EQ(table.state().flyDistance, 5000);
    EXPECT_EQ(table.form.Bild3.Picture().name, "101");
}

TEST_P(MotionsAtSpeed, GameOverIsPlacedHiddenAndShownFromItsFirstStep) {
    const int speed = GetParam();
    Table table;
    table.form.GameOver.setVisible(false);
    table.state().speedStep = speed;
    table.recorder.clear();
    table.probe.showGameOverBanner();

    const auto& changes = table.recorder.changes();
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[0].property, Property::Top);
    EXPECT_EQ(changes[0].value, PropertyValue(std::int32_t{-500}));
    EXPECT_EQ(changes[1].property, Property::Visible);
    EXPECT_EQ(changes[1].value, PropertyValue(true));
    const std::vector<int> written = tops(table.recorder, "GameOver");
    EXPECT_EQ(static_cast<int>(written.size()) - 1, 1300 / speed);
    EXPECT_EQ(written[1], speed);
    EXPECT_EQ(written.back(), 1300);
    EXPECT_EQ(table.form.GameOver.Left(), 4320);
}

TEST_P(MotionsAtSpeed, YouWinIsShownBeforeItIsPlaced) {
    const int speed = GetParam();
    Table table;
    table.state().speedStep = speed;
    table.probe.showYouWinBanner();

    const auto& changes = table.recorder.changes();
    EXPECT_EQ(changes[0].property, Property::Visible);
    EXPECT_EQ(changes[1].value, PropertyValue(std::int32_t{-500}));
    const std::vector<int> written = tops(table.recorder, "YOUWIN");
    EXPECT_EQ(static_cast<int>(written.size()) - 1, 1300 / speed);
    EXPECT_EQ(written.back(), 1300);
    EXPECT_TRUE(table.form.YOUWIN.Visible());
}

INSTANTIATE_TEST_SUITE_P(SlowNormalFast, MotionsAtSpeed, ::testing::Values(1, 50, 100),
                         [](const auto& row) { return testing::speedName(row.param); });

TEST(ReadSpeedStep, TakesTheGameSpeedAndNeverDividesByZero) {
    Table table;
    for (auto [speed, step] :
         {std::pair{1, 1}, {50, 50}, {100, 100}, {0, 1}, {-7, 1}, {9999, 5000}}) {
        table.changeSettings([speed = speed](engine::Settings& s) { s.speed = speed; });
        table.probe.readSpeedStep();
        EXPECT_EQ(table.state().speedStep, step) << speed;
        EXPECT_EQ(table.form.gamespeed.Caption(), std::to_string(speed));
    }
}

}  // namespace
}  // namespace quorvel::engine
