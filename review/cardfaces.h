// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

#include "engine/cardcode.h"

namespace quorvel::review {

// The game's own face of a card at a small height, for lists and grids: scaled once
// for each height and screen, then kept.
QPixmap smallFace(engine::CardCode code, int height, qreal devicePixelRatio);

// The item data a cell of cards carries: the five codes, and the positions held (bit
// k = position k), or -1 to show the five alike.
inline constexpr int kCardsRole = Qt::UserRole;
inline constexpr int kHeldRole = Qt::UserRole + 1;

// Paints a cell's five cards as small faces, those not held faded, in place of its
// text; the text stays for a screen reader, a search and a copy.
class CardsDelegate : public QStyledItemDelegate {
public:
    explicit CardsDelegate(int cardHeight, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int cardHeight_;
};

}  // namespace quorvel::review
