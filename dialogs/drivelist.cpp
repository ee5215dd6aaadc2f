#include "drivelist.h"

#include <QDir>
#include <QStorageInfo>
#include <algorithm>

namespace quorvel::dialogs {

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    listMountedVolumes();
    connect(this, &QComboBox::activated, this, [this](int) { emit Change(); });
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

QString DriveList::driveOf(const QString& folder) {
    const QStorageInfo volume(folder);
    return volume.isValid() ? volume.rootPath() : QString();
}

void DriveList::showDriveOf(const QString& folder) {
    const QString root = driveOf(folder);
    if (root.isEmpty()) {
        return;
    }
    int index = indexOfDrive(root);
    if (index < 0) {
        // Mounted since the list was made.
        addDrive(root, QStorageInfo(folder).displayName());
        index = indexOfDrive(root);
    }
    setCurrentIndex(index);
}

void DriveList::listMountedVolumes() {
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    std::sort(volumes.begin(), volumes.end(), [](const QStorageInfo& a, const QStorageInfo& b) {
        return a.rootPath() < b.rootPath();
    });
    for (const QStorageInfo& volume : volumes) {
        if (volume.isValid() && indexOfDrive(volume.rootPath()) < 0) {
            addDrive(volume.rootPath(), volume.displayName());
        }
    }
    showDriveOf(QDir::currentPath());
}

int DriveList::indexOfDrive(const QString& root) const {
    return findData(root);
}

void DriveList::addDrive(const QString& root, const QString& label) {
    // As the classic list shows a drive letter with its volume's name.
    const QString text =
        label.isEmpty() || label == root ? root : QStringLiteral("%1  [%2]").arg(root, label);
    addItem(text, root);
}

}  // namespace quorvel::dialogs
