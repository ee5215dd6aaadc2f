// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace quorvel::dialogs {

// The drive list. On this platform the drives are the mounted file systems, each
// named by the folder it is mounted on; the current one holds the current folder.
// The root "/" is always a drive, and a folder lies on the deepest drive that holds
// it, so every folder has one: also in a chroot, whose root is on no visible mount.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    // A mounted file system: the folder it is mounted on and its name, if any.
    struct Volume {
        QString root;
        QString label;
    };
    using VolumeSource = std::function<QList<Volume>()>;

    explicit DriveList(QWidget* parent = nullptr);

    // Where every drive list reads the mounted file systems from now on; an empty
    // source restores the machine's own mount table. Tests give their own.
    static void setVolumeSource(VolumeSource source);
    // The machine's mounted file systems that can be read.
    static QList<Volume> mountedVolumes();

    // The mount folder of the chosen file system; empty when none is chosen.
    QString Drive() const;
    // Chooses the file system that holds the folder, without a Change.
    void showDriveOf(const QString& folder);
    QStringList drives() const;

    // The mount folder of the file system that holds the folder; empty for no folder.
    static QString driveOf(const QString& folder);

signals:
    // The player chose another drive than the one shown.
    void Change();

private:
    static Volume volumeOf(const QString& folder);
    void listMountedVolumes();
    int indexOfDrive(const QString& root) const;
    void addDrive(const Volume& volume);

    // The drive shown before the player's latest choice.
    QString shown_;
};

}  // namespace quorvel::dialogs
