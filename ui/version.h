// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The release as the windows and the help pages show it. The captions are the
// machine's own texts and stay as they are written; the build knows the same release
// as its project version, 1.55.
namespace quorvel::version {

inline constexpr char kRelease[] = "1.55e";
// The table window's caption.
inline constexpr char kTableCaption[] = "QUORVEL  -  Version 1.55e";
// The release in the start screen's line, "Version 1.55 - English", which also names
// the language the program speaks; and the info box's version line.
inline constexpr char kStartScreenRelease[] = "1.55";
inline constexpr char kInfoBoxLine[] = "VERSION 1.55e";

}  // namespace quorvel::version
