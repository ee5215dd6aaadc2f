// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialogs/dialog.h"

#include "dialogtesting.h"

namespace quorvel::testing {
namespace {

using dialogs::Dialog;

class SoundDialog : public ::testing::Test {
protected:
    // Clicking OK alone is not enough: processDeletes() lets the dialog's deferred deletion run,
    // so the QPointer turns null and the tests can check dialog.isNull() right after this call.
    void pressOk(QPointer<Dialog>& dialog) {
        QTest::mouseClick(dialog->Command1(), Qt::LeftButton);
        processDeletes();
    }

    // A new Table for each test, because gtest builds a new fixture per TEST_F. Its form holds the
    // sound setting that the dialog reads when it opens and writes when an option is clicked.
    Table table;
};

// With no earlier choice and no outside setting, the dialog opens on Option1. The form's flag and
// the model's SoundCO control both stay on.
TEST_F(SoundDialog, FirstOpeningMarksSoundOnAndKeepsTheSoundOn) {
    QPointer<Dialog> dialog = openDialog<Dialog>(table);
    EXPECT_TRUE(dialog->Option1()->isChecked());
    EXPECT_FALSE(dialog->Option2()->isChecked());
    EXPECT_TRUE(table.form.soundOn());
    EXPECT_TRUE(table.form.model().SoundCO.Enabled());
    pressOk(dialog);
}

TEST_F(SoundDialog, SoundOffLastsOverOkAndReopening) {
    QPointer<Dialog> dialog = openDialog<Dialog>(table);
    QTest::mouseClick(dialog->Option2(), Qt::LeftButton);
    // The choice works at once, before OK.
    EXPECT_FALSE(table.form.model().SoundCO.Enabled());
    pressOk(dialog);
    // OK destroys the dialog and leaves the form enabled, yet the off choice is still in the
    // model.
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(table.form.isEnabled());

    // Reopening reads the setting back from the form, so the dialog shows Option2 checked and
    // sound stays off.
    dialog = openDialog<Dialog>(table);
    EXPECT_FALSE(dialog->Option1()->isChecked());
    EXPECT_TRUE(dialog->Option2()->isChecked());
    EXPECT_FALSE(table.form.model().SoundCO.Enabled());

    // Back on before OK: sounds play again from the next play point.
    QTest::mouseClick(dialog->Option1(), Qt::LeftButton);
    EXPECT_TRUE(table.form.model().SoundCO.Enabled());
    EXPECT_FALSE(dialog->Option2()->isChecked());
    pressOk(dialog);
}

// The sound changed elsewhere than in the dialog (saved settings read at start,
// "Restore defaults") is what the dialog opens on, and opening it changes nothing,
// whatever was chosen in it before.
TEST_F(SoundDialog, OpensOnTheSoundSetElsewhereAndChangesNothing) {
    // Each row is a separate history. chosenBefore is the object name of the radio button clicked
    // in an earlier opening; setElsewhere is the value then written straight to the form with
    // setSoundOn, without going through the dialog.
    struct Row {
        const char* name;
        // Chosen in the dialog first (Option1 or Option2), or nothing.
        const char* chosenBefore;
        bool setElsewhere;
    };
    const Row rows[] = {
        {"saved sound off, first opening", nullptr, false},
        {"saved sound on, first opening", nullptr, true},
        {"sound off chosen, then defaults restored", "Option2", true},
        {"sound on chosen, then saved sound off", "Option1", false},
    };
    for (const Row& row : rows) {
        // Each row uses a fresh Table, so a choice made in one row cannot carry into the next.
        Table fresh;
        if (row.chosenBefore != nullptr) {
            QPointer<Dialog> before = openDialog<Dialog>(fresh);
            QTest::mouseClick(before->findChild<QRadioButton*>(QLatin1String(row.chosenBefore)),
                              Qt::LeftButton);
            QTest::mouseClick(before->Command1(), Qt::LeftButton);
            processDeletes();
        }
        // The outside write comes last and must win. For example, in row three Option2 (off) was
        // chosen, then setSoundOn(true) runs, so the reopened dialog must show Option1 checked.
        fresh.form.setSoundOn(row.setElsewhere);

        QPointer<Dialog> dialog = openDialog<Dialog>(fresh);
        EXPECT_EQ(dialog->Option1()->isChecked(), row.setElsewhere) << row.name;
        EXPECT_EQ(dialog->Option2()->isChecked(), !row.setElsewhere) << row.name;
        EXPECT_EQ(fresh.form.soundOn(), row.setElsewhere) << row.name;
        // Pressing OK must not write the dialog's old choice back: both the form flag and SoundCO
        // still equal setElsewhere afterwards.
        QTest::mouseClick(dialog->Command1(), Qt::LeftButton);
        processDeletes();
        EXPECT_EQ(fresh.form.soundOn(), row.setElsewhere) << row.name;
        EXPECT_EQ(fresh.form.model().SoundCO.Enabled(), row.setElsewhere) << row.name;
    }
}

// Fixes the object names, captions, geometry and size. It also checks that the window is a
// Qt::Tool with no close-button hint.
TEST_F(SoundDialog, ControlsAreThoseOfTheDesign) {
    QPointer<Dialog> dialog = openDialog<Dialog>(table);
    EXPECT_EQ(dialog->objectName(), QLatin1String("Dialog"));
    EXPECT_EQ(dialog->windowTitle(), QLatin1String("Sound"));
    EXPECT_EQ(dialog->Option1()->text(), QLatin1String("Sound on"));
    EXPECT_EQ(dialog->Option2()->text(), QLatin1String("Sound off"));
    EXPECT_EQ(dialog->Command1()->text(), QLatin1String("OK"));
    EXPECT_EQ(dialog->Option1()->geometry(), QRect(24, 16, 97, 33));
    EXPECT_EQ(dialog->Command1()->geometry(), QRect(16, 104, 81, 25));
    EXPECT_EQ(dialog->size(), QSize(115, 137));
    // Option2 can be found by its object name, which the row-driven test above depends on.
    EXPECT_EQ(dialog->findChild<QRadioButton*>(QStringLiteral("Option2")), dialog->Option2());
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog->windowType(), Qt::Tool);
    pressOk(dialog);
}

}  // namespace
}  // namespace quorvel::testing
