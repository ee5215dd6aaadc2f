// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window manager's close of each window of the shipped program, in the states a
// player meets: the program stays consistent, with the table playable, or it ends
// cleanly.
#include <optional>

#include "scenario.h"

namespace quorvel::testing {
namespace {

// A window the table's menu opens, which holds the table until it closes.
struct HoldingWindow {
    const char* name;
    const char* keys;  // the menu's access keys, as a player types them
    const char* title;
    // A window that refuses the window manager's close, left by a button instead: the
    // cover dialog, left only by choosing a back. None: the close leaves the window.
    std::optional<Twips> leavingButton = std::nullopt;
};

class TableHeldByAWindow : public Scenario, public ::testing::WithParamInterface<HoldingWindow> {};

TEST_P(TableHeldByAWindow, StaysUntilTheWindowIsClosedThenPlaysAndEnds) {
    startPlaying();
    typeKeys(GetParam().keys);
    const QString title = QLatin1String(GetParam().title);
    const Desktop::Window held = window(title);
    ASSERT_FALSE(held.id.isEmpty());

    desktop.close(window(kTableTitle));
    // The close is refused: nothing changes, and nothing comes after.
    EXPECT_FALSE(game->waitForExit(1500).has_value()) << "the program ended";
    ASSERT_TRUE(game->running());
    EXPECT_TRUE(windowOpen(kTableTitle));
    EXPECT_TRUE(windowOpen(title));

    desktop.close(held);
    if (const std::optional<Twips>& button = GetParam().leavingButton) {
        EXPECT_FALSE(desktop.waitUntilGone(game->pid(), title, 1500)) << "left without a choice";
        ASSERT_TRUE(windowOpen(title));
        desktop.click(desktop.clientRect(held).topLeft() + centre(*button, 1.0));
    }
    ASSERT_TRUE(desktop.waitUntilGone(game->pid(), title));
    EXPECT_TRUE(tableTakesACoin());
    closeTableAndExpectTheEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, TableHeldByAWindow,
    ::testing::Values(HoldingWindow{"Sound", "alt+o s", "Sound"},
                      HoldingWindow{"GameSpeed", "alt+o g", "Gamespeed"},
                      HoldingWindow{"Colour", "alt+o b", "Background color"},
                      HoldingWindow{"Cover", "alt+o c", "Cover", Twips{1440, 240, 1095, 1455}},
                      HoldingWindow{"BackgroundPicture", "alt+o p", "Background picture"},
                      HoldingWindow{"InfoBox", "alt+question i", "Info Box"}),
    [](const ::testing::TestParamInfo<HoldingWindow>& row) { return std::string(row.param.name); });

// The same windows, each left by its own button as a player leaves it.
struct ButtonedWindow {
    const char* name;
    const char* keys;
    const char* title;
    Twips button;  // in the window's inside
};

class WindowLeftByItsButton : public Scenario,
                              public ::testing::WithParamInterface<ButtonedWindow> {};

TEST_P(WindowLeftByItsButton, GivesTheTableBackToPlayAndEnd) {
    startPlaying();
    typeKeys(GetParam().keys);
    const QString title = QLatin1String(GetParam().title);
    const Desktop::Window shown = window(title);
    ASSERT_FALSE(shown.id.isEmpty());
    desktop.click(desktop.clientRect(shown).topLeft() + centre(GetParam().button, 1.0));
    EXPECT_TRUE(desktop.waitUntilGone(game->pid(), title)) << "the button left it open";
    EXPECT_TRUE(tableTakesACoin());
    closeTableAndExpectTheEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, WindowLeftByItsButton,
    ::testing::Values(
        ButtonedWindow{"SoundOk", "alt+o s", "Sound", {240, 1560, 1215, 375}},
        ButtonedWindow{"GameSpeedOk", "alt+o g", "Gamespeed", {360, 2640, 1215, 375}},
        ButtonedWindow{"ColourOk", "alt+o b", "Background color", {960, 1920, 1095, 375}},
        // The cover dialog is left by choosing a back.
        ButtonedWindow{"CoverChosen", "alt+o c", "Cover", {240, 240, 1095, 1455}},
        ButtonedWindow{
            "BackgroundPictureBack", "alt+o p", "Background picture", {2280, 3480, 1215, 375}},
        ButtonedWindow{"InfoBoxOk", "alt+question i", "Info Box", {6840, 120, 1095, 375}}),
    [](const ::testing::TestParamInfo<ButtonedWindow>& row) {
        return std::string(row.param.name);
    });

using Closing = Scenario;

TEST_F(Closing, NeitherTheStartScreenNorTheTableBehindItGoes) {
    window(kTableTitle);
    const Desktop::Window start = startScreen();
    desktop.close(window(kTableTitle));
    desktop.close(start);
    EXPECT_FALSE(game->waitForExit(1500).has_value()) << "the program ended";
    EXPECT_TRUE(windowOpen(kTableTitle));
    EXPECT_TRUE(windowOpen(kStartTitle));

    pressOnStartScreen(kStartButton);
    EXPECT_TRUE(tableTakesACoin());
    closeTableAndExpectTheEnd();
}

TEST_F(Closing, TheWindowsBesideTheTableGoAndTheTablePlaysOn) {
    startPlaying();
    for (auto [keys, title] : {std::pair{"alt+s s", "Quorvel - Statistics"},
                               std::pair{"alt+s h", "Quorvel - Highscore"}}) {
        typeKeys(keys);
        desktop.close(window(QLatin1String(title)));
        EXPECT_TRUE(desktop.waitUntilGone(game->pid(), QLatin1String(title))) << title;
    }
    EXPECT_TRUE(tableTakesACoin());
    closeTableAndExpectTheEnd();
}

TEST_F(Closing, TheTableTakesItsStatisticsWithIt) {
    startPlaying();
    ASSERT_TRUE(tableTakesACoin());
    typeKeys("alt+s s");
    window(QStringLiteral("Quorvel - Statistics"));
    closeTableAndExpectTheEnd();
}

}  // namespace
}  // namespace quorvel::testing
