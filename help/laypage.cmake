# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lays one help page into the game folder with the release filled in.
#   -DINPUT=page.html -DOUTPUT=folder/page.html -DQUORVEL_RELEASE=1.55e
configure_file("${INPUT}" "${OUTPUT}" @ONLY)
