#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "dialogs/dialog2.h"
#include "dialogs/shapewidget.h"

#include "dialogtesting.h"

namespace quorvel::testing {
namespace {

using dialogs::Dialog2;

TEST(SpeedDialog, LampShowsTheSpeedTheTableHolds) {
    struct Row {
        const char* caption;
        toolkit::Colour lamp;
    };
    const Row rows[] = {
        {"1", 0x0000FF}, {"50", 0x00FFFF},   {"100", 0x00FF00}, {"7", 0x000000},
        {"", 0x000000},  {"fast", 0x000000}, {"-50", 0x000000}, {"99999999999", 0x000000},
    };
    Table table;
    for (const Row& row : rows) {
        table.form.model().gamespeed.setCaption(row.caption);
        QPointer<Dialog2> dialog = openDialog<Dialog2>(table);
        EXPECT_EQ(dialog->Shape1()->FillColor(), row.lamp) << row.caption;
        dialog->OKButton_Click();
        processDeletes();
    }
}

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

TEST(SpeedDialog, SlowChosenMidGameIsTheStepOfTheNextMotion) {
    Table table;
    table.form.coin1_Click();
    QPointer<Dialog2> dialog = openDialog<Dialog2>(table);
    dialog->Command1_Click();
    dialog->OKButton_Click();
    table.form.machine().readSpeedStep();
    EXPECT_EQ(table.form.machine().state().speedStep, 1);
}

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
