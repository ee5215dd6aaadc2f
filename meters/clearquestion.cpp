// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clearquestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace quorvel::meters {

void askBeforeClearing(QWidget& window, const QString& question, const QString& records,
                       std::function<bool(QString* problem)> clear) {
    auto* ask = new QMessageBox(QMessageBox::Question, QStringLiteral("Quorvel"), question,
                                QMessageBox::NoButton, &window);
    // The box deletes itself once it closes. As a child of window it also goes if the window is
    // destroyed first, which is what lets the question vanish with it.
    ask->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* clearButton = ask->addButton(QCoreApplication::translate("ClearQuestion", "Clear"),
                                              QMessageBox::DestructiveRole);
    clearButton->setObjectName("clear");
    QPushButton* cancel = ask->addButton(QMessageBox::Cancel);
    // Cancel is both default and escape, so Enter or Escape without a choice clears nothing.
    ask->setDefaultButton(cancel);
    ask->setEscapeButton(cancel);
    QObject::connect(
        ask, &QMessageBox::buttonClicked, &window,
        [&window, clearButton, records, clear = std::move(clear)](QAbstractButton* button) {
            // Cancel and every other button only close the box.
            if (button != clearButton) {
                return;
            }
            QString problem;
            // Only a false return means failure, and then problem holds the reason that the
            // warning names.
            if (!clear(&problem)) {
                //: %1 what was to be cleared ("the statistics"), %2 why it could not be.
                auto* failed = new QMessageBox(
                    QMessageBox::Warning, QStringLiteral("Quorvel"),
                    QCoreApplication::translate(
                        "ClearQuestion",
                        "Quorvel could not clear %1: %2.\n\nThey stay as they were.")
                        .arg(records, problem),
                    QMessageBox::Ok, &window);
                failed->setAttribute(Qt::WA_DeleteOnClose);
                failed->open();
            }
        });
    // open() returns at once, unlike exec(), so no nested event loop runs while the question
    // waits.
    ask->open();
}

}  // namespace quorvel::meters
