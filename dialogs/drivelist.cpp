// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drivelist.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <utility>

namespace quorvel::dialogs {
namespace {

const QString kRoot = QStringLiteral("/");

DriveList::VolumeSource& volumeSource() {
    static DriveList::VolumeSource source;
    return source;
}

// The volumes the lists know: those with a usable mount folder, and the root always.
QList<DriveList::Volume> knownVolumes() {
    const DriveList::VolumeSource& source = volumeSource();
    const QList<DriveList::Volume> given = source ? source() : DriveList::mountedVolumes();
    QList<DriveList::Volume> volumes;
    bool hasRoot = false;
    for (const DriveList::Volume& volume : given) {
        // A mount folder is absolute; anything else cannot hold a folder.
        if (!volume.root.startsWith(kRoot)) {
            continue;
        }
        const QString root = QDir::cleanPath(volume.root);
        hasRoot = hasRoot || root == kRoot;
        volumes.append({root, volume.label});
    }
    if (!hasRoot) {
        volumes.append({kRoot, QString()});
    }
    return volumes;
}

// Links resolved where the folder exists, as a folder reached through a link lies
// on its target's drive.
QString resolved(const QString& folder) {
    const QFileInfo info(folder);
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : real;
}

// By whole names: "/media/usb" holds "/media/usb/photos", not "/media/usb2".
bool holds(const QString& root, const QString& path) {
    return root == kRoot || path == root || path.startsWith(root + QLatin1Char('/'));
}

}  // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    listMountedVolumes();
    // The open list reports every choice, also of the drive already shown, which
    // is no change: the folder list stays where it is.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (Drive() == shown_) {
            return;
        }
        shown_ = Drive();
        emit Change();
    });
}

void DriveList::setVolumeSource(VolumeSource source) {
    volumeSource() = std::move(source);
}

QList<DriveList::Volume> DriveList::mountedVolumes() {
    QList<Volume> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid()) {
            volumes.append({volume.rootPath(), volume.displayName()});
        }
    }
    return volumes;
}

QString DriveList::Drive() const {
    return currentData().toString();
}

QStringList DriveList::drives() const {
    QStringList roots;
    for (int i = 0; i < count(); ++i) {
        roots << itemData(i).toString();
    }
    return roots;
}

DriveList::Volume DriveList::volumeOf(const QString& folder) {
    if (folder.isEmpty()) {
        return {};
    }
    const QString path = resolved(folder);
    Volume deepest;
    for (const Volume& volume : knownVolumes()) {
        if (holds(volume.root, path) && volume.root.size() > deepest.root.size()) {
            deepest = volume;
        }
    }
    return deepest;
}

QString DriveList::driveOf(const QString& folder) {
    return volumeOf(folder).root;
}

void DriveList::showDriveOf(const QString& folder) {
    const Volume volume = volumeOf(folder);
    if (volume.root.isEmpty()) {
        return;
    }
    int index = indexOfDrive(volume.root);
    if (index < 0) {
        // Mounted since the list was made.
        addDrive(volume);
        index = indexOfDrive(volume.root);
    }
    setCurrentIndex(index);
    shown_ = volume.root;
}

void DriveList::listMountedVolumes() {
    QList<Volume> volumes = knownVolumes();
    // Stable, so of two entries for one folder the first one's name is shown.
    std::stable_sort(volumes.begin(), volumes.end(),
                     [](const Volume& a, const Volume& b) { return a.root < b.root; });
    for (const Volume& volume : volumes) {
        if (indexOfDrive(volume.root) < 0) {
            addDrive(volume);
        }
    }
    showDriveOf(QDir::currentPath());
}

int DriveList::indexOfDrive(const QString& root) const {
    return findData(root);
}

void DriveList::addDrive(const Volume& volume) {
    // As the classic list shows a drive letter with its volume's name.
    const QString& root = volume.root;
    const QString& label = volume.label;
    const QString text =
        label.isEmpty() || label == root ? root : QStringLiteral("%1  [%2]").arg(root, label);
    addItem(text, root);
}

}  // namespace quorvel::dialogs
