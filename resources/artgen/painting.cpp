// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace quorvel::art {

namespace {

// Fonts from Debian's fonts-dejavu-core package, loaded by file so that no
// substitution can change the lettering from one machine to the next.
QString familyOf(Face face) {
    struct Entry {
        Face face;
        const char* file;
    };
    // Each call registers the font file again and ends the program through qFatal if the file
    // cannot be loaded. A face with no entry gives an empty family.
    static const Entry entries[] = {
        {Face::SansBold, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
        {Face::SerifBold, "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"},
        {Face::Sans, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    };
    for (const Entry& e : entries) {
        if (e.face == face) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(e.file));
            if (id < 0) {
                qFatal("missing font %s (Debian package fonts-dejavu-core)", e.file);
            }
            return QFontDatabase::applicationFontFamilies(id).value(0);
        }
    }
    return {};
}

QFont fontOf(Face face) {
    // Built once, on first use, in the enum's order, so static_cast<int>(face) indexes it.
    static const QString families[] = {familyOf(Face::SansBold), familyOf(Face::SerifBold),
                                       familyOf(Face::Sans)};
    QFont font(families[static_cast<int>(face)]);
    // The size cancels out, because letters() divides by the cap height.
    font.setPixelSize(200);
    font.setBold(face != Face::Sans);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

}  // namespace

QPainterPath letters(Face face, const QString& text) {
    const QFont font = fontOf(face);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const qreal cap = QFontMetricsF(font).capHeight();
    // Dividing by the cap height makes caps one unit tall, from the baseline at y = 0 up to y =
    // -1.
    return QTransform::fromScale(1.0 / cap, 1.0 / cap).map(path);
}

QPainterPath fitLetters(const QPainterPath& outline, const QRectF& box) {
    const QRectF b = outline.boundingRect();
    // Narrow lettering a little to fit; beyond that, make it smaller.
    const qreal squeeze = std::max(0.8, std::min(1.0, box.width() / (b.width() * box.height())));
    const qreal sy = std::min(box.height(), box.width() / (b.width() * squeeze));
    const qreal sx = sy * squeeze;
    // Centres the caps vertically; in that example the baseline sits 2.5 above the box bottom.
    const qreal baseline = box.bottom() - ((box.height() - sy) / 2.0);
    QTransform t;
    t.translate(box.center().x() - (b.center().x() * sx), baseline);
    t.scale(sx, sy);
    return t.map(outline);
}

qreal hairline(const QPainter& painter, qreal pixels) {
    // The length of a unit step, whatever the rotation (a card's lower half is drawn turned).
    const QTransform& t = painter.transform();
    // scale is the device length of one unit. Each requested pixel becomes max(1, round(0.75 x
    // scale)) whole device pixels: 1 at 1x, 2 at 2x (1.5 rounds up) and 2 at 3x. Converted back to
    // units, that is 1, 1 and 2/3.
    const qreal scale = std::hypot(t.m11(), t.m12());
    return pixels * std::max(1.0, std::round(scale * 0.75)) / scale;
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    // A straight linear blend per channel, alpha included: t = 0 gives a and t = 1 gives b.
    return QColor::fromRgbF(
        a.redF() + ((b.redF() - a.redF()) * t), a.greenF() + ((b.greenF() - a.greenF()) * t),
        a.blueF() + ((b.blueF() - a.blueF()) * t), a.alphaF() + ((b.alphaF() - a.alphaF()) * t));
}

void bevelTile(QPainter& painter, const QRectF& rect, const QColor& face, bool sunken) {
    const qreal edge = 3.0;
    const QColor light = mix(face, Qt::white, 0.55);
    const QColor dark = mix(face, Qt::black, 0.55);
    const QColor top = sunken ? dark : light;
    const QColor bottom = sunken ? light : dark;
    painter.save();
    painter.setPen(Qt::NoPen);
    const QRectF inner = rect.adjusted(edge, edge, -edge, -edge);
    QPainterPath upper;
    upper.moveTo(rect.topLeft());
    upper.lineTo(rect.topRight());
    upper.lineTo(inner.topRight());
    upper.lineTo(inner.topLeft());
    upper.lineTo(inner.bottomLeft());
    upper.lineTo(rect.bottomLeft());
    upper.closeSubpath();
    // The whole rect first gets the lower colour. The L-shaped band along the top and left then
    // covers it, so only the right and bottom bands keep it; sunken swaps the two colours.
    painter.fillRect(rect, bottom);
    painter.fillPath(upper, top);
    QLinearGradient shade(inner.topLeft(), inner.bottomLeft());
    shade.setColorAt(0, mix(face, sunken ? Qt::black : Qt::white, 0.12));
    shade.setColorAt(1, mix(face, sunken ? Qt::white : Qt::black, 0.08));
    painter.fillRect(inner, shade);
    painter.setPen(QPen(Qt::black, hairline(painter)));
    painter.setBrush(Qt::NoBrush);
    // The outline is inset by half its width, so the stroke lies wholly inside rect.
    const qreal h = hairline(painter) / 2;
    painter.drawRect(rect.adjusted(h, h, -h, -h));
    painter.restore();
}

}  // namespace quorvel::art
