// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window's size and place as the window manager reports them: the designed
// width and height are the inside, the frame goes around it; a designed left and top
// are the frame's corner; a centred dialog centres its frame. And the start screen's
// controls where the design puts them, START in its own green.
#include <QMargins>
#include <QRegularExpression>
#include <QThread>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "scenario.h"

namespace quorvel::testing {
namespace {

constexpr QSize kScreen{1024, 768};

int px(int twips) {
    return (twips + 7) / 15;
}

// Sizes and places as a failure shows them.
std::string shown(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}
std::string shown(QPoint place) {
    return std::to_string(place.x()) + ", " + std::to_string(place.y());
}

// A window as the window manager has it: its inside and the frame around it.
struct Measured {
    QRect inside;
    QMargins frame;  // left, top, right, bottom

    QRect outside() const { return inside.marginsAdded(frame); }
};

class Windows : public Scenario {
protected:
    std::optional<QMargins> frameExtents(const Desktop::Window& window) {
        // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
        const QString said =
            desktop.tool(QStringLiteral("xprop"),
                         {QStringLiteral("-id"), window.id, QStringLiteral("_NET_FRAME_EXTENTS")});
        static const QRegularExpression sides(
            QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
        const QRegularExpressionMatch match = sides.match(said);
        if (!match.hasMatch()) {
            return std::nullopt;
        }
        return QMargins(match.captured(1).toInt(), match.captured(3).toInt(),
                        match.captured(2).toInt(), match.captured(4).toInt());
    }

    // Read once the window manager has finished placing the window: two readings a
    // moment apart agree.
    std::optional<Measured> measure(const Desktop::Window& window) {
        std::optional<Measured> last;
        for (int attempt = 0; attempt < 40; ++attempt) {
            const std::optional<QMargins> frame = frameExtents(window);
            const QRect inside = desktop.clientRect(window);
            if (frame && !inside.isEmpty()) {
                if (last && last->inside == inside && last->frame == *frame) {
                    return last;
                }
                last = Measured{inside, *frame};
            }
            QThread::msleep(150);
        }
        ADD_FAILURE() << "the window manager never settled " << window.title.toStdString();
        return std::nullopt;
    }

    // The first and the last pixel of a colour along a line of the screen; none if
    // the colour is not there.
    std::optional<std::pair<int, int>> span(QRect line, QRgb colour) {
        const QImage pixels = desktop.grab(line);
        std::optional<std::pair<int, int>> found;
        const bool across = line.height() == 1;
        for (int i = 0; i < (across ? pixels.width() : pixels.height()); ++i) {
            const QRgb pixel = across ? pixels.pixel(i, 0) : pixels.pixel(0, i);
            if ((pixel & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                const int at = (across ? line.left() : line.top()) + i;
                found = found ? std::pair(found->first, at) : std::pair(at, at);
            }
        }
        return found;
    }
};

// A window that a menu of the table opens, with its design: the frame's corner on
// the screen (none for a dialog that centres itself) and the inside's size, in twips.
struct DesignedWindow {
    const char* name;
    const char* keys;
    const char* title;
    int width, height;
    std::optional<QPoint> corner = std::nullopt;  // twips; none: centred
    int ms = 20000;                               // the help loads a web engine first
};

void PrintTo(const DesignedWindow& row, std::ostream* out) {
    *out << row.name;
}

class DesignedWindows : public Windows, public ::testing::WithParamInterface<DesignedWindow> {};

TEST_P(DesignedWindows, InsideIsTheDesignSizeAndTheFrameStandsWhereDesigned) {
    const DesignedWindow& design = GetParam();
    startPlaying();
    typeKeys(design.keys);
    const Desktop::Window opened = window(QLatin1String(design.title), design.ms);
    ASSERT_FALSE(opened.id.isEmpty());
    const std::optional<Measured> seen = measure(opened);
    ASSERT_TRUE(seen.has_value());

    EXPECT_EQ(shown(seen->inside.size()), shown(QSize(px(design.width), px(design.height))));
    // A title bar above, a border at least on the other sides: the frame goes around.
    EXPECT_GT(seen->frame.top(), seen->frame.bottom());
    const QRect outside = seen->outside();
    if (design.corner) {
        EXPECT_EQ(shown(outside.topLeft()),
                  shown(QPoint(px(design.corner->x()), px(design.corner->y()))))
            << "the inside is at " << shown(seen->inside.topLeft());
    } else {
        // Halves of a pixel round either way.
        EXPECT_LE(std::abs(2 * outside.left() - (kScreen.width() - outside.width())), 1)
            << "the frame's left is " << outside.left() << " for a width of " << outside.width();
        EXPECT_LE(std::abs(2 * outside.top() - (kScreen.height() - outside.height())), 1)
            << "the frame's top is " << outside.top() << " for a height of " << outside.height();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, DesignedWindows,
    ::testing::Values(
        DesignedWindow{"Sound", "alt+o s", "Sound", 1725, 2055, QPoint(2760, 3705)},
        DesignedWindow{"GameSpeed", "alt+o g", "Gamespeed", 2580, 3195, QPoint(2760, 3750)},
        DesignedWindow{"Colour", "alt+o b", "Background color", 2985, 2565},
        DesignedWindow{"Cover", "alt+o c", "Cover", 5220, 1995},
        DesignedWindow{"BackgroundPicture", "alt+o p", "Background picture", 6450, 3975,
                       QPoint(2760, 3750)},
        DesignedWindow{"InfoBox", "alt+question i", "Info Box", 8130, 1695, QPoint(1845, 1995)},
        DesignedWindow{"Help", "alt+question h", "Quorvel - Helpbrowser", 6540, 5130,
                       QPoint(3060, 3345), 90000}),
    [](const ::testing::TestParamInfo<DesignedWindow>& row) {
        return std::string(row.param.name);
    });

TEST_F(Windows, TheInfoBoxShowsItsLastLineWhole) {
    startPlaying();
    typeKeys("alt+question i");
    const std::optional<Measured> seen = measure(window(QStringLiteral("Info Box")));
    ASSERT_TRUE(seen.has_value());
    // Label1, the tools line, lies at 4200, 1200 (3975 x 255): its black letters
    // stand within it, and below it the window's face runs on to its bottom margin.
    const QRect line =
        QRect(seen->inside.topLeft() + QPoint(px(4200), px(1200)), QSize(px(3975), px(255)))
            .intersected(seen->inside);
    const QImage lines = desktop.grab(
        QRect(line.left(), line.top(), line.width(), seen->inside.bottom() - line.top() + 1));
    int lowestInk = -1;
    for (int y = 0; y < lines.height(); ++y) {
        for (int x = 0; x < lines.width(); ++x) {
            if (qGray(lines.pixel(x, y)) < 96) {
                lowestInk = y;
            }
        }
    }
    ASSERT_GE(lowestInk, 0) << "the tools line is not shown";
    EXPECT_LT(lowestInk, line.height()) << "ink below the tools line";
    // The design leaves a margin of a full line's height below it.
    EXPECT_GE(lines.height() - line.height(), px(240));
}

TEST_F(Windows, TheRestoredTableHasTheDesignSizeInside) {
    const Desktop::Window table = window(kTableTitle);
    pressOnStartScreen(kStartButton);
    ASSERT_TRUE(desktop.waitUntilGone(game->pid(), kStartTitle));
    desktop.tool(QStringLiteral("wmctrl"),
                 {QStringLiteral("-i"), QStringLiteral("-r"), table.id, QStringLiteral("-b"),
                  QStringLiteral("remove,maximized_vert,maximized_horz")});
    ASSERT_TRUE(waitFor(
        [&] { return desktop.clientRect(table).size() != QSize(kScreen.width(), 749); }, 5000))
        << "the table stayed maximised";
    const std::optional<Measured> seen = measure(table);
    ASSERT_TRUE(seen.has_value());
    // Left 60, top 465, width 11400, height 10830.
    EXPECT_EQ(shown(seen->inside.size()), shown(QSize(760, 722)));
    EXPECT_EQ(shown(seen->outside().topLeft()), shown(QPoint(4, 31)));
}

// The start screen: a border and no title bar, its frame's corner at 4200, 3660 and
// 6705 x 3615 inside; Frame1 fills the inside from its corner, so its controls stand
// where the design puts them.
TEST_F(Windows, TheStartScreenStandsAsDesignedWithStartInItsGreen) {
    const std::optional<Measured> seen = measure(startScreen());
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(shown(seen->inside.size()), shown(QSize(447, 241)));
    EXPECT_EQ(shown(seen->outside().topLeft()), shown(QPoint(280, 244)));
    EXPECT_EQ(seen->frame.top(), seen->frame.left()) << "a title bar over the start screen";
    const QPoint inside = seen->inside.topLeft();

    // Picture1, the black logo box: 240, 720, 6255 x 1455, to the pixel.
    const QPoint logoRow = inside + QPoint(0, 48 + 4);
    const auto across = span(QRect(logoRow, QSize(447, 1)), 0x000000);
    ASSERT_TRUE(across.has_value()) << "no logo box";
    EXPECT_EQ(across->first, inside.x() + 16);
    EXPECT_EQ(across->second, inside.x() + 16 + 417 - 1);
    const auto down = span(QRect(inside + QPoint(16 + 4, 0), QSize(1, 241)), 0x000000);
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->first, inside.y() + 48);
    EXPECT_EQ(down->second, inside.y() + 48 + 97 - 1);

    // START, Command1: 4800, 3120, 1455 x 375 (320, 208, 97 x 25 pixels), a flat face
    // of 0x00C000 within a bevel of one pixel.
    constexpr QRgb kGreen = 0x00C000;
    const QRect start(inside + QPoint(320, 208), QSize(97, 25));
    const auto face = span(QRect(QPoint(inside.x(), start.top() + 6), QSize(447, 1)), kGreen);
    ASSERT_TRUE(face.has_value()) << "START shows no 0x00C000";
    EXPECT_EQ(face->first, start.left() + 1);
    EXPECT_EQ(face->second, start.right() - 1);
    const auto height = span(QRect(QPoint(start.left() + 8, inside.y()), QSize(1, 241)), kGreen);
    ASSERT_TRUE(height.has_value());
    EXPECT_EQ(height->first, start.top() + 1);
    EXPECT_EQ(height->second, start.bottom() - 1);
    // Flat: the whole face beside the caption is the one colour, no gradient.
    const QImage beside = desktop.grab(QRect(start.topLeft() + QPoint(5, 5), QSize(12, 15)));
    for (int y = 0; y < beside.height(); ++y) {
        for (int x = 0; x < beside.width(); ++x) {
            ASSERT_EQ(beside.pixel(x, y) & 0xFFFFFF, kGreen) << "at " << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace quorvel::testing
