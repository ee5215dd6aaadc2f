// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tests of locked files and folders. The superuser reads and writes past permission
// bits, and the test command runs as root; so a window test program gives up that
// power before its first test, and a lock then binds it as it binds a player.
namespace quorvel::testing {

// Runs the program again, from the start, without the power to pass permission bits.
// Returns where there is nothing to give up, or where it cannot be given up; the
// program then runs as it is.
void dropPermissionOverride(char* argv[]);

// Whether a file without read permission stays closed to this process.
bool permissionBitsApply();

}  // namespace quorvel::testing
