// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <qpa/qwindowsysteminterface.h>
#include <QWidget>

namespace quorvel::testing {

// The window manager's close of a window (its close box, its key), delivered the way
// the platform delivers the window system's close: a spontaneous close event, which
// the window can tell from the program's own close().
inline void windowManagerCloses(QWidget* window) {
    window->winId();
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle());
}

}  // namespace quorvel::testing
