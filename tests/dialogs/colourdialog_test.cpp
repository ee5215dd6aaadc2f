// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialogs/frmoptions.h"
#include "dialogs/settingsdialog.h"
#include "dialogs/swatchbutton.h"

#include "dialogtesting.h"

namespace quorvel::testing {
namespace {

using dialogs::frmOptions;

// Tests the background colour dialog. Each swatch paints the sample and the table at once, and OK
// keeps the last choice. The sample opens showing the table's colour when it is one the dialog
// applies, a colour outside those changes nothing, and the controls sit where the design places
// them. openFromMenu opens the dialog through the backcolor menu command. shownSample reads the
// colour actually painted on the sample label, so the checks cover both the stored sample and what
// is shown.
QPointer<frmOptions> openFromMenu(MenuTable& table) {
    return openFromMenu<frmOptions>(table, "backcolor", MenuWindows::Window::frmOptions);
}

toolkit::Colour shownSample(const frmOptions& dialog) {
    return dialogs::designColour(dialog.Label_backcolor()->palette().color(QPalette::Window));
}

// Rows are in click order; the last is black, which OK must keep.
TEST(ColourDialog, EachSwatchPaintsTheSampleAndTheTable) {
    struct Row {
        const char* swatch;
        toolkit::Colour face;
        toolkit::Colour applied;
    };
    // The dark red swatch shows a brighter red than the one it applies.
    const Row rows[] = {
        {"change_to_green", 0x0FAC0F, 0x0FAC0F},
        {"change_to_blue", 0x800000, 0x800000},
        {"Command4", 0x000080, 0x000050},
        {"change_to_black", 0x000000, 0x000000},
    };
    MenuTable table;
    QPointer<frmOptions> dialog = openFromMenu(table);
    ASSERT_FALSE(dialog.isNull());
    for (const Row& row : rows) {
        auto* swatch = dialog->findChild<dialogs::SwatchButton*>(QLatin1String(row.swatch));
        ASSERT_NE(swatch, nullptr) << row.swatch;
        // The face is the button's own colour; only Command4's face differs from the colour it
        // applies.
        EXPECT_EQ(swatch->BackColor(), row.face) << row.swatch;
        QTest::mouseClick(swatch, Qt::LeftButton);
        EXPECT_EQ(dialog->sampleColour(), row.applied) << row.swatch;
        EXPECT_EQ(shownSample(*dialog), row.applied) << row.swatch;
        // The table changes on the click itself, before OK.
        EXPECT_EQ(table.form.backColor(), row.applied) << row.swatch;
    }
    // OK keeps the last one.
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    processDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(table.form.isEnabled());
    EXPECT_EQ(table.form.backColor(), frmOptions::kBlack);
}

TEST(ColourDialog, SampleOpensWithTheTablesColour) {
    struct Row {
        const char* table;
        toolkit::Colour colour;
        toolkit::Colour sample;
    };
    // A colour the dialog does not offer leaves the sample at the dialog's own green.
    const Row rows[] = {
        {"black", frmOptions::kBlack, frmOptions::kBlack},
        {"green", frmOptions::kGreen, frmOptions::kGreen},
        {"navy", frmOptions::kNavy, frmOptions::kNavy},
        {"dark red", frmOptions::kDarkRed, frmOptions::kDarkRed},
        {"the dark red swatch's face", frmOptions::kDarkRedFace, frmOptions::kGreen},
        {"grey", 0x808080, frmOptions::kGreen},
    };
    // Each row gets a fresh MenuTable, so each opening sees only that row's colour. The row using
    // Command4's face shows that matching a swatch's face is not enough; only an applied colour is
    // recognised.
    for (const Row& row : rows) {
        MenuTable table;
        table.form.setBackColor(row.colour);
        QPointer<frmOptions> dialog = openFromMenu(table);
        ASSERT_FALSE(dialog.isNull()) << row.table;
        EXPECT_TRUE(dialog->isVisible()) << row.table;
        EXPECT_FALSE(table.form.isEnabled()) << row.table;
        EXPECT_EQ(dialog->sampleColour(), row.sample) << row.table;
        EXPECT_EQ(shownSample(*dialog), row.sample) << row.table;
        // Closed through OK each time, so the table is enabled and the dialog gone before the next
        // row.
        dialog->cmdOK_Click();
        processDeletes();
    }
}

TEST(ColourDialog, AColourChosenShowsInTheSampleAtTheNextOpening) {
    MenuTable table;
    QPointer<frmOptions> dialog = openFromMenu(table);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(shownSample(*dialog), frmOptions::kBlack);  // the table starts black
    QTest::mouseClick(dialog->Command4(), Qt::LeftButton);
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    processDeletes();
    ASSERT_TRUE(dialog.isNull());

    // The same QPointer is reused for a new dialog once the first has been confirmed deleted.
    dialog = openFromMenu(table);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(shownSample(*dialog), frmOptions::kDarkRed);
    dialog->cmdOK_Click();
    EXPECT_EQ(table.form.backColor(), frmOptions::kDarkRed);
}

TEST(ColourDialog, AColourOutsideTheFourLeavesTheTableAlone) {
    MenuTable table;
    table.form.setBackColor(frmOptions::kNavy);
    QPointer<frmOptions> dialog = openFromMenu(table);
    ASSERT_FALSE(dialog.isNull());
    dialog->setSampleColour(0x000080);  // the dark red swatch's face, not a table colour
    // Applying explicitly shows that the refusal does not depend on OK.
    dialog->applyChosenColour();
    EXPECT_EQ(table.form.backColor(), frmOptions::kNavy);
    dialog->cmdOK_Click();
    EXPECT_EQ(table.form.backColor(), frmOptions::kNavy);
}

TEST(ColourDialog, ControlsAreThoseOfTheDesign) {
    MenuTable table;
    QPointer<frmOptions> dialog = openFromMenu(table);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->windowTitle(), QLatin1String("Background color"));
    EXPECT_EQ(dialog->windowType(), Qt::Tool);
    EXPECT_EQ(dialog->size(), QSize(199, 171));
    EXPECT_EQ(dialog->cmdOK()->text(), QLatin1String("&OK"));
    EXPECT_EQ(dialog->Label_backcolor()->objectName(), QLatin1String("Label_backcolor"));
    EXPECT_EQ(dialog->Label_backcolor()->geometry(), QRect(8, 48, 185, 57));
    // The swatches stand 48 pixels apart, 41 wide plus a 7-pixel gap, giving lefts of 8, 56, 104
    // and 152.
    const int lefts[] = {8, 56, 104, 152};
    int i = 0;
    // Each is cast to QWidget* so the braced list has one element type, as an initializer-list
    // range-for requires; green, black, blue, Command4 is their order from left to right.
    for (QWidget* swatch : {static_cast<QWidget*>(dialog->change_to_green()),
                            static_cast<QWidget*>(dialog->change_to_black()),
                            static_cast<QWidget*>(dialog->change_to_blue()),
                            static_cast<QWidget*>(dialog->Command4())}) {
        EXPECT_EQ(swatch->geometry(), QRect(lefts[i++], 8, 41, 25))
            << swatch->objectName().toStdString();
    }
    dialog->cmdOK_Click();
}

}  // namespace
}  // namespace quorvel::testing
