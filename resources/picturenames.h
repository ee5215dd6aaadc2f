#pragma once

// Names of every picture the program carries. The table asks for faces and
// backs by the names its rules compute; everything else is asked for through
// these constants so that a typo fails to compile instead of showing nothing.
// Lookup ignores case, so "herzace" finds "HERZACE".

#include <QPoint>
#include <QString>
#include <QStringView>
#include <array>

namespace quorvel::resources {

// Card codes 1..52 run hearts, diamonds, spades, clubs; within a suit
// ace, king, queen, jack, 10 down to 2. A face is named suit word + rank word.
inline constexpr std::array<QStringView, 4> suitWords{u"HERZ", u"KARO", u"PIK", u"KREUZ"};
inline constexpr std::array<QStringView, 13> rankWords{
    u"ACE", u"KING", u"QUEEN", u"JACK", u"10", u"9", u"8", u"7", u"6", u"5", u"4", u"3", u"2"};

// "HERZACE" for 1 .. "KREUZ2" for 52; empty outside 1..52.
inline QString faceName(int code) {
    if (code < 1 || code > 52) {
        return {};
    }
    return suitWords[(code - 1) / 13].toString() + rankWords[(code - 1) % 13].toString();
}

// Card backs, named by their cover id; each has a pressed look for the cover
// dialog (gold for 101, yellow on black for the others) and 101 a grey one.
inline constexpr std::array<QStringView, 4> backNames{u"101", u"103", u"104", u"105"};
inline constexpr std::array<QStringView, 4> pressedBackNames{u"101_PRESSED", u"103_PRESSED",
                                                             u"104_PRESSED", u"105_PRESSED"};
inline constexpr QStringView disabledBack101 = u"101_DISABLED";

// Coin tiles, 80 x 60. Three of the normal tiles keep the names the table
// window loads them by ("BUTTON1", "BUTTON2", "102").
enum class TileLook { Normal, Pressed, Disabled };
inline constexpr std::array<QStringView, 5> normalCoinTiles{u"BUTTON1", u"BUTTON2", u"102",
                                                            u"COIN4", u"COIN5"};
inline constexpr std::array<QStringView, 5> pressedCoinTiles{
    u"COIN1_PRESSED", u"COIN2_PRESSED", u"COIN3_PRESSED", u"COIN4_PRESSED", u"COIN5_PRESSED"};
inline constexpr std::array<QStringView, 5> disabledCoinTiles{
    u"COIN1_DISABLED", u"COIN2_DISABLED", u"COIN3_DISABLED", u"COIN4_DISABLED", u"COIN5_DISABLED"};

// The tile of coin button 1..5 in the given look; empty for other coins.
inline QStringView coinTileName(int coin, TileLook look) {
    if (coin < 1 || coin > 5) {
        return {};
    }
    switch (look) {
        case TileLook::Pressed:
            return pressedCoinTiles[coin - 1];
        case TileLook::Disabled:
            return disabledCoinTiles[coin - 1];
        case TileLook::Normal:
            break;
    }
    return normalCoinTiles[coin - 1];
}

// Action tiles, 80 x 60, normal and disabled.
inline constexpr QStringView drawTile = u"DRAW";
inline constexpr QStringView drawTileDisabled = u"DRAW_DISABLED";
inline constexpr QStringView chanceTile = u"CHANCE";
inline constexpr QStringView chanceTileDisabled = u"CHANCE_DISABLED";
inline constexpr QStringView takeWinTile = u"TAKEWIN";
inline constexpr QStringView takeWinTileDisabled = u"TAKEWIN_DISABLED";

// The pale yellow bar over a held card, 71 x 15.
inline constexpr QStringView heldBar = u"HELD";

// Logos: the start screen's (388 x 64) and the info box's (218 x 35).
inline constexpr QStringView startLogo = u"BLACKQV";
inline constexpr QStringView infoLogo = u"INFOLOGO";

// The table window's fanned-deck icon and the info box's icon, square, one
// picture per edge length in pixels.
inline constexpr std::array<QStringView, 5> deckIconNames{
    u"DECKICON16", u"DECKICON32", u"DECKICON48", u"DECKICON64", u"DECKICON256"};
inline constexpr std::array<int, 5> deckIconSizes{16, 32, 48, 64, 256};
inline constexpr std::array<QStringView, 3> infoIconNames{u"INFOICON16", u"INFOICON32",
                                                          u"INFOICON48"};
inline constexpr std::array<int, 3> infoIconSizes{16, 32, 48};

// The pointing hand over the table and the start screen, 32 x 32; the
// hotspot is the tip of the index finger, in 1x pixels.
inline constexpr QStringView handCursor = u"HANDCURSOR";
inline constexpr QPoint handCursorHotSpot{10, 0};

// The help browser's toolbar pictures, 24 x 24, in toolbar order: back,
// forward, stop, refresh, home, search.
inline constexpr std::array<QStringView, 6> toolbarPictures{
    u"TB_BACK", u"TB_FORWARD", u"TB_STOP", u"TB_REFRESH", u"TB_HOME", u"TB_SEARCH"};

}  // namespace quorvel::resources
