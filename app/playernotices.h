// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include "saved/settingsstore.h"

namespace quorvel::shell {
class Windows;
}

namespace quorvel::table {
class Form1;
}

namespace quorvel::app {

// What the player should know about the saved files, told in message boxes captioned
// "Quorvel" like the others, one at a time, each waited for. None stands in front of
// the start screen: they come once it has gone, and never inside a game step (a
// save at a game's end tells its trouble when the step is over).
class PlayerNotices : public QObject {
    Q_OBJECT

public:
    explicit PlayerNotices(shell::Windows& windows, QObject* parent = nullptr);

    void tell(const QString& text, QMessageBox::Icon icon = QMessageBox::Warning);
    // The message box on show, if any (tests).
    QMessageBox* showing() const { return showing_.data(); }

private slots:
    void showNext();

private:
    shell::Windows& windows_;
    struct Notice {
        QString text;
        QMessageBox::Icon icon;
    };
    QList<Notice> waiting_;
    QPointer<QMessageBox> showing_;
};

// The settings a player saved, on the table: before it is first drawn, so that the
// start screen stands in front of the saved table. With nothing saved the table is
// left exactly as designed. A background picture that cannot be loaded leaves the
// table without one, and the player is told in the picture dialog's words; a file
// that could not all be read is told as well.
void applySavedSettings(table::Form1& table, const saved::LoadedSettings& loaded,
                        PlayerNotices& notices);

}  // namespace quorvel::app
