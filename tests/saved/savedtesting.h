// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

namespace quorvel::testing {

// A test folder on a RAM disk where there is one: the tables below write thousands of
// damaged files, and each save's flush to a real disk costs milliseconds that tell
// nothing about the program.
inline QString fastTemporaryPattern() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("quorvel-saved-test-XXXXXX"));
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The files a folder holds that were moved aside, "name.bad-...".
inline QStringList movedAside(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.bad-*")},
                                  QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

// The bytes of a file with some flipped, as a failing disk leaves them.
inline QByteArray garbled(QByteArray bytes, int every, char with) {
    for (qsizetype i = every / 2; i < bytes.size(); i += every) {
        bytes[i] = with;
    }
    return bytes;
}

}  // namespace quorvel::testing
