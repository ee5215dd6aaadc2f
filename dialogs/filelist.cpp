// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filelist.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

namespace quorvel::dialogs {

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool FileList::setPath(const QString& folder) {
    if (!list(folder)) {
        return false;
    }
    path_ = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return true;
}

void FileList::setPattern(const QString& pattern) {
    pattern_ = pattern;
    list(path_);
}

QString FileList::FileName() const {
    const QListWidgetItem* selected = currentItem();
    return selected != nullptr && selected->isSelected() ? selected->text() : QString();
}

QStringList FileList::fileNames() const {
    QStringList names;
    for (int i = 0; i < count(); ++i) {
        names << item(i)->text();
    }
    return names;
}

bool FileList::list(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable()) {
        return false;
    }
    QDir dir(folder);
    // Without QDir::CaseSensitive the patterns match in any letter case, as the
    // classic list does: "*.JPG" finds a.jpg, b.JPG and c.Jpg. Plain files only:
    // neither folders nor devices or pipes, which could never be pictures.
    dir.setNameFilters(pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    const QStringList names = dir.entryList();
    clear();
    addItems(names);
    setCurrentRow(-1);
    return true;
}

void FileList::keyPressEvent(QKeyEvent* event) {
    QListWidget::keyPressEvent(event);
    // Tab makes the first row current without selecting it, and a key that moves
    // to the row already current leaves it so (Home, Up and Page Up there); the
    // platform's list selects the row any moving key lands on.
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            break;
        default:
            return;
    }
    QListWidgetItem* current = currentItem();
    if (current != nullptr && !current->isSelected()) {
        setCurrentItem(current, QItemSelectionModel::ClearAndSelect);
    }
}

void FileList::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    const QPoint place = viewport()->mapTo(this, event->position().toPoint());
    emit MouseDown(event->button(), event->modifiers(), place);
}

}  // namespace quorvel::dialogs
