// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savedplaces.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvel::saved {

// Only builds the path, joining quorvel.conf to the writable config folder; nothing here makes
// that folder.
QString settingsFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("quorvel.conf"));
}

QString recordsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString asideName(const QString& path) {
    const QString stem = path + QStringLiteral(".bad-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    // Counts up from 2 until the name is free. A dangling symlink makes exists() false, so
    // isSymLink() is checked too. If stem and stem-2 both exist, stem-3 is returned.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n) {
        name = stem + QLatin1Char('-') + QString::number(n);
    }
    return name;
}

}  // namespace quorvel::saved
