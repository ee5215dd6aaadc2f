#pragma once

#include <QSize>
#include <QString>
#include <vector>

#include "picturenames.h"

namespace quorvel::resources::testing {

struct Expected {
    QString name;
    QSize size;
};

// Every picture the program needs, with its 1x size, written out
// independently of the generator's own list.
inline std::vector<Expected> expectedPictures() {
    std::vector<Expected> all;
    const auto add = [&all](QStringView name, QSize size) {
        all.push_back({name.toString(), size});
    };
    const QSize card(71, 96);
    const QSize tile(80, 60);
    for (int code = 1; code <= 52; ++code) {
        add(faceName(code), card);
    }
    for (QStringView name : {u"101", u"103", u"104", u"105"}) {
        add(name, card);
    }
    for (QStringView name : pressedBackNames) {
        add(name, card);
    }
    add(disabledBack101, card);
    for (QStringView name : {u"102", u"BUTTON1", u"BUTTON2"}) {
        add(name, tile);
    }
    for (int coin = 1; coin <= 5; ++coin) {
        for (TileLook look : {TileLook::Normal, TileLook::Pressed, TileLook::Disabled}) {
            if (look != TileLook::Normal || coin > 3) {
                add(coinTileName(coin, look), tile);
            }
        }
    }
    for (QStringView name : {drawTile, drawTileDisabled, chanceTile, chanceTileDisabled,
                             takeWinTile, takeWinTileDisabled}) {
        add(name, tile);
    }
    add(heldBar, QSize(71, 15));
    add(u"BLACKQV", QSize(388, 64));
    add(infoLogo, QSize(218, 35));
    for (std::size_t i = 0; i < deckIconNames.size(); ++i) {
        add(deckIconNames[i], QSize(deckIconSizes[i], deckIconSizes[i]));
    }
    for (std::size_t i = 0; i < infoIconNames.size(); ++i) {
        add(infoIconNames[i], QSize(infoIconSizes[i], infoIconSizes[i]));
    }
    add(handCursor, QSize(32, 32));
    for (QStringView name : toolbarPictures) {
        add(name, QSize(24, 24));
    }
    return all;
}

}  // namespace quorvel::resources::testing
