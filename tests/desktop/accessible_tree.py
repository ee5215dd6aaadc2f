#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the accessible tree of one running program as a screen reader reads it.

Usage: accessible_tree.py PID

Reads the AT-SPI registry through pyatspi, the library Orca uses, and prints the
program's windows and everything in them as JSON: for each object its role, name,
description, states, value (where it has one) and children. libatspi caches what it
reads, so each reading of the table is a process of its own.

Exit status: 0 with the tree printed; 2 when no program with this process id is on
the accessibility bus (not yet, or never).
"""

import json
import sys

import pyatspi


def state_names(accessible):
    names = []
    for state in accessible.getState().getStates():
        # "STATE_CHECKED" -> "checked"
        names.append(pyatspi.stateToString(state).lower().replace(" ", "-"))
    return sorted(names)


def value_of(accessible):
    try:
        return accessible.queryValue().currentValue
    except NotImplementedError:
        return None


def node(accessible, depth):
    entry = {
        "role": accessible.getRoleName(),
        "name": accessible.name or "",
        "description": accessible.description or "",
        "states": state_names(accessible),
    }
    value = value_of(accessible)
    if value is not None:
        entry["value"] = value
    # The table holds no deep nesting; the limit only guards against a cycle.
    if depth < 12:
        entry["children"] = [
            node(child, depth + 1) for child in accessible if child is not None
        ]
    return entry


def application_of(pid):
    """The program with this process id on the accessibility bus, or None."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        try:
            if application.get_process_id() == pid:
                return application
        except Exception:  # an application that left while we looked
            continue
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 1
    pid = int(sys.argv[1])
    application = application_of(pid)
    if application is not None:
        tree = {
            "application": application.name or "",
            "windows": [node(window, 1) for window in application if window is not None],
        }
        json.dump(tree, sys.stdout, ensure_ascii=False)
        print()
        return 0
    print(f"no application with process id {pid} on the accessibility bus", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
