// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

#include "synth.h"

namespace quorvel::sound {

// Writes the track as a 16-bit PCM mono RIFF WAVE file; false on a write error.
bool writeWav(const std::filesystem::path& path, const Track& track);

}  // namespace quorvel::sound
