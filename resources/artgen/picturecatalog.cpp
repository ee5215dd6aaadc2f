#include "picturecatalog.h"

#include "cardback.h"
#include "cardface.h"
#include "emblems.h"
#include "picturenames.h"
#include "tiles.h"
#include "toolbaricons.h"

namespace quorvel::art {

namespace res = quorvel::resources;

namespace {

const QSize cardSize(cardWidth, cardHeight);
const QSize tileSize(tileWidth, tileHeight);

void addFaces(std::vector<Picture>& pictures) {
    // Codes run ace, king, queen, jack, 10 .. 2 within a suit.
    static const int ranks[13] = {1, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int code = 1; code <= 52; ++code) {
        const Suit suit = static_cast<Suit>((code - 1) / 13);
        const int rank = ranks[(code - 1) % 13];
        pictures.push_back({res::faceName(code), cardSize,
                            [suit, rank](QPainter& p) { drawFace(p, suit, rank); }});
    }
}

void addBacks(std::vector<Picture>& pictures) {
    struct Ornament {
        QStringView name;
        QStringView pressed;
        Border border;
    };
    const auto sword = [](const BackInk& ink) { return [ink](QPainter& p) { swordBack(p, ink); }; };
    pictures.push_back({res::backNames[0].toString(), cardSize, sword(blueInk())});
    pictures.push_back({res::pressedBackNames[0].toString(), cardSize, sword(goldInk())});
    pictures.push_back({res::disabledBack101.toString(), cardSize, sword(blueInk()), true});
    const Ornament ornaments[] = {
        {res::backNames[1], res::pressedBackNames[1], Border::None},
        {res::backNames[2], res::pressedBackNames[2], Border::Solid},
        {res::backNames[3], res::pressedBackNames[3], Border::Striped},
    };
    for (const Ornament& o : ornaments) {
        const Border border = o.border;
        pictures.push_back({o.name.toString(), cardSize,
                            [border](QPainter& p) { ornamentBack(p, blueInk(), border); }});
        pictures.push_back({o.pressed.toString(), cardSize,
                            [border](QPainter& p) { ornamentBack(p, yellowOnBlack(), border); }});
    }
}

void addTiles(std::vector<Picture>& pictures) {
    for (int coin = 1; coin <= 5; ++coin) {
        const auto add = [&](res::TileLook look, TileState state) {
            pictures.push_back({res::coinTileName(coin, look).toString(), tileSize,
                                [coin, state](QPainter& p) { coinTile(p, coin, state); }});
        };
        add(res::TileLook::Normal, TileState::Normal);
        add(res::TileLook::Pressed, TileState::Pressed);
        add(res::TileLook::Disabled, TileState::Disabled);
    }
    struct Word {
        QStringView name;
        QString words;
        QColor face;
    };
    const Word words[] = {
        {res::drawTile, QStringLiteral("DRAW"), QColor(0x3c, 0xe6, 0x3c)},
        {res::drawTileDisabled, QStringLiteral("DRAW"), QColor(0x14, 0x6a, 0x14)},
        {res::chanceTile, QStringLiteral("CHANCE"), QColor(0xff, 0x90, 0x90)},
        {res::chanceTileDisabled, QStringLiteral("CHANCE"), QColor(0x8c, 0x1c, 0x1c)},
        {res::takeWinTile, QStringLiteral("TAKE\nWIN"), QColor(0x8c, 0xc8, 0xff)},
        {res::takeWinTileDisabled, QStringLiteral("TAKE\nWIN"), QColor(0x1c, 0x3c, 0x8c)},
    };
    for (const Word& w : words) {
        const QString text = w.words;
        const QColor face = w.face;
        pictures.push_back(
            {w.name.toString(), tileSize, [text, face](QPainter& p) { wordTile(p, text, face); }});
    }
    pictures.push_back({res::heldBar.toString(), QSize(71, 15), heldBar});
}

void addEmblems(std::vector<Picture>& pictures) {
    pictures.push_back(
        {res::startLogo.toString(), QSize(388, 64), [](QPainter& p) { logo(p, 388, 64); }});
    pictures.push_back(
        {res::infoLogo.toString(), QSize(218, 35), [](QPainter& p) { logo(p, 218, 35); }});
    for (std::size_t i = 0; i < res::deckIconNames.size(); ++i) {
        const int edge = res::deckIconSizes[i];
        pictures.push_back({res::deckIconNames[i].toString(), QSize(edge, edge),
                            [edge](QPainter& p) { deckIcon(p, edge); }});
    }
    for (std::size_t i = 0; i < res::infoIconNames.size(); ++i) {
        const int edge = res::infoIconSizes[i];
        pictures.push_back({res::infoIconNames[i].toString(), QSize(edge, edge),
                            [edge](QPainter& p) { infoIcon(p, edge); }});
    }
    pictures.push_back({res::handCursor.toString(), QSize(32, 32), handCursor});
    void (*const toolbar[])(QPainter&) = {backArrow,   forwardArrow, stopSign,
                                          refreshPage, house,        globeSearch};
    for (std::size_t i = 0; i < res::toolbarPictures.size(); ++i) {
        pictures.push_back({res::toolbarPictures[i].toString(), QSize(24, 24), toolbar[i]});
    }
}

}  // namespace

std::vector<Picture> allPictures() {
    std::vector<Picture> pictures;
    addFaces(pictures);
    addBacks(pictures);
    addTiles(pictures);
    addEmblems(pictures);
    return pictures;
}

}  // namespace quorvel::art
