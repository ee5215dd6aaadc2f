// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folderlist.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

namespace quorvel::dialogs {
namespace {

// Pixels of indent per level: a row three folders below the root starts 24 pixels in.
constexpr int kIndent = 8;

// Indents each row by its depth below the root, as the classic folder tree does.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        // Only the left edge moves, so the icon and text of a level-2 row begin 16 pixels right of
        // a root row.
        indented.rect.adjust(index.data(FolderList::kLevelRole).toInt() * kIndent, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

// Reading a folder's names needs read permission, and looking into its entries needs execute
// permission.
bool canList(const QFileInfo& folder) {
    return folder.exists() && folder.isDir() && folder.isReadable() && folder.isExecutable();
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new IndentDelegate(this));
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openRow(row(item)); });
}

bool FolderList::setPath(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !canList(info)) {
        return false;
    }
    // Cleaned and absolute, so the parent walk below ends at the root: "/home/./a/" becomes
    // "/home/a".
    const QString target = QDir::cleanPath(info.absoluteFilePath());
    QDir dir(target);
    dir.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    // The filter lets every link through that is not broken, also one to a device
    // or a pipe; only folders, and links to folders, can be opened.
    QStringList children;
    for (const QFileInfo& child : dir.entryInfoList()) {
        // isDir follows links, so a link to a folder stays and a link to anything else is dropped.
        if (child.isDir()) {
            children << child.fileName();
        }
    }

    // The chain from the root down to the folder itself.
    QStringList chain;
    // For "/home/a" the chain is "/", "/home", "/home/a", at levels 0, 1 and 2; isRoot stops the
    // walk at "/".
    for (QString step = target;; step = QFileInfo(step).path()) {
        chain.prepend(step);
        if (QDir(step).isRoot()) {
            break;
        }
    }

    // Nothing is removed until every read has been done, so the old rows stay until the new ones
    // are ready to add.
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [this](const QString& text, const QString& path, int level, const QIcon& icon) {
        auto* item = new QListWidgetItem(icon, text, this);
        item->setData(kPathRole, path);
        item->setData(kLevelRole, level);
        return item;
    };
    int level = 0;
    for (const QString& step : chain) {
        // The root shows its whole path "/", every other row only its last name.
        const QString name = QDir(step).isRoot() ? step : QFileInfo(step).fileName();
        QListWidgetItem* item = add(name, step, level++, open);
        if (step == target) {
            setCurrentItem(item);
        }
    }
    // Subfolders sit one level below the target: under "/home/a" they get level 3.
    for (const QString& child : children) {
        add(child, dir.filePath(child), level, closed);
    }
    path_ = target;
    return true;
}

QStringList FolderList::folders() const {
    QStringList paths;
    for (int i = 0; i < count(); ++i) {
        paths << item(i)->data(kPathRole).toString();
    }
    return paths;
}

void FolderList::openRow(int row) {
    const QListWidgetItem* chosen = item(row);
    if (chosen == nullptr) {
        return;
    }
    const QString folder = chosen->data(kPathRole).toString();
    // A folder that vanished or lost its permissions since it was listed fails here; the list
    // stays put and only unreadable is sent, never Change.
    if (!setPath(folder)) {
        emit unreadable(folder);
        return;
    }
    emit Change();
}

}  // namespace quorvel::dialogs
