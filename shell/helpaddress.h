// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

namespace quorvel::shell {

// The help's start address: the folder, a separator and "index.html". A folder that
// already ends with a separator (the root, "/") keeps it, giving "//index.html".
QString startingAddress(const QString& folder);

// What the component opens for an address: a local path (absolute, or relative to
// the given folder) becomes a file URL with doubled separators collapsed; an address
// with a scheme is taken as typed.
QUrl addressUrl(const QString& address, const QString& currentFolder);

// The folder of the help pages: the current folder when it holds "index.html",
// else the installed help beside the program, else the current folder anyway.
// In a language other than English, its folder below that one ("de"), where it has
// its own start page.
QString helpFolder(const QString& currentFolder, const QString& installedFolder,
                   const QString& language = {});

// Whether an address is one of the help's own pages: a local file in the help folder
// or below it (links followed through, so a link cannot lead out), or the start page
// itself, which may lie elsewhere and be missing. Queries and fragments do not
// matter; every other scheme is outside.
bool isHelpPage(const QUrl& url, const QString& helpFolder, const QString& startPage);

}  // namespace quorvel::shell
