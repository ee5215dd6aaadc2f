// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdint>
#include <optional>

#include "dialogs/dialog.h"

#include "dialogtesting.h"

namespace quorvel::testing {
namespace {

using dialogs::Dialog;

// Each test starts as the process does: the class's variables empty and zero.
class SoundDialog : public ::testing::Test {
protected:
    void SetUp() override {
        Dialog::soundChoice.reset();
        Dialog::soundOffFlag = 0;
        Dialog::loadCount = 0;
    }

    void pressOk(QPointer<Dialog>& dialog) {
        QTest::mouseClick(dialog->Command1(), Qt::LeftButton);
        processDeletes();
    }

    Table table;
};

TEST_F(SoundDialog, FirstOpeningSelectsSoundOnAndKeepsTheSoundOn) {
    QPointer<Dialog> dialog = openDialog<Dialog>(table);
    EXPECT_TRUE(dialog->Option1()->isChecked());
    EXPECT_FALSE(dialog->Option2()->isChecked());
    EXPECT_TRUE(table.form.model().SoundCO.Enabled());
    EXPECT_EQ(Dialog::soundChoice, std::optional<int>(1));
    EXPECT_EQ(Dialog::soundOffFlag, 0);
    EXPECT_EQ(Dialog::loadCount, 1);
}

TEST_F(SoundDialog, SoundOffLastsOverOkAndReopening) {
    QPointer<Dialog> dialog = openDialog<Dialog>(table);
    QTest::mouseClick(dialog->Option2(), Qt::LeftButton);
    // The choice works at once, before OK.
    EXPECT_FALSE(table.form.model().SoundCO.Enabled());
    pressOk(dialog);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(table.form.isEnabled());

    dialog = openDialog<Dialog>(table);
    EXPECT_FALSE(dialog->Option1()->isChecked());
    EXPECT_TRUE(dialog->Option2()->isChecked());
    EXPECT_FALSE(table.form.model().SoundCO.Enabled());
    EXPECT_EQ(Dialog::soundChoice, std::optional<int>(0));
    EXPECT_EQ(Dialog::soundOffFlag, 1);

    // Back on before OK: sounds play again from the next play point.
    QTest::mouseClick(dialog->Option1(), Qt::LeftButton);
    EXPECT_TRUE(table.form.model().SoundCO.Enabled());
    EXPECT_FALSE(dialog->Option2()->isChecked());
    pressOk(dialog);
}

TEST_F(SoundDialog, ReopeningAppliesTheRememberedChoiceAgain) {
    QPointer<Dialog> dialog = openDialog<Dialog>(table);
    pressOk(dialog);
    // Something else turned the switch off; the dialog opening with "Sound on"
    // selected runs that option's click, which turns it back on.
    table.form.setSoundOn(false);
    dialog = openDialog<Dialog>(table);
    EXPECT_TRUE(dialog->Option1()->isChecked());
    EXPECT_TRUE(table.form.model().SoundCO.Enabled());
    pressOk(dialog);
}

TEST_F(SoundDialog, SoundChoiceReadsFalseWhenEmpty) {
    struct Row {
        std::optional<int> value;
        bool truth;
    };
    for (const Row& row : {Row{std::nullopt, false}, Row{0, false}, Row{1, true}}) {
        EXPECT_EQ(Dialog::truth(row.value), row.truth) << row.value.value_or(-1);
    }
}

TEST_F(SoundDialog, LoadCountCountsOpeningsAndStopsAtTheLargest16BitCount) {
    struct Row {
        std::int16_t before;
        std::int16_t after;
    };
    const Row rows[] = {{0, 1}, {1, 2}, {32766, 32767}, {32767, 32767}};
    for (const Row& row : rows) {
        Dialog::loadCount = row.before;
        QPointer<Dialog> dialog = openDialog<Dialog>(table);
        EXPECT_EQ(Dialog::loadCount, row.after) << row.before;
        pressOk(dialog);
    }
}

TEST_F(SoundDialog, AtTheStoppedCountTheLastChoiceStillShows) {
    Dialog::loadCount = 32767;
    Dialog::soundChoice = 0;
    Dialog::soundOffFlag = 1;
    table.form.setSoundOn(false);
    QPointer<Dialog> dialog = openDialog<Dialog>(table);
    EXPECT_FALSE(dialog->Option1()->isChecked());
    EXPECT_TRUE(dialog->Option2()->isChecked());
    EXPECT_FALSE(table.form.model().SoundCO.Enabled());
    pressOk(dialog);
}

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
    EXPECT_EQ(dialog->findChild<QRadioButton*>(QStringLiteral("Option2")), dialog->Option2());
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog->windowType(), Qt::Tool);
    pressOk(dialog);
}

}  // namespace
}  // namespace quorvel::testing
