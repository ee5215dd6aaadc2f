// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cardfaces.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QVariantList>

#include "resources/resourcelibrary.h"
#include "toolkit/picturenames.h"

namespace quorvel::review {
namespace {

// The faces are 71 x 96: a small one keeps their shape.
int widthFor(int height) {
    // Rounds to the nearest pixel: height 48 gives (3408 + 48) / 96 = 36, and height 24 gives
    // (1704 + 48) / 96 = 18.
    return (height * 71 + 48) / 96;
}

constexpr int kGap = 2;

}  // namespace

QPixmap smallFace(engine::CardCode code, int height, qreal devicePixelRatio) {
    // The key holds the code, height and ratio, so each screen scale gets its own scaled copy in
    // Qt's shared pixmap cache.
    const QString key =
        QStringLiteral("quorvel-face-%1-%2-%3").arg(code).arg(height).arg(devicePixelRatio);
    QPixmap face;
    if (QPixmapCache::find(key, &face)) {
        return face;
    }
    const QPixmap full = resources::picture(toolkit::pictures::faceName(code), devicePixelRatio);
    if (full.isNull()) {
        // A missing picture gives a null pixmap and nothing is cached, so the next call tries to
        // load it again.
        return {};
    }
    // Scaled to device pixels and then tagged with the ratio, so it paints at the logical size yet
    // stays sharp on a dense screen.
    face = full.scaled(QSize(widthFor(height), height) * devicePixelRatio, Qt::IgnoreAspectRatio,
                       Qt::SmoothTransformation);
    face.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, face);
    return face;
}

CardsDelegate::CardsDelegate(int cardHeight, QObject* parent)
    : QStyledItemDelegate(parent), cardHeight_(cardHeight) {}

void CardsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    const QVariantList cards = index.data(kCardsRole).toList();
    // A cell without card data paints as an ordinary text cell.
    if (cards.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell's background and selection as the style draws them, without its text.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    // Only this copy loses its text; the model keeps it.
    plain.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);

    const int held = index.data(kHeldRole).toInt();
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    // The cards are centred vertically in the row, whatever its height.
    const int top = option.rect.top() + (option.rect.height() - cardHeight_) / 2;
    int left = option.rect.left() + kGap;
    painter->save();
    for (int k = 0; k < cards.size(); ++k) {
        const QPixmap face =
            smallFace(static_cast<engine::CardCode>(cards[k].toInt()), cardHeight_, ratio);
        // Held cards stand out; those drawn anew fade.
        const bool shown = held < 0 || (held & (1 << k)) != 0;
        painter->setOpacity(shown ? 1.0 : 0.28);
        painter->drawPixmap(left, top, face);
        left += widthFor(cardHeight_) + kGap;
    }
    painter->restore();
}

QSize CardsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariantList cards = index.data(kCardsRole).toList();
    if (cards.isEmpty()) {
        return QStyledItemDelegate::sizeHint(option, index);
    }
    const auto count = static_cast<int>(cards.size());
    // Five cards at height 48 ask for 2 + 5 * (36 + 2) = 192 by 52 pixels.
    return {kGap + count * (widthFor(cardHeight_) + kGap), cardHeight_ + 2 * kGap};
}

}  // namespace quorvel::review
