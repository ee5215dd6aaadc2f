// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/motionplan.h"

#include "cards.h"
#include "machineprobe.h"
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

// Plays a motion on the view's clock and waits for its end.
void playToTheEnd(TableWindow& table, engine::Motion motion) {
    bool ended = false;
    table.form.view().motionClock().play(std::move(motion),
                                         [&ended](std::exception_ptr) { ended = true; });
    EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 20000)) << "the motion never ended";
}

// A motion's steps are painted a frame at a time, not one paint a step: a hundred
// steps of a card's fall make a handful of frames.
TEST(TableView, AMotionIsPaintedAFrameAtATime) {
    TableWindow table;
    toolkit::Image& card = table.form.model().Bild1;
    QWidget* widget = table.widget("Bild1");
    card.setTop(0);
    QApplication::processEvents();
    PaintCounter counter(widget);
    engine::Motion motion;
    for (int top = 50; top <= 5000; top += 50) {
        motion.nextStep();
        motion.setTop(card, top);
    }
    playToTheEnd(table, std::move(motion));
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    EXPECT_LT(counter.paints, 50) << "painted step by step";
    EXPECT_NEAR(widget->y(), 5000 / 15.0, 1.0);
}

TEST(TableView, BannerShownAtItsFirstStepStandsWhereItDropped) {
    TableWindow table;
    toolkit::Label& banner = table.form.model().YOUWIN;
    QWidget* widget = table.widget("YOUWIN");
    engine::Motion motion;
    motion.setVisible(banner, true);
    motion.setTop(banner, -500);
    for (int top = 50; top <= 1300; top += 50) {
        motion.nextStep();
        motion.setVisible(banner, true);
        motion.setTop(banner, top);
    }
    playToTheEnd(table, std::move(motion));
    EXPECT_TRUE(widget->isVisible());
    EXPECT_NEAR(widget->y(), 1300 / 15.0, 1.0);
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
        Watch(toolkit::Presenter& inner, QWidget* card, std::vector<QString>& pictures)
            : view(inner), widget(card), shown(pictures) {}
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

// Plays a motion on the view's clock and waits for its end.
long heldFramesOf(TableWindow& table, engine::Motion motion) {
    table::TableView& view = table.form.view();
    const long before = view.heldFrames();
    playToTheEnd(table, std::move(motion));
    return view.heldFrames() - before;
}

// A motion holds a frame each time a control has moved a design pixel: the slow
// speed's one-twip steps as often as the normal speed's fifty-twip ones per pixel,
// and a step nobody sees holds none.
TEST(MotionClock, HoldsAFramePerDesignPixelMovedWhateverTheStep) {
    struct Row {
        const char* label;
        int step;
        bool shown;
        long frames;
    };
    for (const Row& row :
         {Row{"a twip a step", 1, true, 200}, Row{"fifteen twips", 15, true, 200},
          Row{"fifty twips", 50, true, 60}, Row{"seven twips: every third step", 7, true, 142},
          Row{"hidden", 50, false, 0}}) {
        TableWindow table;
        toolkit::Image& card = table.form.model().Bild1;
        card.setVisible(row.shown);
        card.setTop(0);
        engine::Motion motion;
        for (int top = row.step; top <= 3000; top += row.step) {
            motion.nextStep();
            motion.setTop(card, top);
        }
        EXPECT_EQ(heldFramesOf(table, std::move(motion)), row.frames) << row.label;
        EXPECT_EQ(card.Top(), 3000 / row.step * row.step) << row.label;
    }
}

// A paced game step returns from its click while its cards still move; the event
// loop goes on meanwhile, and the step ends with its last motion.
TEST(MotionClock, AStepReturnsWhileItsMotionsPlayAndEndsWithThem) {
    TableWindow table;
    table.form.setMotionPacing(true);
    table.form.coin1_Click();
    EXPECT_TRUE(table.form.machine().inMotion());
    EXPECT_EQ(table.form.machine().phase(), engine::Phase::Idle) << "the deal is not over yet";
    bool answered = false;
    QTimer::singleShot(0, &table.form, [&] { answered = table.form.machine().inMotion(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !table.form.machine().inMotion(); }, 20000));
    EXPECT_TRUE(answered) << "nothing was handled while the cards moved";
    EXPECT_EQ(table.form.machine().phase(), engine::Phase::Holding);
    EXPECT_EQ(table.form.model().Bild5.Top(), 5000);
}

// A failure in showing a frame reaches the rule that waits for the motion, as a
// failure of its own would.
TEST(MotionClock, AWriteThatFailsEndsTheMotionWithItsFailure) {
    TableWindow table;
    struct Failing : toolkit::Presenter {
        void propertyChanged(const toolkit::Control&, toolkit::Property) override {
            if (++writes == 3) {
                throw std::runtime_error("the third step cannot be shown");
            }
        }
        int writes = 0;
    } failing;
    toolkit::Image& card = table.form.model().Bild1;
    engine::Motion motion;
    for (int top = 50; top <= 500; top += 50) {
        motion.nextStep();
        motion.setTop(card, top);
    }
    table.form.model().setPresenter(&failing);
    std::exception_ptr failure;
    bool ended = false;
    table.form.view().motionClock().play(std::move(motion), [&](std::exception_ptr thrown) {
        failure = thrown;
        ended = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 20000));
    table.form.model().setPresenter(&table.form.view());
    EXPECT_TRUE(failure != nullptr);
    EXPECT_EQ(failing.writes, 3) << "writes went on after the failure";
    EXPECT_EQ(card.Top(), 150);
}

// While the cards move, the table's controls and menu take no input: a coin clicked
// while GAME OVER drops, a key and the menu's mnemonic act on nothing. The table
// takes the next click as usual.
TEST(MotionClock, InputMadeWhileTheCardsMoveIsDropped) {
    TableWindow table;
    table.form.setMotionPacing(true);
    auto rest = [&table] {
        return QTest::qWaitFor([&table] { return !table.form.machine().inMotion(); }, 20000);
    };
    table.form.coin1_Click();
    ASSERT_TRUE(rest());
    const auto losing = hand("2H 5D 9S JC KH");
    std::copy(losing.begin(), losing.end(),
              engine::MachineProbe(table.form.machine()).state().hand.begin());
    for (int k = 0; k < 5; ++k) {
        table.form.machine().toggleHold(k);
    }
    table.form.GIVE_Click();
    ASSERT_TRUE(table.form.machine().inMotion());
    ASSERT_TRUE(table.widget("coin2")->isEnabled()) << "the coins are live as GAME OVER drops";
    QTest::mouseClick(table.widget("coin2"), Qt::LeftButton);
    table.widget("coin2")->setFocus();
    QTest::keyClick(table.widget("coin2"), Qt::Key_Space);
    QTest::keyClick(table.form.menuBar(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu opened";
    ASSERT_TRUE(rest());
    EXPECT_EQ(table.form.machine().state().credits, -1) << "a bet made during the motion";
    EXPECT_EQ(table.form.machine().phase(), engine::Phase::Idle);

    QTest::mouseClick(table.widget("coin2"), Qt::LeftButton);
    EXPECT_EQ(table.form.machine().state().credits, -3) << "the table took no click";
    ASSERT_TRUE(rest());
}

}  // namespace
}  // namespace quorvel::testing
