// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "soundoutput.h"

namespace quorvel::table {

// The sound output from its plugin, loaded once per run. prepareSoundOutput() starts
// loading it in the background and returns at once, so that the first sound handed
// over (the deal's) costs the event loop nothing; soundOutput() waits for that load,
// or loads, and gives null when the plugin is missing or will not load, after one
// line on standard error: the game then plays on in silence.
void prepareSoundOutput();
SoundOutput* soundOutput();

QString soundPluginPath();

}  // namespace quorvel::table
