#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints where one object of a running program is on the screen, as a screen
reader finds it to point at it.

Usage: accessible_place.py PID NAME

Looks through the program's windows on the AT-SPI bus (through pyatspi, the library
Orca uses) for the first object named NAME that is showing, and prints its screen
extents as "x y width height".

Exit status: 0 with the place printed; 2 when the program or the object is not (yet)
on the bus.
"""

import sys

import pyatspi

from accessible_tree import application_of


def find(accessible, name, depth):
    if accessible is None or depth > 12:
        return None
    if accessible.name == name and accessible.getState().contains(pyatspi.STATE_SHOWING):
        return accessible
    for child in accessible:
        found = find(child, name, depth + 1)
        if found is not None:
            return found
    return None


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 1
    pid, name = int(sys.argv[1]), sys.argv[2]
    application = application_of(pid)
    found = find(application, name, 0) if application is not None else None
    if found is not None:
        box = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x, box.y, box.width, box.height)
        return 0
    print(f"no showing object named {name!r} in process {pid}", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
