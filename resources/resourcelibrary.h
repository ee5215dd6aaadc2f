#pragma once

// The program's own pictures, embedded in the executable. Every window asks
// for its pictures here, by name; names ignore case ("herzace" finds
// "HERZACE", "101" finds back 101). picturenames.h lists the names.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QStringView>

#include "picturenames.h"

namespace quorvel::resources {

bool hasPicture(QStringView name);

// The size in 1x pixels (the size the table's layout counts with); empty when unknown.
QSize pictureSize(QStringView name);

// The drawing that suits the screen's device pixel ratio (1x, 2x or 3x), with
// its ratio set so that it paints at pictureSize(). Null when the name is unknown.
QPixmap picture(QStringView name, qreal devicePixelRatio = 1.0);

// One drawing at scale 1, 2 or 3; null for an unknown name or another scale.
QImage pictureImage(QStringView name, int scale);

// The canonical (upper-case) names of all pictures, sorted.
QStringList pictureNames();

// The table window's fanned-deck icon and the info box's icon, every size.
QIcon tableIcon();
QIcon infoIcon();

// The pointing hand, drawn for the given device pixel ratio.
QCursor pointingHandCursor(qreal devicePixelRatio = 1.0);

}  // namespace quorvel::resources
