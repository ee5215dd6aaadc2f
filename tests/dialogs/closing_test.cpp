// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <functional>

#include "dialogs/coverbutton.h"
#include "dialogs/dialog.h"
#include "dialogs/dialog2.h"
#include "dialogs/dialog4.h"
#include "dialogs/frmoptions.h"
#include "dialogs/frmoptions1.h"

#include "dialogtesting.h"
#include "picturefolder.h"
#include "windowmanager.h"

namespace quorvel::testing {
namespace {

using dialogs::SettingsDialog;

// Checks the window behaviour shared by the five settings dialogs. Each has a title bar without
// close, minimise, maximise or system-menu hints, and disables the table while open. The table is
// enabled again once the dialog is left by its own button, a forced close, Escape or the window
// manager. The cover dialog has no leaving button, so it ignores the outside closes and is closed
// by the program. MenuDialog rows open dialogs through menu commands and check that no setting
// changes, and single tests pin the forced closes of two dialogs and a dialog parented to the
// table.
struct Window {
    const char* name;
    std::function<QPointer<SettingsDialog>(Table&)> open;
    // The button that leaves the window; none for the cover dialog, which is
    // left by choosing a back.
    const char* closingButton;
};

// Wraps openDialog for one dialog type into a function returning the common SettingsDialog
// pointer, so rows of different types fit one table.
template <typename Dialog>
std::function<QPointer<SettingsDialog>(Table&)> opener() {
    return [](Table& table) { return QPointer<SettingsDialog>(openDialog<Dialog>(table)); };
}

// Each name must equal the dialog's objectName, which HasATitleButNoCloseBox checks.
const Window kWindows[] = {
    {"Dialog", opener<dialogs::Dialog>(), "Command1"},
    {"Dialog2", opener<dialogs::Dialog2>(), "OKButton"},
    {"frmOptions", opener<dialogs::frmOptions>(), "cmdOK"},
    {"frmOptions1", opener<dialogs::frmOptions1>(), nullptr},
    {"Dialog4", opener<dialogs::Dialog4>(), "Command1"},
};

// The ways a player closes a window from outside it.
struct OutsideClose {
    const char* name;
    std::function<void(QWidget*)> close;
};

// EscapeAndTheWindowManagersCloseActAsItsOwnButton tries both ways in turn, each on a freshly
// opened dialog.
const OutsideClose kOutsideCloses[] = {
    {"Escape", [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); }},
    {"window manager", [](QWidget* window) { windowManagerCloses(window); }},
};

// gtest builds a new fixture for each test, so every test gets its own folder and table. The
// folder, declared first, is constructed before the table and destroyed after it.
class Closing : public ::testing::TestWithParam<Window> {
protected:
    PictureFolder folder;  // Dialog4 lists the current folder
    Table table;
};

TEST_P(Closing, HasATitleButNoCloseBox) {
    QPointer<SettingsDialog> dialog = GetParam().open(table);
    EXPECT_EQ(dialog->objectName(), QLatin1String(GetParam().name));
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    dialog->close();
}

TEST_P(Closing, ItsOwnButtonEnablesTheTableAndUnloads) {
    const Window& window = GetParam();
    // The cover dialog's row has no leaving button, so this test does not apply to it.
    if (window.closingButton == nullptr) {
        GTEST_SKIP() << "left by choosing a back (see the cover dialog's tests)";
    }
    QPointer<SettingsDialog> dialog = window.open(table);
    // The table must be disabled while the dialog is open.
    EXPECT_FALSE(table.form.isEnabled());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(window.closingButton)),
                      Qt::LeftButton);
    // Deletion is awaited with processDeletes before the QPointer is checked.
    processDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(table.form.isEnabled());
}

TEST_P(Closing, AForcedCloseEnablesTheTableToo) {
    QPointer<SettingsDialog> dialog = GetParam().open(table);
    // close() returns true when the window accepted being closed, and it must do so here for every
    // row, the cover dialog included.
    EXPECT_TRUE(dialog->close());
    processDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(table.form.isEnabled());
}

// Escape and the window manager's close (its close box, its key) stand for the
// window's own button, which leaves it without a change. The cover dialog has no such
// button, every one of its buttons chooses a back, so it takes neither.
TEST_P(Closing, EscapeAndTheWindowManagersCloseActAsItsOwnButton) {
    const Window& window = GetParam();
    // For the cover dialog, leaves is false, so after each outside close the dialog must still
    // exist and the table must stay disabled.
    const bool leaves = window.closingButton != nullptr;
    for (const OutsideClose& outside : kOutsideCloses) {
        // Opened anew for each way of closing, on the same table.
        QPointer<SettingsDialog> dialog = window.open(table);
        outside.close(dialog.data());
        processDeletes();
        EXPECT_EQ(dialog.isNull(), leaves) << outside.name;
        EXPECT_EQ(table.form.isEnabled(), leaves) << outside.name;
        if (!dialog.isNull()) {
            EXPECT_TRUE(dialog->isVisible()) << outside.name;
            dialog->close();  // the program's own close, as when the table unloads it
            processDeletes();
            EXPECT_TRUE(dialog.isNull()) << outside.name;
        }
        // Either way, the table ends enabled before the next way is tried.
        EXPECT_TRUE(table.form.isEnabled()) << outside.name;
    }
}

TEST_P(Closing, EachOpeningIsAFreshWindow) {
    QPointer<SettingsDialog> first = GetParam().open(table);
    first->close();
    processDeletes();
    // The first dialog was deleted before the second opened, so a non-null second is a new object,
    // not the first one reused.
    QPointer<SettingsDialog> second = GetParam().open(table);
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(second.isNull());
    second->close();
}

