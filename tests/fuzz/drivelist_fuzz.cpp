// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drive list on any mounted volumes the system may report: one per line, its mount
// folder and, after a tab, its name. The list shows each drive once, in order, the root
// always among them; every folder lies on the deepest listed drive that holds it.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "dialogs/drivelist.h"
#include "fuzzcheck.h"

namespace {

using quorvel::dialogs::DriveList;

QList<DriveList::Volume> volumesIn(const QString& text) {
    QList<DriveList::Volume> volumes;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        volumes.append(tab < 0 ? DriveList::Volume{line, QString()}
                               : DriveList::Volume{line.left(tab), line.mid(tab + 1)});
    }
    return volumes;
}

bool holds(const QString& root, const QString& path) {
    return root == QLatin1String("/") || path == root || path.startsWith(root + QLatin1Char('/'));
}

// The folder as the list sees it: links followed where it exists.
QString resolved(const QString& folder) {
    const QFileInfo info(folder);
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : real;
}

void checkFolder(DriveList& list, const QStringList& drives, const QString& folder) {
    const QString drive = DriveList::driveOf(folder);
    QUORVEL_FUZZ_CHECK(drives.contains(drive));
    const QString path = resolved(folder);
    QUORVEL_FUZZ_CHECK(holds(drive, path));
    for (const QString& other : drives) {
        QUORVEL_FUZZ_CHECK(!(holds(other, path) && other.size() > drive.size()));
    }
    list.showDriveOf(folder);
    QUORVEL_FUZZ_CHECK(list.Drive() == drive);
    QUORVEL_FUZZ_CHECK(list.drives() == drives);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QList<DriveList::Volume> volumes = volumesIn(
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    DriveList::setVolumeSource([volumes] { return volumes; });

    DriveList list;
    const QStringList drives = list.drives();
    QUORVEL_FUZZ_CHECK(drives.count(QStringLiteral("/")) == 1);
    QUORVEL_FUZZ_CHECK(QSet<QString>(drives.begin(), drives.end()).size() == drives.size());
    QUORVEL_FUZZ_CHECK(std::is_sorted(drives.begin(), drives.end()));
    // Each drive is shown with the name of the first volume mounted there.
    QHash<QString, QString> names;
    for (const DriveList::Volume& volume : volumes) {
        if (volume.root.startsWith(QLatin1Char('/'))) {
            const QString root = QDir::cleanPath(volume.root);
            if (!names.contains(root)) {
                names.insert(root, volume.label);
            }
        }
    }
    for (int i = 0; i < list.count(); ++i) {
        const QString drive = drives.at(i);
        QUORVEL_FUZZ_CHECK(drive.startsWith(QLatin1Char('/')) && QDir::cleanPath(drive) == drive);
        const QString name = names.value(drive);
        const QString text =
            name.isEmpty() || name == drive ? drive : QStringLiteral("%1  [%2]").arg(drive, name);
        QUORVEL_FUZZ_CHECK(list.itemText(i) == text);
    }
    QUORVEL_FUZZ_CHECK(list.Drive() == DriveList::driveOf(QDir::currentPath()));

    for (const DriveList::Volume& volume : volumes) {
        if (!volume.root.isEmpty()) {
            checkFolder(list, drives, volume.root);
            checkFolder(list, drives, volume.root + QStringLiteral("/photos"));
        }
    }
    DriveList::setVolumeSource({});
    return 0;
}
