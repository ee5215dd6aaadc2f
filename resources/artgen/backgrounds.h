// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace quorvel::art {

struct Background {
    QString fileName;
    QImage image;
};

// Sample table backgrounds for the background picture dialog, in the
// proportions of the table (1025 x 721).
std::vector<Background> sampleBackgrounds();

}  // namespace quorvel::art
