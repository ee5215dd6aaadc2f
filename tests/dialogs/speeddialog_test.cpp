// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <limits>

#include "dialogs/dialog2.h"
#include "dialogs/shapewidget.h"
#include "table/tableview.h"

#include "dialogtesting.h"
#include "recordingpresenter.h"

namespace quorvel::testing {
namespace {

using dialogs::Dialog2;
using toolkit::Property;

// Keeps every write of the table's controls while it still shows them on the table.
class RecordedTable : public RecordingPresenter {
public:
    // The constructor puts this recorder in as the model's presenter. The destructor gives the
    // presenter role back to the form's view, and copying is deleted so only one object ever
    // restores it.
    explicit RecordedTable(table::Form1& form) : form_(form) { form_.model().setPresenter(this); }
    ~RecordedTable() override { form_.model().setPresenter(&form_.view()); }
    RecordedTable(const RecordedTable&) = delete;
    RecordedTable& operator=(const RecordedTable&) = delete;

    // Each write is recorded and then passed on to the view, so the widgets stay current and
    // click() can still find them through widgetFor.
    void propertyChanged(const toolkit::Control& control, Property property) override {
        RecordingPresenter::propertyChanged(control, property);
        form_.view().propertyChanged(control, property);
    }

    // The heights a card was given, in order.
    std::vector<int> tops(const std::string& card) const {
        // Takes the card's recorded Top values in write order. std::get throws if a recorded Top
        // is not held as an int32.
        std::vector<int> values;
        for (const toolkit::PropertyValue& value : valuesOf(card, Property::Top)) {
            values.push_back(std::get<std::int32_t>(value));
        }
        return values;
    }

private:
    table::Form1& form_;
};

// Chooses a speed in the dialog the table's menu opens, and closes it with OK.
void chooseSpeed(MenuTable& table, const char* button) {
    // The ASSERTs here only leave this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop their own row.
    QPointer<Dialog2> dialog = openFromMenu<Dialog2>(table, "gspeed", MenuWindows::Window::Dialog2);
    ASSERT_FALSE(dialog.isNull());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    QTest::mouseClick(dialog->OKButton(), Qt::LeftButton);
    processDeletes();
    ASSERT_TRUE(dialog.isNull());
    ASSERT_TRUE(table.form.isEnabled());
}

// A click on one of the table's buttons, where the player sees it.
void click(table::Form1& form, toolkit::Control& control) {
    QTest::mouseClick(form.view().widgetFor(control), Qt::LeftButton);
}

// Only speeds 1, 50 and 100 light the lamp. Every other value shown, including 0, negatives and
// INT_MAX, leaves it at 0x000000. The dialog is closed by calling OKButton_Click directly rather
// than by a click.
TEST(SpeedDialog, LampShowsTheSpeedTheTableHolds) {
    struct Row {
        int speed;
        toolkit::Colour lamp;
    };
    const Row rows[] = {
        {1, 0x0000FF},
        {50, 0x00FFFF},
        {100, 0x00FF00},
        {7, 0x000000},
        {0, 0x000000},
        {-50, 0x000000},
        {std::numeric_limits<int>::max(), 0x000000},
    };
    Table table;
    for (const Row& row : rows) {
        table.form.setGameSpeed(row.speed);
        QPointer<Dialog2> dialog = openDialog<Dialog2>(table);
        EXPECT_EQ(dialog->Shape1()->FillColor(), row.lamp) << row.speed;
        dialog->OKButton_Click();
        processDeletes();
    }
}

// All three buttons are pressed in one opening. Each one writes the gamespeed caption and lamp at
// once, and the form stays disabled until OK.
TEST(SpeedDialog, EachButtonWritesItsSpeedAndLightsTheLampAtOnce) {
    struct Row {
        const char* button;
        const char* caption;
        toolkit::Colour lamp;
    };
    const Row rows[] = {
        {"Command1", "1", 0x0000FF}, {"Command2", "50", 0x00FFFF}, {"Command3", "100", 0x00FF00}};
    Table table;
    QPointer<Dialog2> dialog = openDialog<Dialog2>(table);
    for (const Row& row : rows) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(row.button)),
                          Qt::LeftButton);
        EXPECT_EQ(table.form.model().gamespeed.Caption(), row.caption) << row.button;
        EXPECT_EQ(dialog->Shape1()->FillColor(), row.lamp) << row.button;
        EXPECT_FALSE(table.form.isEnabled());
    }
    QTest::mouseClick(dialog->OKButton(), Qt::LeftButton);
    processDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(table.form.isEnabled());
}

