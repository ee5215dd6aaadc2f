// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>
#include <QString>

namespace quorvel::dialogs {

// The file list: the names in one folder that match the pattern, in any letter
// case, sorted; a click selects one, and so does a key that moves to one.
class FileList : public QListWidget {
    Q_OBJECT

public:
    explicit FileList(QWidget* parent = nullptr);

    QString Path() const { return path_; }
    // Lists the folder; false, with the list as it was, when it cannot be read.
    bool setPath(const QString& folder);
    QString Pattern() const { return pattern_; }
    // Wildcards; several patterns are separated by ";".
    void setPattern(const QString& pattern);
    // The selected name; empty when none is selected.
    QString FileName() const;
    QStringList fileNames() const;

signals:
    // A mouse button went down on the list, after the list took the press; the
    // place is in pixels from the list's top-left corner.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint place);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool list(const QString& folder);

    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

}  // namespace quorvel::dialogs
