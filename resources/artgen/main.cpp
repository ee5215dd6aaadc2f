// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture of the program at 1x, 2x and 3x into a folder, lists
// them in a Qt resource collection, and lays the sample backgrounds into the
// game folder. Runs headless during the build.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

#include "backgrounds.h"
#include "picturecatalog.h"

namespace {

using quorvel::art::Picture;

// Draws into an image of picture.size times scale. The painter is scaled to match, so every
// picture is drawn in 1x units.
QImage render(const Picture& picture, int scale) {
    QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block, so it finishes before the image is converted and
        // reassigned below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        picture.draw(painter);
    }
    // Converted out of premultiplied form, so the loop below reads straight colour values and
    // keeps each alpha unchanged.
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (picture.greyed) {
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Lightened grey: a disabled picture should recede, not darken.
                const int g = 96 + (qGray(line[x]) * 140 / 255);
                line[x] = qRgba(g, g, g, qAlpha(line[x]));
            }
        }
    }
    return image;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile replaces path only on commit, so a failed write leaves any earlier file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(bytes);
    return file.commit();
}

QString fileName(const QString& name, int scale) {
    return scale == 1 ? name + QStringLiteral(".png")
                      : QStringLiteral("%1@%2x.png").arg(name).arg(scale);
}

int fail(const QString& what) {
    std::fprintf(stderr, "quorvel_artgen: %s\n", qPrintable(what));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before QGuiApplication, so the application starts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        return fail(QStringLiteral("usage: quorvel_artgen PICTURE_DIR DATA_DIR"));
    }
    const QDir pictureDir(args[1]);
    const QDir dataDir(args[2]);
    if (!QDir().mkpath(pictureDir.path()) || !QDir().mkpath(dataDir.path())) {
        return fail(QStringLiteral("cannot create the output folders"));
    }

    // File names are listed relative to the picture folder, where pictures.qrc is written, under
    // the /pictures prefix.
    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    for (const Picture& picture : quorvel::art::allPictures()) {
        for (int scale = 1; scale <= 3; ++scale) {
            const QString file = fileName(picture.name, scale);
            // Stops at the first failure; pictures already written remain.
            if (!render(picture, scale).save(pictureDir.filePath(file), "PNG")) {
                return fail(QStringLiteral("cannot write ") + file);
            }
            qrc += "  <file>" + file.toUtf8() + "</file>\n";
        }
    }
    qrc += "</qresource>\n</RCC>\n";
    if (!writeFile(pictureDir.filePath(QStringLiteral("pictures.qrc")), qrc)) {
        return fail(QStringLiteral("cannot write pictures.qrc"));
    }
    for (const auto& background : quorvel::art::sampleBackgrounds()) {
        if (!background.image.save(dataDir.filePath(background.fileName), "JPG", 88)) {
            return fail(QStringLiteral("cannot write ") + background.fileName);
        }
    }
    return 0;
}
