#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, the screen reader, for one scenario: orca_speech.py LOG

Runs Orca as `orca` does, on the display and accessibility bus of its environment,
and writes every utterance it speaks to LOG as it speaks it, a line each:
"SPEECH OUTPUT: '...'". Orca's own debug file is block-buffered and complete only
when Orca ends; its speech log goes to a file here, written line by line.

Not named orca, and without orca's refusal to start beside another Orca of the same
user: a player's own Orca (or `orca --replace`, which ends every process named orca)
and the scenario's leave each other alone.
"""

import logging
import sys

from orca import orca
from orca import speech  # noqa: F401 (makes Orca's "speech" log)


def main():
    handler = logging.FileHandler(sys.argv[1], encoding="utf-8")
    handler.setFormatter(logging.Formatter("%(message)s"))
    logging.getLogger("speech").addHandler(handler)

    manager = orca.getSettingsManager()
    manager.activate(None, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
