// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

class QScreen;
class QWidget;

namespace quorvel {

// Every window's designed width and height are its inside, where its controls stand;
// the window manager's frame and title bar go around it. A designed left and top
// place the frame's outer corner on the screen (Qt's move() of a window does so).

// The frame the window manager puts around a window. Before the window is first
// shown (its native window made, as in its showEvent), the manager is asked what it
// will be (on X11, _NET_REQUEST_FRAME_EXTENTS); once shown, it is the frame Qt
// knows. No margins where nobody tells.
QMargins expectedFrame(QWidget& window);

// Moves the window so that its frame, not only its inside, stands in the middle of
// the screen; its size stays.
void centreFrameOnScreen(QWidget& window, const QScreen* screen);

// Asks the window manager for a border but no title bar, the frame of a dialog whose
// caption is empty. On X11 this is the Motif hint for a border alone; a window
// manager that does not know the hint frames the window in its own way, and other
// platforms keep what the window's flags ask for. Makes the native window; call before
// the window is first shown.
void requestBorderOnly(QWidget& window);

}  // namespace quorvel
