// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quorvel::meters {
class Meters;
}

namespace quorvel::shell {
class Windows;
}

namespace quorvel::app {

// Gives the program's windows the dialogs and meters the table's menu opens, and
// lets the session's meters watch every table's machine while it is open. The meters
// outlive the windows.
void registerProgramWindows(shell::Windows& windows, meters::Meters& meters);

}  // namespace quorvel::app
