// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace quorvel::meters {

class Meters;

// The ten biggest wins of every session, with the day and time each was collected,
// and the highest balance any session reached. Clear... clears them, after asking.
class HighscoreWindow : public QWidget {
    Q_OBJECT

public:
    explicit HighscoreWindow(Meters& meters, QWidget* parent = nullptr);

    void refresh();

public slots:
    // Asks, then clears the high scores; the statistics stay.
    void clearHighscores_Click();

private:
    Meters& meters_;
    bool detached_ = false;
    QTableWidget* table_;
    QLabel* highest_;
    QLabel* place_;
    QPushButton* clear_;
};

}  // namespace quorvel::meters
