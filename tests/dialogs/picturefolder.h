// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>

#include "dialogs/dialog4.h"
#include "dialogs/filelist.h"

#include "dialogtesting.h"
#include "mounttable.h"
#include "picturefiles.h"

namespace quorvel::testing {

// A folder of its own as the process's current folder for the length of a test, on
// a mount table of the test's own: empty unless the test mounts something.
class PictureFolder {
public:
    PictureFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~PictureFolder() { QDir::setCurrent(previous_); }

    QString path() const { return QDir(folder_.path()).canonicalPath(); }
    QString file(const QString& name) const { return QDir(path()).filePath(name); }
    void addJpeg(const QString& name, QColor colour = Qt::darkGreen) const {
        writeFile(file(name), jpegBytes(QSize(64, 48), colour));
    }
    void addFolder(const QString& name) const { QDir(path()).mkpath(name); }
    void mount(const QString& root, const QString& label) { mounts_.mount(root, label); }

private:
    QString previous_;
    QTemporaryDir folder_;
    MountTable mounts_;
};

inline void selectFile(dialogs::Dialog4& dialog, const QString& name) {
    const QList<QListWidgetItem*> found = dialog.File1()->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty()) {
        dialog.File1()->setCurrentItem(found.first());
    }
}

}  // namespace quorvel::testing
