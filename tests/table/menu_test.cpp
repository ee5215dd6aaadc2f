#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <vector>

#include "tablewindow.h"

namespace quorvel::testing {
namespace {

struct Entry {
    const char* name;
    const char* caption;
};

struct TopMenu {
    const char* name;
    const char* caption;
    std::vector<Entry> entries;
};

const std::vector<TopMenu> kMenu = {
    {"Datei", "&File", {{"EndGame", "&Quit Game"}}},
    {"statidx", "&Statistics", {{"showhi", "Show &Highscore"}, {"showstat", "Show &Statistics"}}},
    {"options",
     "&Options",
     {{"backgroundpicture", "Background &picture..."},
      {"backcolor", "&Background color..."},
      {"soundconf", "&Sound..."},
      {"deckblatt", "&Cover..."},
      {"gspeed", "&Gamespeed..."},
      {"saveopt", "Save c&onfiguration..."}}},
    {"help", "&?", {{"ohelp", "&Help"}, {"Info", "&Info"}}},
};

TEST(Form1Menu, OffersTheElevenEntriesUnderFourTopMenusInOrder) {
    TableWindow table;
    const QList<QAction*> tops = table.form.menuBar()->actions();
    ASSERT_EQ(tops.size(), static_cast<qsizetype>(kMenu.size()));
    for (std::size_t i = 0; i < kMenu.size(); ++i) {
        const TopMenu& expected = kMenu[i];
        QMenu* menu = tops[static_cast<qsizetype>(i)]->menu();
        ASSERT_NE(menu, nullptr) << expected.name;
        EXPECT_EQ(menu->objectName(), QLatin1String(expected.name));
        EXPECT_EQ(menu->title(), QLatin1String(expected.caption));
        const QList<QAction*> entries = menu->actions();
        ASSERT_EQ(entries.size(), static_cast<qsizetype>(expected.entries.size())) << expected.name;
        for (std::size_t j = 0; j < expected.entries.size(); ++j) {
            QAction* action = entries[static_cast<qsizetype>(j)];
            EXPECT_EQ(action->objectName(), QLatin1String(expected.entries[j].name));
            EXPECT_EQ(action->text(), QLatin1String(expected.entries[j].caption));
            EXPECT_TRUE(action->isEnabled());
            EXPECT_TRUE(action->isVisible());
        }
    }
}

TEST(Form1Menu, CommandsStillToComeLeaveTheTableAsItWas) {
    TableWindow table;
    for (const char* name : {"showhi", "showstat", "backgroundpicture", "backcolor", "soundconf",
                             "deckblatt", "gspeed", "saveopt", "ohelp", "Info"}) {
        auto* action = table.form.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        EXPECT_TRUE(table.form.isVisible()) << name;
        EXPECT_TRUE(table.form.isEnabled()) << name;
    }
    EXPECT_EQ(table.form.windowTitle(), QStringLiteral("QUORVEL  -  Version 1.55e"));
}

TEST(Form1Menu, QuitGameClosesTheTableAndEveryOtherWindow) {
    TableWindow table;
    QWidget other;
    other.show();
    table.form.findChild<QAction*>(QStringLiteral("EndGame"))->trigger();
    EXPECT_FALSE(table.form.isVisible());
    EXPECT_FALSE(other.isVisible());
}

}  // namespace
}  // namespace quorvel::testing
