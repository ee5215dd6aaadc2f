// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace quorvel::saved {

// Where the player's files live, as QStandardPaths finds them for the application
// name the program sets ("Quorvel", no organisation): $XDG_CONFIG_HOME/Quorvel and
// $XDG_DATA_HOME/Quorvel, ~/.config/Quorvel and ~/.local/share/Quorvel by default.
QString settingsFile();
QString recordsFolder();

// The name a file that cannot be read is given beside itself, so that it is kept
// and never read again: "statistics.json.bad-20261214-093828", with "-2", "-3" ...
// added should that name be taken.
QString asideName(const QString& path);

}  // namespace quorvel::saved
