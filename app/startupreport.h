// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quorvel::app {

// When QUORVEL_STARTUP_REPORT is set, prints one line once the event loop runs and
// the first window has painted: "startup <cpu ms> <peak resident kB>", then quits.
// The start-up benchmark reads that line from the shipped program and from a bare
// Qt window built with the same file, so both are measured at the same moment.
void reportStartupWhenPainted();

}  // namespace quorvel::app
