// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "webbrowser.h"

class QWidget;

namespace quorvel::shell {

// The folders searched for the web engine's plugin: beside the program's lib/quorvel
// (build tree and installed tree alike), then any given.
QStringList browserPluginFolders();

// The help's home and search pages for the current folder.
HelpPages helpPages();

// The help window's component. The web engine is large; it is loaded from its
// plugin while the game is idle or the first time the help opens, never at start.
// Without the plugin the component shows a line saying that the help cannot be shown.
std::unique_ptr<WebBrowser> loadWebBrowser();
std::unique_ptr<WebBrowser> loadWebBrowser(const QStringList& folders, const HelpPages& pages);

// Readies the web engine ahead of the first help, at a small cost in memory: its
// plugin's libraries are loaded on a worker thread, then the engine is readied on the
// GUI thread once busy() (a motion on the table) says no. Quiet where the plugin is
// missing. Nothing is done twice, and a help opened meanwhile waits for the loading
// rather than doing it again.
void prepareWebBrowser();
void prepareWebBrowser(const QStringList& folders, std::function<bool()> busy = {});
// The same, a second after the window has painted its first frame: a start never
// waits for it.
void prepareWebBrowserAfterFirstFrame(QWidget* window, std::function<bool()> busy = {});
// Whether the engine is ready: prepared, or started by a help already opened.
bool webBrowserPrepared();

// The file name of the plugin inside a folder.
QString browserPluginFileName();

}  // namespace quorvel::shell
