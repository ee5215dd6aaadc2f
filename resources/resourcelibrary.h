// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's own pictures, embedded in the executable. Every window asks
// for its pictures here, by name; names ignore case ("herzace" finds
// "HERZACE", "101" finds back 101). toolkit/picturenames.h lists the names.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QStringView>
#include <string_view>

namespace quorvel::resources {

// A name of the program's list as Qt text.
inline QString pictureName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The pointing hand's hotspot: the tip of the index finger, in 1x pixels.
inline constexpr QPoint handCursorHotSpot{10, 0};

bool hasPicture(QStringView name);

// The size in 1x pixels (the size the table's layout counts with); empty when unknown.
QSize pictureSize(QStringView name);

// The drawing that suits the screen's device pixel ratio (1x, 2x or 3x), with
// its ratio set so that it paints at pictureSize(). Null when the name is unknown.
QPixmap picture(QStringView name, qreal devicePixelRatio = 1.0);
inline QPixmap picture(std::string_view name, qreal devicePixelRatio = 1.0) {
    return picture(pictureName(name), devicePixelRatio);
}

// One drawing at scale 1, 2 or 3; null for an unknown name or another scale.
QImage pictureImage(QStringView name, int scale);

// The canonical (upper-case) names of all pictures, sorted.
QStringList pictureNames();

// The table window's fanned-deck icon and the info box's icon, as windows carry
// them: every size up to 64 pixels, drawn at the scale the screens need.
QIcon tableIcon();
QIcon infoIcon();

// The pointing hand, drawn for the given device pixel ratio.
QCursor pointingHandCursor(qreal devicePixelRatio = 1.0);

}  // namespace quorvel::resources
