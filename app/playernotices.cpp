// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playernotices.h"

#include <QMessageBox>
#include <QTimer>

#include "dialogs/dialog4.h"
#include "shell/windows.h"
#include "table/form1.h"
#include "toolkit/components.h"

namespace quorvel::app {

using Window = shell::Windows::Window;

PlayerNotices::PlayerNotices(shell::Windows& windows, QObject* parent)
    : QObject(parent), windows_(windows) {}

void PlayerNotices::tell(const QString& text, QMessageBox::Icon icon) {
    waiting_.append({text, icon});
    // From the event loop: never in the middle of the step that found the trouble.
    QTimer::singleShot(0, this, &PlayerNotices::showNext);
}

void PlayerNotices::showNext() {
    if (showing_ || waiting_.isEmpty()) {
        return;
    }
    if (windows_.isOpen(Window::frmSplash)) {
        // After the start screen: told again when it goes.
        connect(windows_.load(Window::frmSplash), &QObject::destroyed, this,
                &PlayerNotices::showNext, Qt::UniqueConnection);
        return;
    }
    const Notice next = waiting_.takeFirst();
    auto* box = new QMessageBox(next.icon, QStringLiteral("Quorvel"), next.text, QMessageBox::Ok,
                                windows_.openTable());
    box->setObjectName(QStringLiteral("savedFilesNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Waited for, as every message box of the game, but without an event loop of its
    // own: the next one follows when it closes.
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QObject::destroyed, this, &PlayerNotices::showNext, Qt::QueuedConnection);
    showing_ = box;
    box->show();
}

void applySavedSettings(table::Form1& table, const saved::LoadedSettings& loaded,
                        PlayerNotices& notices) {
    if (!loaded.found) {
        return;  // nothing saved: every start as designed
    }
    if (const QString message = loaded.message(); !message.isEmpty()) {
        notices.tell(message);
    }
    try {
        table.setSettings(loaded.settings);
    } catch (const toolkit::PictureError&) {
        engine::Settings without = loaded.settings;
        without.backgroundPicture.clear();
        table.setSettings(without);
        // As the picture dialog says it.
        notices.tell(dialogs::Dialog4::cannotLoad(), QMessageBox::NoIcon);
    }
}

}  // namespace quorvel::app
