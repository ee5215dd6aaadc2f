// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <array>
#include <string>

#include "dialogs/coverbutton.h"
#include "dialogs/frmoptions1.h"
#include "table/tableview.h"

#include "dialogtesting.h"
#include "windowmanager.h"

namespace quorvel::testing {
namespace {

using dialogs::CoverButton;
using dialogs::frmOptions1;

// One row per back button: the button's object name, the picture id a click writes to the table
// and the button shows at rest, the button's x position, and the exact picture name the test
// expects while the button is disabled.
struct Cover {
    const char* button;
    const char* id;
    int left;
    const char* disabledLook;
};

// Left to right as the dialog shows them.
const std::array<Cover, 4> kCovers{{
    {"Command1", "101", 16, "101_DISABLED"},
    {"Command2", "104", 96, "greyed 104"},
    {"Command4", "105", 176, "greyed 105"},
    {"Command3", "103", 256, "greyed 103"},
}};

// Looks the button up by object name among the dialog's children; a missing name gives nullptr,
// which the first test asserts against before using it.
CoverButton* coverButton(frmOptions1& dialog, const char* name) {
    return dialog.findChild<CoverButton*>(QLatin1String(name));
}

// Long enough for the pause on a busy machine; the pause itself is 0.3 s.
constexpr int kPauseWaitMs = 5000;

// Whether the dialog is gone once its pause is over; a GoogleTest check on the
// answer fails the test when it never closes.
bool closesAfterThePause(const QPointer<frmOptions1>& dialog) {
    // qWaitFor keeps processing events until the lambda is true or the time runs out; the QPointer
    // turns null only once the dialog object is deleted, so a merely hidden dialog still counts as
    // open.
    return QTest::qWaitFor([&dialog] { return dialog.isNull(); }, kPauseWaitMs);
}

// Every button sits at y 16 with size 73 by 97, and the x positions step by 80 (16, 96, 176, 256);
// for each one the rest, pressed and disabled pictures are checked in turn.
TEST(CoverDialog, ButtonsShowTheFourBacksInTheirLooks) {
    Table table;
    QPointer<frmOptions1> dialog = openDialog<frmOptions1>(table);
    for (const Cover& cover : kCovers) {
        CoverButton* button = coverButton(*dialog, cover.button);
        ASSERT_NE(button, nullptr) << cover.button;
        EXPECT_EQ(button->geometry(), QRect(cover.left, 16, 73, 97)) << cover.button;
        EXPECT_EQ(button->shownPicture(), QLatin1String(cover.id)) << cover.button;
        button->setDown(true);
        // The pressed look is the id with a suffix, e.g. "104" shows "104_PRESSED" while down.
        EXPECT_EQ(button->shownPicture(), QLatin1String(cover.id) + QLatin1String("_PRESSED"))
            << cover.button;
        // Released before disabling, so the disabled check sees only the disabled state and not
        // pressed and disabled together.
        button->setDown(false);
        button->setEnabled(false);
        EXPECT_EQ(button->shownPicture(), QLatin1String(cover.disabledLook)) << cover.button;
        // Re-enabled so the dialog is left as it opened.
        button->setEnabled(true);
    }
    EXPECT_EQ(dialog->windowTitle(), QLatin1String("Cover"));
    EXPECT_EQ(dialog->size(), QSize(348, 133));
}

// A fresh table and dialog for each button, each starting from cover 103, so the Command3 row
// writes the id that is already current while the other three change it.
TEST(CoverDialog, AClickWritesTheIdPausesAndCloses) {
    for (const Cover& cover : kCovers) {
        Table table;
        table.form.setCover("103");
        QPointer<frmOptions1> dialog = openDialog<frmOptions1>(table);
        QTest::mouseClick(coverButton(*dialog, cover.button), Qt::LeftButton);

        EXPECT_EQ(table.form.model().Label1.Caption(), cover.id) << cover.button;
        EXPECT_TRUE(dialog->isPausing());
        // Comparing addresses within kCovers is true for exactly one row, the clicked one: during
        // the pause only that button stays enabled.
        for (const Cover& other : kCovers) {
            EXPECT_EQ(coverButton(*dialog, other.button)->isEnabled(), &other == &cover)
                << cover.button << " " << other.button;
        }
        // The table stays disabled through the pause.
        EXPECT_FALSE(table.form.isEnabled());
        // ASSERT ends the iteration if the dialog never closes, so the checks on the re-enabled
        // table are never made against an open dialog.
        ASSERT_TRUE(closesAfterThePause(dialog));
        EXPECT_TRUE(table.form.isEnabled());
        // The caption written at the click survives the close.
        EXPECT_EQ(table.form.model().Label1.Caption(), cover.id);
    }
}

// The first click starts the pause; any input during it must produce no clicked signal, and the
// first choice, 104, must be the one kept.
TEST(CoverDialog, ThePauseTakesNoInput) {
    Table table;
    QPointer<frmOptions1> dialog = openDialog<frmOptions1>(table);
    CoverButton* chosen = dialog->Command2();
    QTest::mouseClick(chosen, Qt::LeftButton);
    // The spy is created after the first click, so it counts only the clicks tried during the
    // pause.
    QSignalSpy clicks(chosen, &QAbstractButton::clicked);
    QTest::mouseClick(chosen, Qt::LeftButton);
    QTest::keyClick(chosen, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 0);
    ASSERT_TRUE(closesAfterThePause(dialog));
    EXPECT_EQ(table.form.model().Label1.Caption(), "104");
}

// The dialog cannot be left without choosing a back: Escape and the window manager's
// close change nothing, before the choice and during the pause after it.
TEST(CoverDialog, StaysThroughEscapeAndTheWindowManagersCloseUntilABackIsChosen) {
    Table table;
    table.form.setCover("105");
    QPointer<frmOptions1> dialog = openDialog<frmOptions1>(table);
    // Deferred deletes run first, so a dialog whose close only scheduled deleteLater already reads
    // as null. Open means visible, the table still disabled and the caption still 105.
    auto stillOpen = [&] {
        processDeletes();
        return !dialog.isNull() && dialog->isVisible() && !table.form.isEnabled() &&
               table.form.model().Label1.Caption() == "105";
    };
    QTest::keyClick(dialog.data(), Qt::Key_Escape);
    ASSERT_TRUE(stillOpen()) << "after Escape";
    // Escape is also sent to a button, because a key event goes to the widget it is sent to, and
    // the dialog may see it only through the button.
    QTest::keyClick(dialog->Command2(), Qt::Key_Escape);
    ASSERT_TRUE(stillOpen()) << "after Escape on a button";
    windowManagerCloses(dialog.data());
    ASSERT_TRUE(stillOpen()) << "after the window manager's close";

    // Command3 writes 103; the window manager's close that follows falls inside the pause.
    QTest::mouseClick(dialog->Command3(), Qt::LeftButton);
    windowManagerCloses(dialog.data());
    // If that close had scheduled a deletion, the pointer would now be null.
    processDeletes();
    ASSERT_FALSE(dialog.isNull()) << "the pause was cut short";
    EXPECT_TRUE(dialog->isPausing());
    ASSERT_TRUE(closesAfterThePause(dialog));
    EXPECT_EQ(table.form.model().Label1.Caption(), "103");
    EXPECT_TRUE(table.form.isEnabled());
}

// Table starts on cover 101 and Command1's id is 101; the slot is called directly instead of
// clicking.
TEST(CoverDialog, ChoosingTheCurrentBackWritesItAgainAndCloses) {
    Table table;
    QPointer<frmOptions1> dialog = openDialog<frmOptions1>(table);
    dialog->Command1_Click();
    ASSERT_TRUE(closesAfterThePause(dialog));
    EXPECT_EQ(table.form.model().Label1.Caption(), "101");
    EXPECT_TRUE(table.form.isEnabled());
}

TEST(CoverDialog, ABackChosenMidGameShowsOnlyAtTheNextBack) {
    Table table;
    // Deals a hand, then records each of the five card pictures so the test can show that choosing
    // a back does not repaint them.
    table.form.coin1_Click();
    toolkit::Form1Model& model = table.form.model();
    std::array<toolkit::PictureRef, 5> faces;
    for (int position = 0; position < 5; ++position) {
        faces[static_cast<std::size_t>(position)] = model.card(position).Picture();
    }

    QPointer<frmOptions1> dialog = openDialog<frmOptions1>(table);
    dialog->Command2_Click();
    ASSERT_TRUE(closesAfterThePause(dialog));
    for (int position = 0; position < 5; ++position) {
        EXPECT_EQ(model.card(position).Picture(), faces[static_cast<std::size_t>(position)])
            << position;
    }

    // The next back shown is the new one: the draw turns the cards it replaces.
    struct Backs : toolkit::Presenter {
        // Wraps the table's own presenter and forwards every change, so the table keeps drawing
        // normally while the pictures are recorded.
        explicit Backs(toolkit::Presenter& inner) : view(inner) {}
        void propertyChanged(const toolkit::Control& control, toolkit::Property property) override {
            if (property == toolkit::Property::Picture && control.name() == "Bild1") {
                // Only picture changes on Bild1 are kept, in the order they happen; the
                // static_cast relies on Bild1 being an Image.
                pictures.push_back(static_cast<const toolkit::Image&>(control).Picture());
            }
            view.propertyChanged(control, property);
        }
        toolkit::Presenter& view;
        std::vector<toolkit::PictureRef> pictures;
    } backs(table.form.view());
    // The recorder is active only around GIVE_Click. backs is declared after table and is
    // destroyed before it, so the table's own view is put back before the scope ends.
    model.setPresenter(&backs);
    table.form.GIVE_Click();
    model.setPresenter(&table.form.view());
    ASSERT_FALSE(backs.pictures.empty());
    // The first picture Bild1 takes during the draw is the newly chosen back, 104.
    EXPECT_EQ(backs.pictures.front(), toolkit::PictureRef::resource("104"));
}

}  // namespace
}  // namespace quorvel::testing
