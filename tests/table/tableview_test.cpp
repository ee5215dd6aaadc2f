// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QTest>
#include <QTimer>

#include "tablewindow.h"

namespace quorvel::testing {
namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

TEST(TableView, EveryMotionStepIsPaintedBeforeTheGameGoesOn) {
    TableWindow table;
    toolkit::Image& card = table.form.model().Bild1;
    QWidget* widget = table.widget("Bild1");
    QApplication::processEvents();
    PaintCounter counter(widget);

    for (int top = 0; top <= 300; top += 100) {
        const int before = counter.paints;
        card.setTop(top);  // no event processing between the write and the check
        EXPECT_GT(counter.paints, before) << "step to " << top << " not painted at once";
        EXPECT_NEAR(widget->y(), top / 15.0, 1.0);
    }
}

TEST(TableView, BannerShownAtItsFirstStepIsPaintedThere) {
    TableWindow table;
    toolkit::Label& banner = table.form.model().YOUWIN;
    QWidget* widget = table.widget("YOUWIN");
    QApplication::processEvents();
    PaintCounter counter(widget);
    banner.setVisible(true);
    banner.setTop(-500);
    banner.setTop(50);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_GT(counter.paints, 0);
    EXPECT_NEAR(widget->y(), 50 / 15.0, 1.0);
}

struct ChangeRow {
    const char* label;
    std::function<void(toolkit::Form1Model&)> change;
    const char* widget;
    const char* property;
    QVariant expected;
};

TEST(TableView, MirrorsEveryKindOfChangeAtOnce) {
    const std::vector<ChangeRow> rows = {
        {"caption", [](auto& m) { m.Wert_cr.setCaption("-17"); }, "Wert_cr", "text",
         QVariant(QStringLiteral("-17"))},
        {"fore colour", [](auto& m) { m.Wert_rf.setForeColor(0xFFFFFF); }, "Wert_rf", "foreColor",
         QVariant(0xFFFFFF)},
        {"picture", [](auto& m) { m.gamble.setPicture(toolkit::PictureRef::resource("104")); },
         "gamble", "picture", QVariant(QStringLiteral("104"))},
        {"button colour", [](auto& m) { m.Black.setBackColor(0x000000); }, "Black", "backColor",
         QVariant(0)},
        {"shown", [](auto& m) { m.held1[2].setVisible(true); }, "held1(2)", "visible",
         QVariant(true)},
        {"enabled", [](auto& m) { m.GIVE.setEnabled(true); }, "GIVE", "enabled", QVariant(true)},
        {"left", [](auto& m) { m.Bild4.setLeft(3000); }, "Bild4", "x", QVariant(200)},
    };
    for (const ChangeRow& row : rows) {
        TableWindow table;
        row.change(table.form.model());
        QWidget* widget = table.widget(row.widget);
        ASSERT_NE(widget, nullptr) << row.label;
        EXPECT_EQ(widget->property(row.property), row.expected) << row.label;
    }
}

TEST(TableView, CoverChosenLaterShowsOnTheNextBack) {
    TableWindow table;
    table.form.coin1_Click();
    table.form.setCover("105");
    // The draw turns each card it replaces to its back before it slides out.
    std::vector<QString> shown;
    QWidget* bild1 = table.widget("Bild1");
    struct Watch : toolkit::Presenter {
        Watch(toolkit::Presenter& view, QWidget* widget, std::vector<QString>& shown)
            : view(view), widget(widget), shown(shown) {}
        void propertyChanged(const toolkit::Control& control, toolkit::Property property) override {
            view.propertyChanged(control, property);
            if (property == toolkit::Property::Picture && control.name() == "Bild1") {
                shown.push_back(widget->property("picture").toString());
            }
        }
        toolkit::Presenter& view;
        QWidget* widget;
        std::vector<QString>& shown;
    } watch(table.form.view(), bild1, shown);
    table.form.model().setPresenter(&watch);
    table.form.GIVE_Click();
    table.form.model().setPresenter(&table.form.view());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), QStringLiteral("105"));
}

// A motion is held on screen once per design pixel a control has moved: the slow
// speed's one-twip steps as often as the normal speed's fifty-twip ones per pixel.
TEST(TableViewPacing, HoldsAFramePerDesignPixelMovedWhateverTheStep) {
    struct Row {
        const char* label;
        int step;
        long frames;
    };
    for (const Row& row :
         {Row{"a twip a step", 1, 200}, Row{"fifteen twips", 15, 200}, Row{"fifty twips", 50, 60},
          Row{"seven twips: every third step", 7, 142}}) {
        TableWindow table;
        toolkit::Image& card = table.form.model().Bild1;
        card.setVisible(true);
        card.setTop(0);
        table.form.setMotionPacing(true);
        const long before = table.form.view().heldFrames();
        for (int top = row.step; top <= 3000; top += row.step) {
            card.setTop(top);
        }
        table.form.view().endMotion();
        EXPECT_EQ(table.form.view().heldFrames() - before, row.frames) << row.label;
    }
}

TEST(TableViewPacing, TheWindowSystemIsAnsweredWhileAMotionIsHeld) {
    TableWindow table;
    toolkit::Image& card = table.form.model().Bild1;
    card.setVisible(true);
    card.setTop(0);
    table.form.setMotionPacing(true);
    bool answered = false;
    QTimer::singleShot(0, &table.form, [&answered] { answered = true; });
    int answeredBy = -1;
    for (int top = 50; top <= 1500 && answeredBy < 0; top += 50) {
        card.setTop(top);
        if (answered) {
            answeredBy = top;
        }
    }
    table.form.view().endMotion();
    EXPECT_GT(answeredBy, 0) << "nothing was handled while the card moved";
}

// A click on DRAW made while the dealt cards still fly in acts on nothing: the
// player has not seen the hand. The table takes the next click as usual.
TEST(TableViewPacing, ClicksMadeWhileTheCardsMoveAreDropped) {
    TableWindow table;
    table.form.setMotionPacing(true);
    auto* draw = table.widget("GIVE");
    const QPointF inside = QRectF(draw->rect()).center();
    const QPointF onScreen = draw->mapToGlobal(inside);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            draw, new QMouseEvent(type, inside, onScreen, Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier));
    }
    table.form.coin1_Click();
    QApplication::processEvents();
    EXPECT_EQ(table.form.machine().phase(), engine::Phase::Holding)
        << "the click made during the deal drew the cards";
    EXPECT_FALSE(table.form.view().inMotion());

    QTest::mouseClick(draw, Qt::LeftButton);
    EXPECT_NE(table.form.machine().phase(), engine::Phase::Holding) << "the table took no click";
}

}  // namespace
}  // namespace quorvel::testing
