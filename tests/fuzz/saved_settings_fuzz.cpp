// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved settings file on any bytes, as a start reads it: it answers without
// waiting, every setting it gives is one the table can take, and a file with anything
// unusable in it is moved aside, whole, never left to be told about again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fuzzcheck.h"
#include "saved/settingsstore.h"

namespace {

QTemporaryDir* folder = nullptr;

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    // On a RAM disk where there is one: each input is a file written and read.
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    folder = new QTemporaryDir(base + QStringLiteral("/quorvel-settings-fuzz-XXXXXX"));
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QDir place(folder->path());
    const QString path = place.filePath(QStringLiteral("quorvel.conf"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::abort();
        }
        // QSettings keeps what it read of a path while the file's size and time stay:
        // every input gets a time of its own, so that it is read afresh.
        static qint64 input = 0;
        file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + ++input),
                         QFileDevice::FileModificationTime);
    }

    const quorvel::saved::SettingsStore store(path);
    const quorvel::saved::LoadedSettings loaded = store.load();
    const quorvel::engine::Settings& s = loaded.settings;
    QUORVEL_FUZZ_CHECK(loaded.found);
    QUORVEL_FUZZ_CHECK(s.speed == 1 || s.speed == 50 || s.speed == 100);
    QUORVEL_FUZZ_CHECK(s.cover == "101" || s.cover == "103" || s.cover == "104" ||
                       s.cover == "105");
    QUORVEL_FUZZ_CHECK(s.backColour <= 0xFFFFFFu);
    QUORVEL_FUZZ_CHECK(loaded.message().isEmpty() == loaded.problems.isEmpty());
    if (loaded.problems.isEmpty()) {
        // Read whole: it stays, and saving what was read gives it back.
        QUORVEL_FUZZ_CHECK(QFile::exists(path));
        const QString again = place.filePath(QStringLiteral("again.conf"));
        QUORVEL_FUZZ_CHECK(quorvel::saved::SettingsStore(again).save(s));
        QUORVEL_FUZZ_CHECK(quorvel::saved::SettingsStore(again).load().settings == s);
    } else {
        // Not read again: kept aside whole, and said where.
        QUORVEL_FUZZ_CHECK(!QFile::exists(path));
        QUORVEL_FUZZ_CHECK(!loaded.keptAs.isEmpty());
        QUORVEL_FUZZ_CHECK(contents(loaded.keptAs) == bytes);
        QUORVEL_FUZZ_CHECK(loaded.message().contains(loaded.keptAs));
    }
    for (const QString& left : place.entryList(QDir::Files)) {
        place.remove(left);
    }
    return 0;
}
