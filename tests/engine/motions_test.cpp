// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/motion.h"
#include "engine/motions.h"

#include "fakes.h"

namespace quorvel::engine {
namespace {

using testing::Table;
using toolkit::Property;
using toolkit::PropertyValue;

// Collects, in write order, every Top value the recorder saw for the named control; std::get
// throws std::bad_variant_access if a Top write held another type.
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
    // Each row's steps is distance / step rounded to nearest with ties to even: 270/50 = 5.4 gives
    // 5, 270/100 = 2.7 gives 3, 150/100 = 1.5 gives 2, 250/100 = 2.5 gives 2, 350/100 = 3.5 gives
    // 4, and 50/100 = 0.5 gives 0.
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

// The parameter is the speed step, the distance a motion moves in one step.
class MotionsAtSpeed : public ::testing::TestWithParam<int> {};

TEST_P(MotionsAtSpeed, FlyInDropsEachBackFromZeroToFiveThousand) {
    const int speed = GetParam();
    Table table;
    table.state().speedStep = speed;
    table.probe.flyInBacks();

    // The tops run 0, speed, 2*speed and so on up to 5000. At speed 50 that is 101 writes; at
    // speed 1 it is 5001. Each speed tested divides 5000, so the last top lands exactly on 5000.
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
    // The fly-in leaves the distance it covered in the state.
    EXPECT_EQ(table.state().flyDistance, 5000);
    EXPECT_EQ(table.form.Bild3.Picture().name, "101");
}

TEST_P(MotionsAtSpeed, GameOverIsPlacedHiddenAndShownFromItsFirstStep) {
    const int speed = GetParam();
    Table table;
    table.form.GameOver.setVisible(false);
    table.state().speedStep = speed;
    // Clearing the recorder drops the hide written above, so changes[0] is the banner's own first
    // write.
    table.recorder.clear();
    table.probe.showGameOverBanner();

    const auto& changes = table.recorder.changes();
    ASSERT_GE(changes.size(), 3u);
    // The banner is moved to -500 while still hidden and only then shown, so it never appears at
    // its old place.
    EXPECT_EQ(changes[0].property, Property::Top);
    EXPECT_EQ(changes[0].value, PropertyValue(std::int32_t{-500}));
    EXPECT_EQ(changes[1].property, Property::Visible);
    EXPECT_EQ(changes[1].value, PropertyValue(true));
    const std::vector<int> written = tops(table.recorder, "GameOver");
    // Besides the -500 placement, the tops run speed, 2*speed and so on up to 1300, so written[1]
    // is speed itself rather than -500 + speed. At speed 50 this gives 26 steps and 27 tops.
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
    // YOUWIN is made visible first and placed at -500 second, the reverse of GAME OVER; the step
    // count is the same.
    EXPECT_EQ(changes[0].property, Property::Visible);
    EXPECT_EQ(changes[1].value, PropertyValue(std::int32_t{-500}));
    const std::vector<int> written = tops(table.recorder, "YOUWIN");
    EXPECT_EQ(static_cast<int>(written.size()) - 1, 1300 / speed);
    EXPECT_EQ(written.back(), 1300);
    EXPECT_TRUE(table.form.YOUWIN.Visible());
}

// A motion is data before it is shown: each turn of the loop one step, its writes in
// the loop's order, nothing written to the controls until it is played.
TEST_P(MotionsAtSpeed, APlanIsTheLoopsWritesAsData) {
    const int speed = GetParam();
    Table table;
    struct Row {
        const char* name;
        Motion motion;
        std::size_t steps;
        std::size_t writesPerStep;
        int firstTop;
        int lastTop;
    };
    toolkit::Image& card = table.form.Bild2;
    // Drop-in stops 500 short of the fall's 5000. At speed 50 it takes 4500/50 = 90 steps after
    // the one at 0 and ends at 4500.
    const int dropped = (5000 - 500) / speed;
    // Slide out has no write at its starting 7500, so at speed 50 its 72 steps run 7550 to 11100.
    // GAME OVER, started from where it is, takes 1300/speed + 1 steps.
    const Row rows[] = {
        {"fall", motion::fall(card, 5000, speed), std::size_t(5000 / speed + 1), 1, 0, 5000},
        {"slide out", motion::slideOut(card, speed), std::size_t(3600 / speed), 1, 7500 + speed,
         7500 + 3600 / speed * speed},
        {"drop in", motion::dropIn(card, 5000, speed), std::size_t(dropped + 1), 1, 0,
         dropped * speed},
        {"GAME OVER", motion::bannerDrop(table.form.GameOver, motion::BannerStart::AsItIs, speed),
         std::size_t(1300 / speed + 1), 2, -500, 1300},
    };
    for (const Row& row : rows) {
        std::size_t steps = 0;
        std::vector<int> topsWritten;
        for (const Motion::Write& write : row.motion.writes()) {
            // Steps are counted by the writes that start one; any writes that follow, up to the
            // next such write, belong to the same step.
            steps += write.startsStep ? 1 : 0;
            if (write.property == Property::Top) {
                topsWritten.push_back(write.value);
            }
        }
        EXPECT_EQ(steps, row.steps) << row.name;
        EXPECT_EQ(topsWritten.front(), row.firstTop) << row.name;
        EXPECT_EQ(topsWritten.back(), row.lastTop) << row.name;
        // is_sorted allows equal neighbours, so this checks only that Top never decreases within a
        // motion.
        EXPECT_TRUE(std::is_sorted(topsWritten.begin(), topsWritten.end())) << row.name;
        // The banner's first step places it; each later one shows it and moves it.
        EXPECT_GE(row.motion.writes().size(), row.steps * row.writesPerStep - 1) << row.name;
    }
    // Every plan above was built without being played, so the recorder must still be empty.
    EXPECT_TRUE(table.recorder.changes().empty()) << "a plan wrote to the controls";

    // The gather's first card moves up and left together, a step of two writes.
    const Motion gather = motion::gather(table.form, speed);
    ASSERT_GE(gather.writes().size(), 2u);
    EXPECT_EQ(gather.writes()[0].control, &table.form.Bild1);
    EXPECT_TRUE(gather.writes()[0].startsStep);
    EXPECT_EQ(gather.writes()[1].property, Property::Left);
    EXPECT_FALSE(gather.writes()[1].startsStep);
}

// testing::speedName supplies each speed's test name.
INSTANTIATE_TEST_SUITE_P(SlowNormalFast, MotionsAtSpeed, ::testing::Values(1, 50, 100),
                         [](const auto& row) { return testing::speedName(row.param); });

TEST(ReadSpeedStep, TakesTheGameSpeedAndNeverDividesByZero) {
    // The same table serves every row, so each read must overwrite the step left by the row
    // before.
    Table table;
    for (auto [speed, step] :
         {std::pair{1, 1}, {50, 50}, {100, 100}, {0, 1}, {-7, 1}, {9999, 5000}}) {
        // Structured bindings cannot be captured by lambdas before C++20, hence the init-capture.
        table.changeSettings([speed = speed](engine::Settings& s) { s.speed = speed; });
        table.probe.readSpeedStep();
        // Zero and negative speeds become step 1 and 9999 becomes 5000, so divisions by the step
        // cannot hit zero. The caption shows the setting as given, -7 included.
        EXPECT_EQ(table.state().speedStep, step) << speed;
        EXPECT_EQ(table.form.gamespeed.Caption(), std::to_string(speed));
    }
}

}  // namespace
}  // namespace quorvel::engine
