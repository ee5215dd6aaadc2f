// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturecatalog.h"

#include "toolkit/picturenames.h"

#include "cardback.h"
#include "cardface.h"
#include "emblems.h"
#include "tiles.h"
#include "toolbaricons.h"

namespace quorvel::art {

namespace pic = quorvel::toolkit::pictures;

namespace {

QString qtName(std::string_view name) {
    // Takes the length from the string_view, which need not end in a NUL.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

const QSize cardSize(cardWidth, cardHeight);
const QSize tileSize(tileWidth, tileHeight);

void addFaces(std::vector<Picture>& pictures) {
    // Codes run ace, king, queen, jack, 10 .. 2 within a suit.
    static const int ranks[13] = {1, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int code = 1; code <= 52; ++code) {
        // Codes 1..13 are suit 0, 14..26 suit 1, and so on. Code 15, for example, gives suit 1 and
        // ranks[1], the king.
        const Suit suit = static_cast<Suit>((code - 1) / 13);
        const int rank = ranks[(code - 1) % 13];
        // Suit and rank are captured by value, since the drawing runs later, when main renders the
        // list.
        pictures.push_back({QString::fromStdString(pic::faceName(code)), cardSize,
                            [suit, rank](QPainter& p) { drawFace(p, suit, rank); }});
    }
}

void addBacks(std::vector<Picture>& pictures) {
    struct Ornament {
        std::string_view name;
        std::string_view pressed;
        Border border;
    };
    const auto sword = [](const BackInk& colours) {
        return [colours](QPainter& p) { swordBack(p, colours); };
    };
    // Back 0 is the sword design: blue normally, gold when pressed, and blue again with the greyed
    // flag set, which render turns grey.
    pictures.push_back({qtName(pic::kBacks[0]), cardSize, sword(blueInk())});
    pictures.push_back({qtName(pic::kPressedBacks[0]), cardSize, sword(goldInk())});
    pictures.push_back({qtName(pic::kDisabledBack101), cardSize, sword(blueInk()), true});
    // Backs 1 to 3 each pair a blue-ink picture with a pressed yellowOnBlack one, and differ only
    // in their border.
    const Ornament ornaments[] = {
        {pic::kBacks[1], pic::kPressedBacks[1], Border::None},
        {pic::kBacks[2], pic::kPressedBacks[2], Border::Solid},
        {pic::kBacks[3], pic::kPressedBacks[3], Border::Striped},
    };
    for (const Ornament& o : ornaments) {
        // Copied out, so the lambdas capture the border itself and not a reference into the local
        // array.
        const Border border = o.border;
        pictures.push_back({qtName(o.name), cardSize,
                            [border](QPainter& p) { ornamentBack(p, blueInk(), border); }});
        pictures.push_back({qtName(o.pressed), cardSize,
                            [border](QPainter& p) { ornamentBack(p, yellowOnBlack(), border); }});
    }
}

void addTiles(std::vector<Picture>& pictures) {
    for (int coin = 1; coin <= 5; ++coin) {
        // Captures the loop's coin by reference, which is used only within this iteration. The
        // drawing lambda copies coin and state.
        const auto add = [&](pic::TileLook look, TileState state) {
            pictures.push_back({qtName(pic::coinTile(coin, look)), tileSize,
                                [coin, state](QPainter& p) { coinTile(p, coin, state); }});
        };
        add(pic::TileLook::Normal, TileState::Normal);
        add(pic::TileLook::Pressed, TileState::Pressed);
        add(pic::TileLook::Disabled, TileState::Disabled);
    }
    struct Word {
        std::string_view name;
        QString words;
        QColor face;
    };
    // Each word has an enabled and a disabled picture. The disabled ones use a face with lower
    // channel values and no greyed flag.
    const Word words[] = {
        {pic::kDraw, QStringLiteral("DRAW"), QColor(0x3c, 0xe6, 0x3c)},
        {pic::kDrawDisabled, QStringLiteral("DRAW"), QColor(0x14, 0x6a, 0x14)},
        {pic::kChance, QStringLiteral("CHANCE"), QColor(0xff, 0x90, 0x90)},
        {pic::kChanceDisabled, QStringLiteral("CHANCE"), QColor(0x8c, 0x1c, 0x1c)},
        {pic::kTakeWin, QStringLiteral("TAKE\nWIN"), QColor(0x8c, 0xc8, 0xff)},
        {pic::kTakeWinDisabled, QStringLiteral("TAKE\nWIN"), QColor(0x1c, 0x3c, 0x8c)},
    };
    for (const Word& w : words) {
        // Copies of text and face are captured, because words ends with this function.
        const QString text = w.words;
        const QColor face = w.face;
        pictures.push_back(
            {qtName(w.name), tileSize, [text, face](QPainter& p) { wordTile(p, text, face); }});
    }
    pictures.push_back({qtName(pic::kHeld), QSize(71, 15), heldBar});
}

void addEmblems(std::vector<Picture>& pictures) {
    pictures.push_back(
        {qtName(pic::kStartLogo), QSize(388, 64), [](QPainter& p) { logo(p, 388, 64); }});
    pictures.push_back(
        {qtName(pic::kInfoLogo), QSize(218, 35), [](QPainter& p) { logo(p, 218, 35); }});
    for (std::size_t i = 0; i < pic::kDeckIcons.size(); ++i) {
        // Names and sizes come from parallel arrays, both read at the same index i.
        const int edge = pic::kDeckIconSizes[i];
        pictures.push_back({qtName(pic::kDeckIcons[i]), QSize(edge, edge),
                            [edge](QPainter& p) { deckIcon(p, edge); }});
    }
    for (std::size_t i = 0; i < pic::kInfoIcons.size(); ++i) {
        const int edge = pic::kInfoIconSizes[i];
        pictures.push_back({qtName(pic::kInfoIcons[i]), QSize(edge, edge),
                            [edge](QPainter& p) { infoIcon(p, edge); }});
    }
    pictures.push_back({qtName(pic::kHandCursor), QSize(32, 32), handCursor});
    // Function pointers in the order of pic::kToolbar: entry i of that list is drawn by
    // toolbar[i].
    void (*const toolbar[])(QPainter&) = {backArrow,   forwardArrow, stopSign,
                                          refreshPage, house,        globeSearch};
    for (std::size_t i = 0; i < pic::kToolbar.size(); ++i) {
        pictures.push_back({qtName(pic::kToolbar[i]), QSize(24, 24), toolbar[i]});
    }
}

}  // namespace

std::vector<Picture> allPictures() {
    // Faces, backs, tiles and then emblems: main renders the pictures and lists them in
    // pictures.qrc in this order.
    std::vector<Picture> pictures;
    addFaces(pictures);
    addBacks(pictures);
    addTiles(pictures);
    addEmblems(pictures);
    return pictures;
}

}  // namespace quorvel::art
