// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>
#include <QString>

namespace quorvel::dialogs {

// The folder list: the current folder's ancestors from the root down, open, then
// its subfolders, closed. A double click opens a folder.
class FolderList : public QListWidget {
    Q_OBJECT

public:
    static constexpr int kPathRole = Qt::UserRole;
    static constexpr int kLevelRole = Qt::UserRole + 1;

    explicit FolderList(QWidget* parent = nullptr);

    QString Path() const { return path_; }
    // Shows the folder; false, with the list as it was, when it cannot be read.
    bool setPath(const QString& folder);
    // The folders the list shows, top to bottom.
    QStringList folders() const;
    // Opens the folder of that row as a double click would.
    void openRow(int row);

signals:
    // Path changed by the player.
    void Change();
    // The player opened a folder that cannot be read.
    void unreadable(const QString& folder);

private:
    QString path_;
};

}  // namespace quorvel::dialogs
