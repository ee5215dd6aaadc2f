// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lays every picture on one sheet, once at 1x and once at 2x, read through
// the same lookup the program uses, so a glance shows what the player sees.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "resources/resourcelibrary.h"
#include "toolkit/picturenames.h"

namespace res = quorvel::resources;
namespace pic = quorvel::toolkit::pictures;

namespace {

constexpr int sheetWidth = 2200;
constexpr int gap = 8;

template <typename Names>
QStringList listOf(const Names& names) {
    QStringList list;
    for (std::string_view name : names) {
        list.append(res::pictureName(name));
    }
    return list;
}

std::vector<QStringList> groups() {
    std::vector<QStringList> result;
    for (int suit = 0; suit < 4; ++suit) {
        QStringList faces;
        for (int code = (suit * 13) + 1; code <= (suit + 1) * 13; ++code) {
            faces.append(QString::fromStdString(pic::faceName(code)));
        }
        result.push_back(faces);
    }
    result.push_back(listOf(pic::kBacks) + listOf(pic::kPressedBacks) +
                     listOf(std::array{pic::kDisabledBack101}));
    result.push_back(listOf(pic::kCoinNormal) + listOf(pic::kCoinDown));
    result.push_back(listOf(pic::kCoinDisabled) +
                     listOf(std::array{pic::kDraw, pic::kChance, pic::kTakeWin, pic::kDrawDisabled,
                                       pic::kChanceDisabled, pic::kTakeWinDisabled, pic::kHeld}));
    result.push_back(listOf(std::array{pic::kStartLogo, pic::kInfoLogo}));
    result.push_back(listOf(pic::kDeckIcons) + listOf(pic::kInfoIcons) +
                     listOf(std::array{pic::kHandCursor}) + listOf(pic::kToolbar));

    // Anything not placed above still belongs on the sheet.
    QSet<QString> placed;
    for (const QStringList& group : result) {
        for (const QString& name : group) {
            placed.insert(name.toUpper());
        }
    }
    QStringList rest;
    for (const QString& name : res::pictureNames()) {
        if (!placed.contains(name)) {
            rest.append(name);
        }
    }
    if (!rest.isEmpty()) {
        result.push_back(rest);
    }
    return result;
}

// Places the groups at one scale from top; returns the height used.
int layOut(QPainter* painter, int scale, int top) {
    int y = top;
    for (const QStringList& group : groups()) {
        int x = gap;
        int rowHeight = 0;
        for (const QString& name : group) {
            QImage image = res::pictureImage(name, scale);
            image.setDevicePixelRatio(1.0);  // one sheet pixel per drawn pixel
            if (x + image.width() > sheetWidth - gap) {
                x = gap;
                y += rowHeight + gap;
                rowHeight = 0;
            }
            if (painter != nullptr) {
                painter->drawImage(x, y, image);
            }
            x += image.width() + gap;
            rowHeight = std::max(rowHeight, image.height());
        }
        y += rowHeight + (2 * gap);
    }
    return y - top;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: quorvel_contactsheet OUTPUT.png\n");
        return 1;
    }
    const int first = layOut(nullptr, 1, gap);
    const int second = layOut(nullptr, 2, 0);
    QImage sheet(sheetWidth, gap + first + gap + second, QImage::Format_RGB32);
    // A mid-tone backdrop so that white cards and black logos both stand out.
    sheet.fill(QColor(0x3c, 0x6e, 0x5a));
    {
        QPainter painter(&sheet);
        layOut(&painter, 1, gap);
        painter.fillRect(0, gap + first - gap, sheetWidth, 2, QColor(0x20, 0x20, 0x20));
        layOut(&painter, 2, gap + first + gap);
    }
    if (!sheet.save(app.arguments().at(1), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(app.arguments().at(1)));
        return 1;
    }
    return 0;
}
