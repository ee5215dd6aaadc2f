// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSet>
#include <cctype>
#include <string>

#include "resources/resourcelibrary.h"
#include "toolkit/picturenames.h"

#include "expectedpictures.h"

namespace {

namespace res = quorvel::resources;
using res::testing::Expected;

// One row for every entry of expectedPictures.
class KnownPicture : public testing::TestWithParam<Expected> {};

TEST_P(KnownPicture, HasItsSizeAtEveryScale) {
    const Expected& e = GetParam();
    // ASSERT, so an unknown picture ends the row before the size checks run on a null result.
    ASSERT_TRUE(res::hasPicture(e.name));
    EXPECT_EQ(res::pictureSize(e.name), e.size);
    for (int scale = 1; scale <= 3; ++scale) {
        // QSize times int scales both edges: a 71×96 card must be 213×288 at scale 3.
        EXPECT_EQ(res::pictureImage(e.name, scale).size(), e.size * scale) << "scale " << scale;
    }
}

TEST_P(KnownPicture, PaintsAtItsOwnSizeOnAFineScreen) {
    const Expected& e = GetParam();
    // Ratio 2.0 picks the 2x drawing. The pixmap carries that ratio, so its device-independent
    // size comes back to the 1x size.
    const QPixmap pixmap = res::picture(e.name, 2.0);
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), e.size);
}

INSTANTIATE_TEST_SUITE_P(Everything, KnownPicture,
                         testing::ValuesIn(res::testing::expectedPictures()),
                         [](const testing::TestParamInfo<Expected>& row) {
                             QString name = row.param.name;
                             // Underscores are dropped, so COIN4_PRESSED names its row
                             // COIN4PRESSED. Two pictures differing only by underscores would give
                             // the same row name.
                             return name.replace(QLatin1Char('_'), QString()).toStdString();
                         });

TEST(PictureLookup, HoldsNoPictureBeyondTheExpectedOnes) {
    QSet<QString> expected;
    for (const Expected& e : res::testing::expectedPictures()) {
        // Upper-cased for the comparison, so this holds only if pictureNames reports its names in
        // upper case.
        expected.insert(e.name.toUpper());
    }
    const QStringList names = res::pictureNames();
    const QSet<QString> actual(names.begin(), names.end());
    // The first difference lists pictures the library has beyond the list, the second those it
    // lacks. Comparing with an empty set prints the offending names.
    EXPECT_EQ(actual - expected, QSet<QString>());
    EXPECT_EQ(expected - actual, QSet<QString>());
}

