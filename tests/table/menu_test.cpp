// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <vector>

#include "table/windowdirectory.h"

#include "tablewindow.h"

namespace quorvel::testing {
namespace {

// One menu entry as the table should show it: its object name, its caption with & before the
// mnemonic letter, and its shortcut in portable text, empty when it has none.
struct Entry {
    const char* name;
    const char* caption;
    const char* key = "";  // the shortcut shown beside it
};

// A top menu by its object name and title, with its entries in the order they stand under it.
struct TopMenu {
    const char* name;
    const char* caption;
    std::vector<Entry> entries;
};

// The whole menu bar, left to right: four top menus holding 1, 4, 6 and 2 entries, thirteen in
// all, of which only EndGame and ohelp carry a key.
const std::vector<TopMenu> kMenu = {
    {"Datei", "&File", {{"EndGame", "&Quit Game", "Ctrl+Q"}}},
    {"statidx",
     "&Statistics",
     {{"showhi", "Show &Highscore"},
      {"showstat", "Show &Statistics"},
      {"showmistakes", "Review &mistakes..."},
      {"analysehand", "&Analyse a hand..."}}},
    {"options",
     "&Options",
     {{"backgroundpicture", "Background &picture..."},
      {"backcolor", "&Background color..."},
      {"soundconf", "&Sound..."},
      {"deckblatt", "&Cover..."},
      {"gspeed", "&Gamespeed..."},
      {"saveopt", "Save c&onfiguration..."}}},
    {"help", "&?", {{"ohelp", "&Help", "F1"}, {"Info", "&Info"}}},
};

TEST(Form1Menu, OffersItsThirteenEntriesUnderFourTopMenusInOrder) {
    TableWindow table;
    const QList<QAction*> tops = table.form.menuBar()->actions();
    // Counts are asserted rather than expected, so the indexing below never runs past the end of a
    // list.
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
            // The desktop's keys for quitting and for the help, no others.
            EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText),
                      QLatin1String(expected.entries[j].key))
                << expected.entries[j].name;
            // Every entry is enabled and visible from the start; the machine, not the menu,
            // refuses a command.
            EXPECT_TRUE(action->isEnabled());
            EXPECT_TRUE(action->isVisible());
        }
    }
}

// EndGame and saveopt are left out, since the one closes the table and the other waits in a modal
// box; each of the eleven others must leave the table shown and enabled.
TEST(Form1Menu, WithoutWindowsToOpenCommandsLeaveTheTableAsItWas) {
    TableWindow table;
    for (const char* name :
         {"showhi", "showstat", "showmistakes", "analysehand", "backgroundpicture", "backcolor",
          "soundconf", "deckblatt", "gspeed", "ohelp", "Info"}) {
        auto* action = table.form.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        EXPECT_TRUE(table.form.isVisible()) << name;
        EXPECT_TRUE(table.form.isEnabled()) << name;
    }
    // The title is checked once, after all eleven commands, so a change by any one of them shows
    // here.
    EXPECT_EQ(table.form.windowTitle(), QStringLiteral("QUORVEL  -  Version 1.55e"));
}

TEST(Form1Menu, QuitGameClosesTheTableAndEveryOtherWindow) {
    TableWindow table;
    // A plain top-level widget the table does not own; Quit Game must hide it as well.
    QWidget other;
    other.show();
    table.form.findChild<QAction*>(QStringLiteral("EndGame"))->trigger();
    EXPECT_FALSE(table.form.isVisible());
    EXPECT_FALSE(other.isVisible());
}

using Window = table::WindowDirectory::Window;

