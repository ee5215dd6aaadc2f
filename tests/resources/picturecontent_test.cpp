// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "resources/resourcelibrary.h"
#include "toolkit/picturenames.h"

namespace {

namespace res = quorvel::resources;
namespace pic = quorvel::toolkit::pictures;

// Converting to ARGB32 makes pixel equality and alpha reads independent of the format pictureImage
// hands back. scale chooses the 1x, 2x or 3x drawing.
QImage argb(QStringView name, int scale = 1) {
    return res::pictureImage(name, scale).convertToFormat(QImage::Format_ARGB32);
}

// Overload for the std::string_view names of the pictures namespace, which first turns them into
// the library's QString spelling.
QImage argb(std::string_view name, int scale = 1) {
    return argb(res::pictureName(name), scale);
}

// b starts at a + 1, so each unordered pair is compared once: 52 · 51 / 2 = 1326 comparisons of
// whole images.
TEST(CardFaces, AreAllDifferent) {
    for (int a = 1; a <= 52; ++a) {
        const QImage first = argb(pic::faceName(a));
        for (int b = a + 1; b <= 52; ++b) {
            EXPECT_NE(first, argb(pic::faceName(b)))
                << pic::faceName(a) << " looks like " << pic::faceName(b);
        }
    }
}

// Nearly opaque, with a strong red channel and weak green and blue. (255, 40, 40) counts as red;
// (255, 150, 150) does not.
bool isRed(QRgb p) {
    return qAlpha(p) > 200 && qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
}

// All three channels must be under 70, so a very dark grey counts as black too. No pixel can be
// both red and black, since red needs more than 150.
bool isBlack(QRgb p) {
    return qAlpha(p) > 200 && qRed(p) < 70 && qGreen(p) < 70 && qBlue(p) < 70;
}

// Counts of red and black ink inside a region of a picture.
std::pair<int, int> inkIn(const QImage& image, const QRect& region) {
    int red = 0;
    int black = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            red += isRed(image.pixel(x, y)) ? 1 : 0;
            black += isBlack(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return {red, black};
}

class FaceCorners : public testing::TestWithParam<int> {};

// Hearts and diamonds print red indices, spades and clubs black, in both corners.
TEST_P(FaceCorners, CarryTheSuitColour) {
    const int code = GetParam();
    // This ties the face codes to colours: 1 to 26 must be hearts or diamonds, 27 to 52 spades or
    // clubs.
    const bool redSuit = code <= 26;
    const QImage face = argb(pic::faceName(code));
    // The top-left index and the bottom-right one on the 71×96 card. The second ends at x 69 and y
    // 93, still inside the card.
    for (const QRect corner : {QRect(1, 2, 12, 24), QRect(58, 70, 12, 24)}) {
        const auto [red, black] = inkIn(face, corner);
        if (redSuit) {
            // More than 10 pixels of the suit's ink, and not one pixel of the other colour.
            EXPECT_GT(red, 10) << "corner " << corner.x();
            EXPECT_EQ(black, 0) << "corner " << corner.x();
        } else {
            EXPECT_GT(black, 10) << "corner " << corner.x();
            EXPECT_EQ(red, 0) << "corner " << corner.x();
        }
    }
}

// Range(1, 53) is half-open, giving codes 1 to 52. Each row is named by faceName, so those names
// must be valid, distinct test names.
INSTANTIATE_TEST_SUITE_P(AllFaces, FaceCorners, testing::Range(1, 53),
                         [](const testing::TestParamInfo<int>& row) {
                             return pic::faceName(row.param);
                         });

// Returns false at the first pixel that is not fully opaque. An empty region returns true.
bool opaqueEverywhere(const QImage& image, const QRect& region) {
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255) {
                return false;
            }
        }
    }
    return true;
}

TEST(CardPictures, AreSolidInsideTheirRoundedCorners) {
    QStringList cards;
    for (int code = 1; code <= 52; ++code) {
        cards.append(QString::fromStdString(pic::faceName(code)));
    }
    for (std::string_view back : pic::kBacks) {
        cards.append(res::pictureName(back));
    }
    for (const QString& name : cards) {
        // At scale 3 a card is 213×288. The 6 px inset leaves 201×276, which skips the transparent
        // rounded corners.
        const QImage image = argb(name, 3);
        EXPECT_TRUE(opaqueEverywhere(image, image.rect().adjusted(6, 6, -6, -6)))
            << qPrintable(name);
    }
}

