// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace quorvel::shell {

class Windows;

// The info box: logo, version, who made the game and with what. OK or any key
// closes it and gives the table back its input.
class frmSplash1 : public QWidget {
    Q_OBJECT

public:
    explicit frmSplash1(Windows& windows);

public slots:
    void Form_Load();
    // keyAscii: the character code of the key, 13 for Enter, 27 for Escape.
    void Form_KeyPress(int keyAscii);
    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void closeBox();

    Windows& windows_;
    bool closing_ = false;
    QWidget* Picture1;
    QLabel* Image1;
    QPushButton* Command1;
    QLabel* Label2;
    QLabel* Maker;
    QLabel* Label1;
};

}  // namespace quorvel::shell
