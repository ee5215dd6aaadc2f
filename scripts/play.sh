#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvel and starts it in its game folder, where its sounds, help pages and
# sample background pictures lie.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh play
# Playing needs neither the tests nor the benchmarks (nor their packages).
cmake --preset play > /dev/null
cmake --build --preset play -j "$(nproc)"
cd build/data
exec ../app/quorvel "$@"