TEST(ButtonTiles, AreOpaqueToTheEdge) {
    for (int coin = 1; coin <= 5; ++coin) {
        for (pic::TileLook look :
             {pic::TileLook::Normal, pic::TileLook::Pressed, pic::TileLook::Disabled}) {
            // Whole tile at scale 2, including all three looks of coins 1 to 3.
            const QImage tile = argb(pic::coinTile(coin, look), 2);
            EXPECT_TRUE(opaqueEverywhere(tile, tile.rect())) << coin;
        }
    }
    for (std::string_view name : {pic::kDraw, pic::kDrawDisabled, pic::kChance,
                                  pic::kChanceDisabled, pic::kTakeWin, pic::kTakeWinDisabled}) {
        const QImage tile = argb(name, 2);
        EXPECT_TRUE(opaqueEverywhere(tile, tile.rect())) << name;
    }
}

// The three looks of a coin tile: light grey with a dark digit, middle grey
// with a white digit, dark grey with a black digit.
TEST(ButtonTiles, CoinLooksGetDarker) {
    const auto face = [](pic::TileLook look) {
        // Just inside the bevel, away from the digit.
        return qGray(argb(pic::coinTile(3, look)).pixel(6, 30));
    };
    const int normal = face(pic::TileLook::Normal);
    const int pressed = face(pic::TileLook::Pressed);
    const int disabled = face(pic::TileLook::Disabled);
    // Strict ordering by qGray, plus absolute bounds, so the three looks cannot all crowd together
    // in the middle.
    EXPECT_GT(normal, pressed);
    EXPECT_GT(pressed, disabled);
    EXPECT_GT(normal, 180);
    EXPECT_LT(disabled, 100);
}

TEST(HeldBar, IsOnePaleYellowEdgeToEdge) {
    for (int scale = 1; scale <= 3; ++scale) {
        const QImage bar = argb(pic::kHeld, scale);
        for (int y = 0; y < bar.height(); ++y) {
            for (int x = 0; x < bar.width(); ++x) {
                // ASSERT stops at the first wrong pixel, so a bad bar reports one coordinate
                // rather than thousands. qRgb sets alpha to 255, so a translucent pixel fails too.
                ASSERT_EQ(bar.pixel(x, y), qRgb(0xff, 0xff, 0x4f)) << x << "," << y;
            }
        }
    }
}

bool allGrey(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Grey means equal red, green and blue. Alpha is not looked at.
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) {
                return false;
            }
        }
    }
    return true;
}

TEST(CoverPictures, DisabledSwordBackIsGreyAndPressedBacksDiffer) {
    EXPECT_TRUE(allGrey(argb(pic::kDisabledBack101)));
    EXPECT_FALSE(allGrey(argb(u"101")));
    // kBacks and kPressedBacks are paired by index. Each pressed back must differ somewhere from
    // its plain one.
    for (std::size_t i = 0; i < pic::kBacks.size(); ++i) {
        EXPECT_NE(argb(pic::kBacks[i]), argb(pic::kPressedBacks[i])) << pic::kBacks[i];
    }
}

TEST(Logos, AreGreyLetteringOnBlack) {
    for (std::string_view name : {pic::kStartLogo, pic::kInfoLogo}) {
        const QImage logo = argb(name);
        EXPECT_TRUE(allGrey(logo)) << name;
        EXPECT_EQ(logo.pixel(0, 0), qRgb(0, 0, 0));
        const QRgb middle = logo.pixel(logo.width() / 2, logo.height() / 2);
        // On a black background both points would have grey 0. The sum passes if lettering covers
        // either the centre or the point a third across.
        EXPECT_GT(qGray(middle) + qGray(logo.pixel(logo.width() / 3, logo.height() / 2)), 100)
            << "no lettering across the middle of " << name;
    }
}

}  // namespace