// Records what the menu asks of the windows above the table.
class FakeWindows : public table::WindowDirectory {
public:
    // Keeps a reference to the table, so it must not outlive it; each call records whether the
    // table was enabled at that moment.
    explicit FakeWindows(QWidget& table) : table_(table) {}
    struct Call {
        std::string what;
        Window window;
        bool tableEnabled;
        // The defaulted comparison lets whole lists of calls be compared in one EXPECT_EQ.
        bool operator==(const Call&) const = default;
    };
    // Nothing is ever loaded or open, and load is not recorded, so only show and unload show up in
    // calls.
    QWidget* load(Window) override { return nullptr; }
    void show(Window window) override { calls.push_back({"show", window, table_.isEnabled()}); }
    void unload(Window window) override { calls.push_back({"unload", window, table_.isEnabled()}); }
    bool isOpen(Window) const override { return false; }

    std::vector<Call> calls;

private:
    QWidget& table_;
};

struct CommandRow {
    const char* action;
    Window window;
    // Read inside show; enabledAfter is read once trigger has returned.
    bool enabledWhenShown;  // the table's state as the window is shown
    bool enabledAfter;
};

TEST(Form1Menu, CommandsOpenTheirWindowsAndDisableTheTableAsDesigned) {
    // Backgroundpicture, for one, shows its window with the table still enabled and leaves it
    // disabled; backcolor disables it before showing; help, statistics, highscore, mistakes and
    // analysis leave it enabled throughout.
    const CommandRow rows[] = {
        {"backgroundpicture", Window::Dialog4, true, false},
        {"backcolor", Window::frmOptions, false, false},
        {"soundconf", Window::Dialog, true, false},
        {"deckblatt", Window::frmOptions1, true, false},
        {"gspeed", Window::Dialog2, true, false},
        {"Info", Window::frmSplash1, false, false},
        {"ohelp", Window::frmBrowser, true, true},
        {"showstat", Window::Statistics, true, true},
        {"showhi", Window::Highscore, true, true},
        {"showmistakes", Window::ReviewMistakes, true, true},
        {"analysehand", Window::AnalyseHand, true, true},
    };
    for (const CommandRow& row : rows) {
        // A fresh table and fake for each row, so no call or disabled state carries over to the
        // next.
        TableWindow table;
        FakeWindows windows(table.form);
        table.form.setWindowDirectory(&windows);
        table.form.findChild<QAction*>(QLatin1String(row.action))->trigger();
        // Exactly one show call is expected, so any unload recorded along the way fails the row.
        const std::vector<FakeWindows::Call> expected = {
            {"show", row.window, row.enabledWhenShown}};
        EXPECT_EQ(windows.calls, expected) << row.action;
        EXPECT_EQ(table.form.isEnabled(), row.enabledAfter) << row.action;
    }
}

TEST(Form1Menu, SaveConfigurationAsksBeforeItSaves) {
    TableWindow table;
    QString caption;
    QString text;
    // The zero-delay timer fires inside the modal box's own event loop while trigger is still
    // blocked; an ASSERT there only leaves the lambda, and the empty caption then fails below.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        box->accept();
    });
    table.form.findChild<QAction*>(QStringLiteral("saveopt"))->trigger();
    EXPECT_EQ(caption, QStringLiteral("Quorvel"));
    EXPECT_TRUE(text.contains(QStringLiteral("Save these settings"))) << text.toStdString();
    EXPECT_TRUE(table.form.isEnabled());
}

// The fake is set before Quit, so every unload goes through it; no show may happen along the way.
TEST(Form1Menu, QuitUnloadsTheWindowsInTheDesignedOrderBeforeTheTable) {
    TableWindow table;
    FakeWindows windows(table.form);
    table.form.setWindowDirectory(&windows);
    table.form.findChild<QAction*>(QStringLiteral("EndGame"))->trigger();
    std::vector<Window> unloaded;
    for (const FakeWindows::Call& call : windows.calls) {
        EXPECT_EQ(call.what, "unload");
        unloaded.push_back(call.window);
    }
    // frmSplash1 is unloaded both first and last.
    EXPECT_EQ(unloaded,
              (std::vector<Window>{Window::frmSplash1, Window::frmOptions, Window::frmOptions1,
                                   Window::frmSplash, Window::frmSplash1}));
    EXPECT_FALSE(table.form.isVisible());
}

}  // namespace
}  // namespace quorvel::testing
