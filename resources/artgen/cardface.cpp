// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cardface.h"

#include <QPainter>
#include <vector>

#include "courtfigure.h"
#include "painting.h"

namespace quorvel::art {

namespace {

// The columns and rows mirror about the card's centre, so the layouts below come out symmetric
// from top to bottom and from left to right.
constexpr qreal centreY = cardHeight / 2.0;
constexpr qreal columnLeft = 21.5;
constexpr qreal columnMid = cardWidth / 2.0;
constexpr qreal columnRight = cardWidth - columnLeft;
constexpr qreal rowTop = 17.0;
constexpr qreal rowBottom = cardHeight - rowTop;
constexpr qreal pipHeight = 13.0;

// Ranks 1, 11, 12 and 13 become letters, and any other rank is printed as its number, e.g. 10 as
// "10".
QString rankText(int rank) {
    switch (rank) {
        case 1:
            return QStringLiteral("A");
        case 11:
            return QStringLiteral("J");
        case 12:
            return QStringLiteral("Q");
        case 13:
            return QStringLiteral("K");
        default:
            return QString::number(rank);
    }
}

// Rows of a pip card, as fractions from the top row (0) to the bottom row (1).
std::vector<QPointF> pipPlaces(int rank) {
    // A fraction f maps to rowTop + (rowBottom - rowTop) * f, so 0 is the top row and 1 the
    // bottom.
    const auto at = [](qreal x, qreal fraction) {
        return QPointF(x, rowTop + ((rowBottom - rowTop) * fraction));
    };
    std::vector<QPointF> places;
    // sides adds a left pip and then a right pip at each fraction, and middle one centred pip.
    const auto sides = [&](std::initializer_list<qreal> fractions) {
        for (qreal f : fractions) {
            places.push_back(at(columnLeft, f));
            places.push_back(at(columnRight, f));
        }
    };
    const auto middle = [&](std::initializer_list<qreal> fractions) {
        for (qreal f : fractions) {
            places.push_back(at(columnMid, f));
        }
    };
    // Only ranks 2 to 10 get places; aces and courts fall to the default and get an empty list; a
    // seven has sides at 0, 0.5 and 1 for six pips, plus one at 0.25 above the centre.
    switch (rank) {
        case 2:
            middle({0, 1});
            break;
        case 3:
            middle({0, 0.5, 1});
            break;
        case 4:
            sides({0, 1});
            break;
        case 5:
            sides({0, 1});
            middle({0.5});
            break;
        case 6:
            sides({0, 0.5, 1});
            break;
        case 7:
            sides({0, 0.5, 1});
            middle({0.25});
            break;
        case 8:
            sides({0, 0.5, 1});
            middle({0.25, 0.75});
            break;
        case 9:
            sides({0, 1.0 / 3, 2.0 / 3, 1});
            middle({0.5});
            break;
        case 10:
            sides({0, 1.0 / 3, 2.0 / 3, 1});
            middle({1.0 / 6, 5.0 / 6});
            break;
        default:
            break;
    }
    return places;
}

// Rank and small suit in the top left corner; the painter turns it for the other.
void cornerIndex(QPainter& painter, Suit suit, int rank) {
    // The rank's letters are fitted into a 10.4 by 9.5 box near the corner, with a 7.5-high pip
    // below them at (7, 20), both in the suit's colour.
    const QPainterPath rankOutline =
        fitLetters(letters(Face::SansBold, rankText(rank)), QRectF(1.8, 4.0, 10.4, 9.5));
    painter.fillPath(rankOutline, suitColour(suit));
    painter.fillPath(pip(suit, QPointF(7.0, 20.0), 7.5), suitColour(suit));
}

void pipCard(QPainter& painter, Suit suit, int rank) {
    for (const QPointF& place : pipPlaces(rank)) {
        // Pips below the centre are drawn upside down; the 0.5 margin keeps a pip that lies
        // exactly on the centre line upright, such as a three's middle pip at fraction 0.5.
        const bool flipped = place.y() > centreY + 0.5;
        painter.fillPath(pip(suit, place, pipHeight, flipped), suitColour(suit));
    }
}

void ace(QPainter& painter, Suit suit) {
    const QPointF middle(columnMid, centreY);
    if (suit == Suit::Spades) {
        // The ace of spades carries the deck's flourish: a large pip on a ring.
        painter.setPen(QPen(suitColour(suit), hairline(painter)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(middle, 24.0, 24.0);
        painter.drawEllipse(middle, 22.0, 22.0);
        painter.fillPath(pip(suit, middle, 32.0), suitColour(suit));
        painter.fillPath(pip(suit, middle + QPointF(0, -2.0), 11.0), Qt::white);
        painter.fillPath(pip(suit, middle + QPointF(0, -1.5), 8.0), suitColour(suit));
        return;
    }
    // An ace of any other suit shows a single pip, 30 high, at the centre.
    painter.fillPath(pip(suit, middle, 30.0), suitColour(suit));
}

}  // namespace

void cardBlank(QPainter& painter) {
    painter.save();
    const qreal w = hairline(painter);
    // The same half-pen inset as the backs' paper, so the grey border lies wholly inside the card.
    const QRectF edge = QRectF(0, 0, cardWidth, cardHeight).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x66), w));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(edge, 4.5, 4.5);
    painter.restore();
}

void drawFace(QPainter& painter, Suit suit, int rank) {
    cardBlank(painter);
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            // Translating and then rotating by 180 maps (x, y) to (cardWidth - x, cardHeight - y),
            // so the same corner index lands upside down in the bottom right; save and restore
            // keep the turn out of later drawing.
            painter.translate(cardWidth, cardHeight);
            painter.rotate(180);
        }
        cornerIndex(painter, suit, rank);
        painter.restore();
    }
    // Rank 1 is the ace, 2 to 10 are pip cards and anything above 10 a court figure; a rank below
    // 1 also takes the pip branch, where pipPlaces gives no pips.
    if (rank == 1) {
        ace(painter, suit);
    } else if (rank <= 10) {
        pipCard(painter, suit, rank);
    } else {
        courtFigure(painter, suit, rank);
    }
}

}  // namespace quorvel::art
