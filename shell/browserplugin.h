// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "webbrowser.h"

namespace quorvel::shell {

// The folders searched for the web engine's plugin: beside the program's lib/quorvel
// (build tree and installed tree alike), then any given.
QStringList browserPluginFolders();

// The help's home and search pages for the current folder.
HelpPages helpPages();

// The help window's component. The web engine is large; it is loaded from its
// plugin the first time the help opens, not with the program. Without the plugin
// the component shows a line saying that the help cannot be shown.
std::unique_ptr<WebBrowser> loadWebBrowser();
std::unique_ptr<WebBrowser> loadWebBrowser(const QStringList& folders, const HelpPages& pages);

// The file name of the plugin inside a folder.
QString browserPluginFileName();

}  // namespace quorvel::shell
