#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>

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
    table.form.setCover("105");
    table.form.machine().showCardBack(table.form.model().gamble);
    EXPECT_EQ(table.widget("gamble")->property("picture").toString(), QStringLiteral("105"));
}

}  // namespace
}  // namespace quorvel::testing
