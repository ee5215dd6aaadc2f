// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;

namespace quorvel::meters {

class Meters;

// The ten biggest wins collected in this run and the highest balance reached.
class HighscoreWindow : public QWidget {
    Q_OBJECT

public:
    explicit HighscoreWindow(const Meters& meters, QWidget* parent = nullptr);

    void refresh();

private:
    const Meters& meters_;
    bool detached_ = false;
    QTableWidget* table_;
    QLabel* highest_;
};

}  // namespace quorvel::meters
