// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace quorvel::table {

// The windows that the table's menu opens or closes but that live in the layers
// above it (dialogs, start screen, info box, help). The program's composition root
// gives Form1 a directory; Form1 itself knows none of those classes.
class WindowDirectory {
public:
    enum class Window {
        Dialog,       // sound
        Dialog2,      // game speed
        Dialog4,      // background picture
        frmOptions,   // background colour
        frmOptions1,  // card back
        frmSplash,    // start screen
        frmSplash1,   // info box
        frmBrowser,   // help
        Statistics,
        Highscore,
        ReviewMistakes,  // the holds that cost value
        AnalyseHand,     // any hand's 32 holds
    };

    virtual ~WindowDirectory() = default;
    // The open window, or a new one with its controls created and its load step run,
    // not yet shown. Each window that was unloaded comes back fresh.
    virtual QWidget* load(Window window) = 0;
    // Loads the window if needed and shows it without blocking; an open one comes to
    // the front.
    virtual void show(Window window) = 0;
    // Closes the window and drops its controls; nothing happens when it is not open.
    virtual void unload(Window window) = 0;
    virtual bool isOpen(Window window) const = 0;
};

}  // namespace quorvel::table
