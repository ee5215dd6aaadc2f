// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace quorvel {

// The program's own plugins (the help's web engine, the sound output, the credit
// chart) lie in lib/quorvel beside the program's folder: app/ in the build tree,
// games/ when installed. Each is loaded the first time it is wanted, so a start of
// the game pays for none of the libraries behind them.
inline QString pluginFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../lib/quorvel"));
}

}  // namespace quorvel