TEST(SpeedDialog, FastShowsGreenOnReopening) {
    Table table;
    QPointer<Dialog2> dialog = openDialog<Dialog2>(table);
    EXPECT_EQ(dialog->Shape1()->FillColor(), Dialog2::kNormalLamp);
    dialog->Command3_Click();
    dialog->OKButton_Click();
    processDeletes();
    dialog = openDialog<Dialog2>(table);
    EXPECT_EQ(dialog->Shape1()->FillColor(), Dialog2::kFastLamp);
    dialog->OKButton_Click();
}

// The fall runs 0, s, 2s, … up to 5000, so it makes 5000/s + 1 writes: 5001 at step 1, 101 at step
// 50 and 51 at step 100. Before the fall there is one more write, the placement at the top edge.
TEST(SpeedDialog, TheSpeedChosenSetsTheStepsOfTheNextDeal) {
    struct Row {
        const char* button;
        int step;
        std::size_t writes;  // each back falls from 0 to 5000
    };
    const Row rows[] = {{"Command1", 1, 5001}, {"Command2", 50, 101}, {"Command3", 100, 51}};
    for (const Row& row : rows) {
        MenuTable table;
        ASSERT_NO_FATAL_FAILURE(chooseSpeed(table, row.button)) << row.button;
        // The recorder is installed only after the dialog has closed, so it sees nothing but the
        // deal's writes.
        RecordedTable recorded(table.form);
        click(table.form, table.form.model().coin1);
        // Placed at the top edge first, then the fall.
        const std::vector<int> tops = recorded.tops("Bild3");
        ASSERT_EQ(tops.size(), 1 + row.writes) << row.button;
        EXPECT_EQ(tops[0], 0) << row.button;
        // tops[0] is the placement and tops[1] is the fall's own 0, so tops[2] is the first step.
        EXPECT_EQ(tops[2], row.step) << row.button;
        EXPECT_EQ(tops.back(), 5000) << row.button;
    }
}

// The deal runs at speed 50, then the speed is changed before GIVE. The draw must use the new
// step.
TEST(SpeedDialog, ASpeedChosenMidGameSetsTheStepsOfTheDraw) {
    struct Row {
        const char* button;
        int step;
        std::size_t slideOut;  // 7500 down to 11100
        std::size_t dropIn;    // 0 down to 4500
    };
    const Row rows[] = {
        {"Command1", 1, 3600, 4501}, {"Command2", 50, 72, 91}, {"Command3", 100, 36, 46}};
    for (const Row& row : rows) {
        MenuTable table;
        table.form.setGameSpeed(50);
        click(table.form, table.form.model().coin1);
        ASSERT_NO_FATAL_FAILURE(chooseSpeed(table, row.button)) << row.button;
        RecordedTable recorded(table.form);
        click(table.form, table.form.model().GIVE);
        const std::vector<int> tops = recorded.tops("Bild1");
        ASSERT_EQ(tops.size(), row.slideOut + row.dropIn) << row.button;
        EXPECT_EQ(tops.front(), 7500 + row.step) << row.button;
        EXPECT_EQ(tops[row.slideOut - 1], 11100) << row.button;
        // tops[slideOut] is the drop-in's start, so the entry after it is the first step.
        EXPECT_EQ(tops[row.slideOut + 1], row.step) << row.button;
        EXPECT_EQ(tops.back(), 4500) << row.button;
    }
}

// This dialog is a plain Qt::Dialog, unlike the sound dialog's Qt::Tool.
TEST(SpeedDialog, ControlsAreThoseOfTheDesign) {
    Table table;
    QPointer<Dialog2> dialog = openDialog<Dialog2>(table);
    EXPECT_EQ(dialog->windowTitle(), QLatin1String("Gamespeed"));
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);
    EXPECT_EQ(dialog->size(), QSize(172, 213));
    EXPECT_EQ(dialog->Command1()->text(), QLatin1String("slow"));
    EXPECT_EQ(dialog->Command2()->text(), QLatin1String("normal"));
    EXPECT_EQ(dialog->Command3()->text(), QLatin1String("fast"));
    EXPECT_EQ(dialog->OKButton()->text(), QLatin1String("OK"));
    EXPECT_EQ(dialog->Shape1()->geometry(), QRect(128, 24, 33, 105));
    EXPECT_EQ(dialog->Shape1()->objectName(), QLatin1String("Shape1"));
    dialog->OKButton_Click();
}

}  // namespace
}  // namespace quorvel::testing
