// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace quorvel::shell {

class Windows;

// The start screen: the logo, the version and two ways on, START and HELP. It has
// no title bar and no close box; its load step opens the table, disabled, behind it.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    explicit frmSplash(Windows& windows);

public slots:
    void Form_Load();
    void Command1_Click();  // START
    void Command2_Click();  // HELP

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Makes a screen reader read this window as a dialog, before anyone asks.
    static void installStartScreenAccessibility();
    void enableTable();

    Windows& windows_;
    QFrame* Frame1;
    QWidget* Picture1;
    QLabel* Image1;
    QLabel* Version;
    QLabel* Maker;
    QLabel* Label1;
    QPushButton* Command2;
    QPushButton* Command1;
};

}  // namespace quorvel::shell
