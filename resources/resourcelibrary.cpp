#include "resourcelibrary.h"

#include <QDir>
#include <QHash>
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

struct Catalog {
    QHash<QString, QString> pathOfName;  // upper-case name -> 1x resource path
    QStringList names;
};

const Catalog& catalog() {
    static const Catalog instance = [] {
        registerEmbeddedPictures();
        Catalog c;
        const QDir dir(QStringLiteral(":/pictures"));
        const QStringList files = dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            if (file.contains(QLatin1Char('@'))) {
                continue;
            }
            const QString name = file.chopped(4).toUpper();
            c.pathOfName.insert(name, dir.filePath(file));
            c.names.append(name);
        }
        c.names.sort();
        return c;
    }();
    return instance;
}

QString pathFor(QStringView name, int scale) {
    QString path = catalog().pathOfName.value(name.toString().toUpper());
    if (path.isEmpty() || scale == 1) {
        return path;
    }
    return path.chopped(4) + QStringLiteral("@%1x.png").arg(scale);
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
    return catalog().names;
}

namespace {

template <typename Names>
QIcon iconOf(const Names& names) {
    QIcon icon;
    for (std::string_view name : names) {
        for (int scale = 1; scale <= 3; ++scale) {
            QPixmap pixmap = QPixmap::fromImage(pictureImage(pictureName(name), scale));
            pixmap.setDevicePixelRatio(scale);
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

}  // namespace

QIcon tableIcon() {
    return iconOf(toolkit::pictures::kDeckIcons);
}

QIcon infoIcon() {
    return iconOf(toolkit::pictures::kInfoIcons);
}

QCursor pointingHandCursor(qreal devicePixelRatio) {
    return QCursor(picture(toolkit::pictures::kHandCursor, devicePixelRatio), handCursorHotSpot.x(),
                   handCursorHotSpot.y());
}

}  // namespace quorvel::resources
