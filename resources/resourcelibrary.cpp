// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resourcelibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "toolkit/picturenames.h"

// Outside any namespace, as Q_INIT_RESOURCE needs. Calling it also makes the
// linker keep the embedded pictures when they come from a static library.
static void registerEmbeddedPictures() {
    Q_INIT_RESOURCE(quorvel_pictures);
}

namespace quorvel::resources {

namespace {

const QString kFolder = QStringLiteral(":/pictures/");

void registerOnce() {
    static const bool registered = [] {
        registerEmbeddedPictures();
        return true;
    }();
    static_cast<void>(registered);
}

// Each picture is embedded as NAME.png, NAME@2x.png and NAME@3x.png, names in upper
// case; a lookup goes straight to its file, without listing all of them first.
QString pathFor(QStringView name, int scale) {
    registerOnce();
    if (name.isEmpty() || name.contains(QLatin1Char('@')) || name.contains(QLatin1Char('/'))) {
        return {};
    }
    QString path = kFolder + name.toString().toUpper();
    if (scale > 1) {
        path += QStringLiteral("@%1x").arg(scale);
    }
    path += QStringLiteral(".png");
    return QFileInfo::exists(path) ? path : QString();
}

int scaleFor(qreal devicePixelRatio) {
    // The smallest drawing at least as fine as the screen; Qt shrinks it the rest of the way.
    const int scale = static_cast<int>(std::ceil(devicePixelRatio - 0.01));
    return std::clamp(scale, 1, 3);
}

}  // namespace

bool hasPicture(QStringView name) {
    return !pathFor(name, 1).isEmpty();
}

QSize pictureSize(QStringView name) {
    const QString path = pathFor(name, 1);
    return path.isEmpty() ? QSize() : QImageReader(path).size();
}

QImage pictureImage(QStringView name, int scale) {
    if (scale < 1 || scale > 3) {
        return {};
    }
    const QString path = pathFor(name, scale);
    return path.isEmpty() ? QImage() : QImage(path);
}

QPixmap picture(QStringView name, qreal devicePixelRatio) {
    const int scale = scaleFor(devicePixelRatio);
    QPixmap pixmap = QPixmap::fromImage(pictureImage(name, scale));
    if (!pixmap.isNull()) {
        pixmap.setDevicePixelRatio(scale);
    }
    return pixmap;
}

QStringList pictureNames() {
    registerOnce();
    QStringList names;
    const QStringList files = QDir(kFolder).entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString& file : files) {
        if (!file.contains(QLatin1Char('@'))) {
            names.append(file.chopped(4).toUpper());
        }
    }
    names.sort();
    return names;
}

namespace {

// Every window shows the same icon, and the window system takes each size of it
// (on X11 the window manager is sent every pixel of every size, for every window),
// so each drawing is decoded once, at the one scale the screens need, and only up
// to the largest edge a title bar, a task bar or a window switcher draws from a
// window: the larger drawings are the installed launcher's icons, which docks and
// menus find through the desktop file. Decoding and sending every size at every
// scale cost more than the rest of the start-up's pictures together.
constexpr int kLargestWindowIcon = 64;

template <typename Names, typename Sizes>
QIcon iconOf(const Names& names, const Sizes& edges) {
    const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    const int scale = scaleFor(ratio);
    QIcon icon;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (edges[i] > kLargestWindowIcon) {
            continue;
        }
        QPixmap pixmap = QPixmap::fromImage(pictureImage(pictureName(names[i]), scale));
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Kept until the application goes, which must outlive every pixmap.
template <typename Names, typename Sizes>
QIcon cachedIcon(QIcon*& cache, const Names& names, const Sizes& edges, void (*forget)()) {
    if (cache == nullptr) {
        cache = new QIcon(iconOf(names, edges));
        qAddPostRoutine(forget);
    }
    return *cache;
}

QIcon* deckIcon = nullptr;
QIcon* informationIcon = nullptr;

}  // namespace

QIcon tableIcon() {
    return cachedIcon(deckIcon, toolkit::pictures::kDeckIcons, toolkit::pictures::kDeckIconSizes,
                      [] {
                          delete deckIcon;
                          deckIcon = nullptr;
                      });
}

QIcon infoIcon() {
    return cachedIcon(informationIcon, toolkit::pictures::kInfoIcons,
                      toolkit::pictures::kInfoIconSizes, [] {
                          delete informationIcon;
                          informationIcon = nullptr;
                      });
}

QCursor pointingHandCursor(qreal devicePixelRatio) {
    return QCursor(picture(toolkit::pictures::kHandCursor, devicePixelRatio), handCursorHotSpot.x(),
                   handCursorHotSpot.y());
}

}  // namespace quorvel::resources
