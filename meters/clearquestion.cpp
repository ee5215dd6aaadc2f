// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clearquestion.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace quorvel::meters {

void askBeforeClearing(QWidget& window, const QString& question, const QString& records,
                       std::function<bool(QString* problem)> clear) {
    auto* ask =
        new QMessageBox(QMessageBox::Question, "Quorvel", question, QMessageBox::NoButton, &window);
    ask->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* clearButton = ask->addButton("Clear", QMessageBox::DestructiveRole);
    clearButton->setObjectName("clear");
    QPushButton* cancel = ask->addButton(QMessageBox::Cancel);
    ask->setDefaultButton(cancel);
    ask->setEscapeButton(cancel);
    QObject::connect(
        ask, &QMessageBox::buttonClicked, &window,
        [&window, clearButton, records, clear = std::move(clear)](QAbstractButton* button) {
            if (button != clearButton) {
                return;
            }
            QString problem;
            if (!clear(&problem)) {
                auto* failed = new QMessageBox(QMessageBox::Warning, "Quorvel",
                                               "Quorvel could not clear " + records + ": " +
                                                   problem + ".\n\nThey stay as they were.",
                                               QMessageBox::Ok, &window);
                failed->setAttribute(Qt::WA_DeleteOnClose);
                failed->open();
            }
        });
    ask->open();
}

}  // namespace quorvel::meters
