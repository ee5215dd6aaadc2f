// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace quorvel::art {

// One picture of the program: its name, its 1x size and how to draw it. The
// painter is scaled, so draw always works in 1x pixel units.
struct Picture {
    QString name;
    QSize size;
    std::function<void(QPainter&)> draw;
    bool greyed = false;  // turned to grey after drawing
};

std::vector<Picture> allPictures();

}  // namespace quorvel::art