// A row's name in ctest: its text with every other character an underscore.
std::string rowName(std::string text) {
    for (char& c : text) {
        // The cast is needed because std::isalnum is undefined for negative char values.
        // ":/pictures/101.png" becomes "__pictures_101_png", and "herzace " becomes "herzace_".
        c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    // gtest needs a non-empty row name, and the "" row of UnknownName would otherwise give one.
    return text.empty() ? std::string("empty") : text;
}

struct Spelling {
    const char* asked;
    const char* canonical;
};

class NameCase : public testing::TestWithParam<Spelling> {};

TEST_P(NameCase, FindsTheSamePicture) {
    const QString asked = QString::fromLatin1(GetParam().asked);
    const QString canonical = QString::fromLatin1(GetParam().canonical);
    ASSERT_TRUE(res::hasPicture(asked));
    // Images are compared at scale 2, so a differently spelled name must reach the same drawing
    // beyond 1x as well.
    EXPECT_EQ(res::pictureImage(asked, 2), res::pictureImage(canonical, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, NameCase,
    testing::Values(Spelling{"herzace", "HERZACE"}, Spelling{"HerzAce", "HERZACE"},
                    Spelling{"kreuz2", "KREUZ2"}, Spelling{"pikjack", "PIKJACK"},
                    Spelling{"karo10", "KARO10"}, Spelling{"button1", "BUTTON1"},
                    Spelling{"Button2", "BUTTON2"}, Spelling{"blackqv", "BLACKQV"},
                    Spelling{"coin4_pressed", "COIN4_PRESSED"}, Spelling{"held", "HELD"}),
    [](const testing::TestParamInfo<Spelling>& row) { return rowName(row.param.asked); });

class UnknownName : public testing::TestWithParam<const char*> {};

TEST_P(UnknownName, GivesNothing) {
    const QString name = QString::fromLatin1(GetParam());
    EXPECT_FALSE(res::hasPicture(name));
    EXPECT_FALSE(res::pictureSize(name).isValid());
    // picture is called with its default ratio here.
    EXPECT_TRUE(res::picture(name).isNull());
    EXPECT_TRUE(res::pictureImage(name, 1).isNull());
}

// Near misses: an index out of the set, a trailing space, a file extension, an @2x suffix and
// resource paths.
INSTANTIATE_TEST_SUITE_P(Names, UnknownName,
                         testing::Values("", "herz1", "herzace ", "106", "100", "102.png",
                                         "HERZACE@2x", "pictures.qrc", ":/pictures/101.png"),
                         [](const testing::TestParamInfo<const char*>& row) {
                             return rowName(row.param);
                         });

TEST(PictureLookup, RefusesScalesItDoesNotDraw) {
    EXPECT_TRUE(res::pictureImage(u"101", 0).isNull());
    // Only scales 1 to 3 are drawn. Both 0 and 4 give a null image rather than a resized one.
    EXPECT_TRUE(res::pictureImage(u"101", 4).isNull());
}

// ratio is the screen's device pixel ratio; drawing is the scale expected to be chosen for it.
struct ScreenRatio {
    qreal ratio;
    int drawing;
};

class ScreenScale : public testing::TestWithParam<ScreenRatio> {};

// The drawing chosen for a screen is the smallest that is at least as fine.
TEST_P(ScreenScale, PicksTheDrawing) {
    const QPixmap pixmap = res::picture(u"HERZACE", GetParam().ratio);
    EXPECT_EQ(pixmap.devicePixelRatio(), GetParam().drawing);
    // The drawing is converted to the pixmap's own format, so only the pixels decide equality.
    EXPECT_EQ(pixmap.toImage(), res::pictureImage(u"HERZACE", GetParam().drawing)
                                    .convertToFormat(pixmap.toImage().format()));
}

// 0.5 and 1.0 give 1, 1.25 gives 2, and 2.5 gives 3. 4.0 has no finer drawing, so it falls back to
// 3, the finest there is.
INSTANTIATE_TEST_SUITE_P(Ratios, ScreenScale,
                         testing::Values(ScreenRatio{0.5, 1}, ScreenRatio{1.0, 1},
                                         ScreenRatio{1.25, 2}, ScreenRatio{2.0, 2},
                                         ScreenRatio{2.5, 3}, ScreenRatio{3.0, 3},
                                         ScreenRatio{4.0, 3}),
                         [](const testing::TestParamInfo<ScreenRatio>& row) {
                             // std::to_string writes six decimals, and four characters are kept:
                             // 1.25 becomes "1.25", then the row name "ratio1_25".
                             return rowName("ratio" + std::to_string(row.param.ratio).substr(0, 4));
                         });

TEST(PictureLookup, WindowIconsOfferEverySizeAWindowShows) {
    // The larger deck drawings are the launcher's icons, not the windows'.
    const QList<QSize> deck = res::tableIcon().availableSizes();
    for (int edge : quorvel::toolkit::pictures::kDeckIconSizes) {
        // A deck size is offered by tableIcon exactly when its edge is at most 64.
        EXPECT_EQ(deck.contains(QSize(edge, edge)), edge <= 64) << edge;
    }
    const QList<QSize> info = res::infoIcon().availableSizes();
    for (int edge : quorvel::toolkit::pictures::kInfoIconSizes) {
        EXPECT_TRUE(info.contains(QSize(edge, edge))) << edge;
    }
}

TEST(PictureLookup, CursorHotSpotIsOnTheFingertip) {
    const QCursor cursor = res::pointingHandCursor();
    EXPECT_EQ(cursor.hotSpot(), res::handCursorHotSpot);
    // The hotspot is the top of the finger: a drawn pixel on the topmost drawn row.
    const QImage image =
        res::pictureImage(res::pictureName(quorvel::toolkit::pictures::kHandCursor), 1);
    int topRow = -1;
    // The outer condition stops at the first row holding a pixel above half alpha. A fully
    // transparent image leaves topRow at -1, which then fails the check below.
    for (int y = 0; y < image.height() && topRow < 0; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 128) {
                topRow = y;
                break;
            }
        }
    }
    EXPECT_EQ(topRow, res::handCursorHotSpot.y());
    // The hotspot's own pixel must be drawn, not just lie on the right row.
    EXPECT_GT(qAlpha(image.pixel(res::handCursorHotSpot)), 128);
}

}  // namespace
