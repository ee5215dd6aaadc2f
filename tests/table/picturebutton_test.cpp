// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "resources/resourcelibrary.h"
#include "table/picturebutton.h"

#include "tablewindow.h"

namespace quorvel::testing {
namespace {

using table::PictureButton;

// True when the drawing appears whole in the shot, bar the one-pixel rim that the
// button's bevel may cover; wherever the button centres it.
bool showsPicture(const QImage& shot, const QImage& drawing) {
    // Both images go to RGB32 so that pixel() returns comparable values whatever formats the grab
    // and the resource arrive in.
    const QImage a = shot.convertToFormat(QImage::Format_RGB32);
    const QImage b = drawing.convertToFormat(QImage::Format_RGB32);
    // Tries every offset where the whole drawing fits inside the shot. A drawing larger than the
    // shot has no such offset, so the result is false.
    for (int dy = 0; dy + b.height() <= a.height(); ++dy) {
        for (int dx = 0; dx + b.width() <= a.width(); ++dx) {
            bool same = true;
            // Rows and columns 0 and size-1 are skipped, which leaves out the bevel rim. A drawing
            // two pixels high or less has no inner rows, so the first offset already counts as a
            // match.
            for (int y = 1; same && y < b.height() - 1; ++y) {
                for (int x = 1; x < b.width() - 1; ++x) {
                    if (a.pixel(dx + x, dy + y) != b.pixel(x, y)) {
                        same = false;
                        // This leaves only the column loop; the same check in the row loop's
                        // condition ends the row scan.
                        break;
                    }
                }
            }
            if (same) {
                return true;
            }
        }
    }
    return false;
}

// One button, named as in the design, and the picture names expected in its up, held and disabled
// states.
struct LookRow {
    const char* button;
    const char* normal;
    const char* down;
    const char* disabled;
};

class ButtonLooks : public ::testing::TestWithParam<LookRow> {};

TEST_P(ButtonLooks, NormalWhileUpPressedWhileHeldDownDisabledWhileDisabled) {
    const LookRow& row = GetParam();
    TableWindow table;
    auto* button = table.widget<PictureButton>(row.button);
    ASSERT_NE(button, nullptr);
    toolkit::Control* control = table.form.model().find(row.button);
    // The control is enabled through the model, not the widget, because the start screen leaves
    // some buttons such as GIVE disabled. Every later state change also goes through the model and
    // must reach the widget.
    control->setEnabled(true);

    // shownPicture checks the name chosen, and showsPicture checks the pixels drawn. The window is
    // at design size, so the scale-1 picture is compared.
    EXPECT_EQ(button->shownPicture(), QLatin1String(row.normal));
    EXPECT_TRUE(showsPicture(button->grab().toImage(),
                             resources::pictureImage(QString::fromLatin1(row.normal), 1)));

    // A press with no release keeps the button held, so the held picture must show.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(button->shownPicture(), QLatin1String(row.down));
    EXPECT_TRUE(showsPicture(button->grab().toImage(),
                             resources::pictureImage(QString::fromLatin1(row.down), 1)));
    // Released outside: no click, back to the normal look.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(button->shownPicture(), QLatin1String(row.normal));

    // Disabling through the model must switch the widget to its disabled picture.
    control->setEnabled(false);
    EXPECT_EQ(button->shownPicture(), QLatin1String(row.disabled));
    EXPECT_TRUE(showsPicture(button->grab().toImage(),
                             resources::pictureImage(QString::fromLatin1(row.disabled), 1)));
}

// Each instance is named after its button, so the names must stay unique and be valid test-name
// characters.
INSTANTIATE_TEST_SUITE_P(
    PictureButton, ButtonLooks,
    ::testing::Values(LookRow{"coin1", "BUTTON1", "COIN1_PRESSED", "COIN1_DISABLED"},
                      LookRow{"coin3", "102", "COIN3_PRESSED", "COIN3_DISABLED"},
                      LookRow{"coin5", "COIN5", "COIN5_PRESSED", "COIN5_DISABLED"},
                      // No pressed picture of its own: the normal one stays while held.
                      LookRow{"GIVE", "DRAW", "DRAW", "DRAW_DISABLED"},
                      LookRow{"Comm_Take", "TAKEWIN", "TAKEWIN", "TAKEWIN_DISABLED"}),
    [](const auto& param) { return std::string(param.param.button); });

TEST(PictureButton, PlainButtonShowsItsBackColour) {
    TableWindow table;
    auto* red = table.widget<PictureButton>("red");
    EXPECT_TRUE(red->shownPicture().isEmpty());
    const QImage shot = red->grab().toImage();
    // The centre pixel is sampled so that the bevel at the edges does not affect the colour
    // compared.
    EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), QColor(0xFF, 0xC0, 0xC0));
}

TEST(PictureButton, CarriesTheTooltipsOfTheDesign) {
    TableWindow table;
    for (const char* coin : {"coin1", "coin2", "coin3", "coin4", "coin5"}) {
        EXPECT_EQ(table.widget(coin)->toolTip(), QStringLiteral("Deal cards!")) << coin;
    }
    EXPECT_EQ(table.widget("red")->toolTip(), QStringLiteral("Gamble!"));
    // GIVE has no tooltip at all, which differs from an empty design text only if the view sets
    // one.
    EXPECT_TRUE(table.widget("GIVE")->toolTip().isEmpty());
}

TEST(PictureButton, DisabledWindowLeavesTheButtonsLookingAsTheyWere) {
    TableWindow table;
    table.form.setEnabled(false);
    // Disabling the whole form keeps each control's own look: coin2 shows its normal picture, and
    // GIVE keeps the disabled look it starts with.
    EXPECT_EQ(table.widget<PictureButton>("coin2")->shownPicture(), QStringLiteral("BUTTON2"));
    EXPECT_EQ(table.widget<PictureButton>("GIVE")->shownPicture(), QStringLiteral("DRAW_DISABLED"));
    // And it takes no clicks.
    QTest::mouseClick(table.widget("coin2"), Qt::LeftButton);
    // No credit is taken, so the click on the disabled window never reached the game.
    EXPECT_EQ(table.form.machine().state().credits, 0);
}

TEST(PictureButton, DrawsSharpAtTwiceTheDesignSize) {
    TableWindow table(QSize(2048, 1442));
    auto* coin = table.widget<PictureButton>("coin4");
    // The 1442-pixel-high area gives factor 2, so the drawing must match the factor-2 picture
    // pixel for pixel.
    EXPECT_TRUE(showsPicture(coin->grab().toImage(), resources::pictureImage(u"COIN4", 2)));
}

}  // namespace
}  // namespace quorvel::testing