INSTANTIATE_TEST_SUITE_P(SettingsDialogs, Closing, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& row) {
                             return std::string(row.param.name);
                         });

// Each settings dialog as the menu opens it, and the button that leaves it (none for
// the cover dialog, which the program closes, as the table's unloading does).
struct MenuDialog {
    const char* command;
    MenuWindows::Window window;
    const char* closingButton;
};

// command is the menu command passed to openFromMenu, and its text also names the test.
const MenuDialog kMenuDialogs[] = {
    {"soundconf", MenuWindows::Window::Dialog, "Command1"},
    {"gspeed", MenuWindows::Window::Dialog2, "OKButton"},
    {"backcolor", MenuWindows::Window::frmOptions, "cmdOK"},
    {"deckblatt", MenuWindows::Window::frmOptions1, nullptr},
    {"backgroundpicture", MenuWindows::Window::Dialog4, "Command1"},
};

class SettingsKept : public ::testing::TestWithParam<MenuDialog> {};

// The settings as saved (every one away from its default), or as "Restore defaults"
// set them after other choices: opening a dialog and leaving it changes none of them.
TEST_P(SettingsKept, OpeningAndLeavingADialogChangesNoSetting) {
    const MenuDialog& row = GetParam();
    PictureFolder folder;
    folder.addJpeg(QStringLiteral("saved.jpg"));
    // Every field is set away from its default, with the background pointing at a real JPEG in the
    // folder.
    engine::Settings saved;
    saved.soundOn = false;
    saved.speed = engine::Settings::kFast;
    saved.cover = "104";
    saved.backColour = dialogs::frmOptions::kNavy;
    saved.backgroundPicture = folder.file(QStringLiteral("saved.jpg")).toStdString();
    saved.advice = true;
    MenuTable table;
    // Two passes on one table: first the saved settings, then a default-constructed Settings.
    for (const engine::Settings& before : {saved, engine::Settings{}}) {
        // The passes are labelled by soundOn, which saved sets to false.
        SCOPED_TRACE(before.soundOn ? "defaults restored" : "saved");
        // Applying saved first means before is always reached from the saved values, never from
        // whatever the previous pass left.
        table.form.setSettings(saved);
        table.form.setSettings(before);
        QPointer<SettingsDialog> dialog =
            openFromMenu<SettingsDialog>(table, row.command, row.window);
        ASSERT_FALSE(dialog.isNull());
        EXPECT_EQ(table.form.settings(), before) << "as it opened";
        // The cover dialog has no leaving button, so the program's close takes its place.
        if (row.closingButton != nullptr) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(row.closingButton)),
                              Qt::LeftButton);
        } else {
            dialog->close();
        }
        processDeletes();
        EXPECT_TRUE(dialog.isNull());
        EXPECT_TRUE(table.form.isEnabled());
        EXPECT_EQ(table.form.settings(), before) << "after leaving";
        // The sound control's enabled state must follow soundOn.
        EXPECT_EQ(table.form.model().SoundCO.Enabled(), before.soundOn);
    }
}

INSTANTIATE_TEST_SUITE_P(SettingsDialogs, SettingsKept, ::testing::ValuesIn(kMenuDialogs),
                         [](const ::testing::TestParamInfo<MenuDialog>& row) {
                             return std::string(row.param.command);
                         });

TEST(ForcedClose, OfTheColourDialogKeepsTheSampleColourLikeOk) {
    PictureFolder folder;
    Table table;
    QPointer<dialogs::frmOptions> dialog = openDialog<dialogs::frmOptions>(table);
    // The sample is changed without OK; the forced close below must still apply it.
    dialog->setSampleColour(dialogs::frmOptions::kNavy);
    // There is no processDeletes here: the colour is checked right after close.
    dialog->close();
    EXPECT_EQ(table.form.backColor(), dialogs::frmOptions::kNavy);
    EXPECT_TRUE(table.form.isEnabled());
}

TEST(ForcedClose, OfTheCoverDialogBeforeAChoiceKeepsTheCover) {
    Table table;
    // 105 is distinct from the 103 that Command3 picks in the next test, so keeping it is visible.
    table.form.setCover("105");
    QPointer<dialogs::frmOptions1> dialog = openDialog<dialogs::frmOptions1>(table);
    dialog->close();
    processDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(table.form.model().Label1.Caption(), "105");
    EXPECT_TRUE(table.form.isEnabled());
}

TEST(ForcedClose, OfTheCoverDialogDuringThePauseKeepsTheChoice) {
    Table table;
    QPointer<dialogs::frmOptions1> dialog = openDialog<dialogs::frmOptions1>(table);
    // Command3 picks the back captioned 103, and the close follows at once, within the pause after
    // the choice.
    dialog->Command3_Click();
    dialog->close();
    processDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(table.form.model().Label1.Caption(), "103");
    EXPECT_TRUE(table.form.isEnabled());
}

TEST(Parent, TheTableAsParentDoesNotTakeTheDialogDownWithIt) {
    Table table;
    // Parented to the table's form, yet checked below to be its own window.
    QPointer<dialogs::Dialog2> dialog = new dialogs::Dialog2(table.form, &table.form);
    dialog->show();
    // Disabling the table, as an open dialog does, must leave the dialog enabled so its OK can
    // still be clicked.
    table.form.setEnabled(false);
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_TRUE(dialog->isWindow());
    QTest::mouseClick(dialog->OKButton(), Qt::LeftButton);
    // OK re-enables the table.
    EXPECT_TRUE(table.form.isEnabled());
}

}  // namespace
}  // namespace quorvel::testing
