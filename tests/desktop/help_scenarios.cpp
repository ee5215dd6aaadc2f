// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help beside the game. Run as root, as in a container, the help's web engine
// cannot use its sandbox; the program must then start it without, say so once, and
// play on.
#include <unistd.h>

#include "scenario.h"

namespace quorvel::testing {
namespace {

using Help = Scenario;

TEST_F(Help, OpensBesideThePlayingTableTwiceAndOutlivesIt) {
    window(kTableTitle);
    pressOnStartScreen(kHelpButton);
    const Desktop::Window help = window(kHelpTitle, 90000);
    ASSERT_TRUE(game->running()) << "the help ended the program";
    EXPECT_TRUE(tableTakesACoin());

    desktop.close(help);
    ASSERT_TRUE(desktop.waitUntilGone(game->pid(), kHelpTitle));
    typeKeys("alt+question h");
    const Desktop::Window again = window(kHelpTitle, 90000);
    ASSERT_TRUE(game->running());
    if (::getuid() == 0) {
        EXPECT_EQ(game->errorOutput().count(QLatin1String("without its sandbox")), 1)
            << game->errorOutput().toStdString();
    }

    // The table goes; the help stays until it is closed too, and then all ends well.
    desktop.close(window(kTableTitle));
    ASSERT_TRUE(desktop.waitUntilGone(game->pid(), kTableTitle));
    EXPECT_TRUE(game->running());
    desktop.close(again);
    const std::optional<int> status = game->waitForExit(15000);
    ASSERT_TRUE(status.has_value()) << "the program did not end, or crashed";
    EXPECT_EQ(*status, 0);
}

}  // namespace
}  // namespace quorvel::testing
