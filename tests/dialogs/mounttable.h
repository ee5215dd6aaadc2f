// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <utility>

#include "dialogs/drivelist.h"

namespace quorvel::testing {

// A mount table of the test's own, read by every drive list while it lives in place
// of the machine's, so no test depends on what the machine has mounted. Empty, it
// is a chroot's table: no mount holds the folders the tests use. One at a time.
class MountTable {
public:
    explicit MountTable(QList<dialogs::DriveList::Volume> volumes = {})
        : volumes_(std::move(volumes)) {
        dialogs::DriveList::setVolumeSource([this] { return volumes_; });
    }
    ~MountTable() { dialogs::DriveList::setVolumeSource({}); }
    MountTable(const MountTable&) = delete;
    MountTable& operator=(const MountTable&) = delete;

    void mount(const QString& root, const QString& label = QString()) {
        volumes_.append({root, label});
    }

private:
    QList<dialogs::DriveList::Volume> volumes_;
};

}  // namespace quorvel::testing
