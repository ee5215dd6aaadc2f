// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

#include "helpwindow.h"

namespace quorvel::testing {
namespace {

// The caption once the component is idle, and the one shown while it is busy.
const QString kIdle = QStringLiteral("Quorvel - Helpbrowser");
const QString kBusy = QStringLiteral("Processing...");

// Building the window navigates once to index.html in the current folder, lists that address as
// the box's only entry, and starts the caption timer at 5 ms.
TEST(HelpBrowserLoad, OpensIndexOfTheCurrentFolderAndListsIt) {
    HelpWindow help;
    const QString expected = QDir::currentPath() + QStringLiteral("/index.html");
    EXPECT_EQ(help.window->StartingAddress, expected);
    EXPECT_EQ(help.address()->currentText(), expected);
    ASSERT_EQ(help.address()->count(), 1);
    EXPECT_EQ(help.address()->itemText(0), expected);
    EXPECT_EQ(help.fake->calls, QStringList{QStringLiteral("Navigate ") + expected});
    EXPECT_TRUE(help.timer()->isActive());
    EXPECT_EQ(help.timer()->interval(), 5);
    EXPECT_TRUE(help.window->isVisible());
}

TEST(HelpBrowserLoad, CaptionIsEmptyUntilTheFirstTickOrDownload) {
    HelpWindow help;
    EXPECT_EQ(help.caption(), QString());
}

// At the root the folder already ends with its separator, and the doubled one
// reaches the component as it is.
TEST(HelpBrowserLoad, AtTheRootTheStartAddressKeepsTheDoubledSeparator) {
    // The folder is put back right after the window is built, so later tests do not run from the
    // root. There the current path is "/", and adding "/index.html" gives "//index.html".
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral("/")));
    HelpWindow help;
    QDir::setCurrent(before);
    EXPECT_EQ(help.window->StartingAddress, QStringLiteral("//index.html"));
    EXPECT_EQ(help.address()->currentText(), QStringLiteral("//index.html"));
    EXPECT_EQ(help.fake->calls, QStringList{QStringLiteral("Navigate //index.html")});
}

TEST(HelpBrowserLoad, AddressBoxSitsUnderItsLabel) {
    HelpWindow help;
    // Left 50, top 60 + 255 + 15 = 330 twips.
    EXPECT_EQ(help.address()->pos(), QPoint(3, 22));
    auto* label = help.window->findChild<QWidget*>("lblAddress");
    ASSERT_NE(label, nullptr);
    // The label's bottom edge must lie above the box's top.
    EXPECT_LT(label->geometry().bottom(), help.address()->y());
}

TEST(HelpBrowserCaption, ProcessingWhileBusyThenTitleAndTimerStops) {
    HelpWindow help;
    help.fake->busy = true;
    // tick() runs one step of the caption timer by hand. While Busy is true the caption reads
    // Processing and the timer keeps running; the first idle tick shows the title and stops the
    // timer.
    help.tick();
    EXPECT_EQ(help.caption(), kBusy);
    EXPECT_TRUE(help.timer()->isActive());
    help.tick();
    EXPECT_EQ(help.caption(), kBusy);
    help.fake->busy = false;
    help.tick();
    EXPECT_EQ(help.caption(), kIdle);
    EXPECT_FALSE(help.timer()->isActive());
}

TEST(HelpBrowserCaption, TheRunningTimerFollowsTheComponent) {
    HelpWindow help;
    help.fake->busy = true;
    // qWaitFor lets the real timer fire, for at most five seconds, until the caption follows the
    // component's busy flag.
    EXPECT_TRUE(QTest::qWaitFor([&] { return help.caption() == kBusy; }, 5000));
    help.fake->busy = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return help.caption() == kIdle; }, 5000));
    EXPECT_FALSE(help.timer()->isActive());
}

TEST(HelpBrowserCaption, DownloadCompleteShowsTheTitle) {
    HelpWindow help;
    help.fake->busy = true;
    help.tick();
    // finishDownload clears busy and calls the handler the window gave to setDownloadComplete,
    // which shows the title without waiting for a tick.
    help.fake->finishDownload();
    EXPECT_EQ(help.caption(), kIdle);
}

TEST(HelpBrowserCaption, UnreadableBusyCountsAsIdle) {
    HelpWindow help;
    // The fake's Busy throws; the tick takes that as idle, shows the title and stops the timer.
    help.fake->failing.insert(QStringLiteral("Busy"));
    EXPECT_NO_THROW(help.tick());
    EXPECT_EQ(help.caption(), kIdle);
    EXPECT_FALSE(help.timer()->isActive());
}

TEST(HelpBrowserStop, IdleAtOnceAndTimerStopped) {
    HelpWindow help;
    help.fake->busy = true;
    help.tick();
    ASSERT_EQ(help.caption(), kBusy);
    // click() presses the toolbar action whose data is the key given.
    help.click("Stop");
    EXPECT_EQ(help.caption(), kIdle);
    EXPECT_FALSE(help.timer()->isActive());
    EXPECT_EQ(help.fake->calls.last(), QStringLiteral("Stop"));
}

TEST(HelpBrowserStop, AFailedStopStillShowsTheTitle) {
    HelpWindow help;
    help.fake->busy = true;
    help.tick();
    // Stop on the component throws, yet the window still shows the title and stops the timer.
    help.fake->failing.insert(QStringLiteral("Stop"));
    help.click("Stop");
    EXPECT_EQ(help.caption(), kIdle);
    EXPECT_FALSE(help.timer()->isActive());
}

// key is the toolbar action's data, and call is the member name the fake records for it.
struct ButtonCase {
    const char* key;
    const char* call;
};

class HelpBrowserButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(HelpBrowserButtons, EachButtonStartsTheTimerAndCallsItsMember) {
    HelpWindow help;
    help.fake->busy = false;
    // An idle tick stops the timer first, so the click can be seen to start it again. Clearing the
    // calls leaves only the click's own call.
    help.tick();
    ASSERT_FALSE(help.timer()->isActive());
    help.fake->calls.clear();
    help.click(GetParam().key);
    EXPECT_TRUE(help.timer()->isActive());
    EXPECT_EQ(help.fake->calls, QStringList{QLatin1String(GetParam().call)});
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpBrowserButtons,
                         ::testing::Values(ButtonCase{"Back", "GoBack"},
                                           ButtonCase{"Forward", "GoForward"},
                                           ButtonCase{"Refresh", "Refresh"},
                                           ButtonCase{"Home", "GoHome"},
                                           ButtonCase{"Search", "GoSearch"}),
                         [](const auto& row) { return std::string(row.param.key); });

TEST(HelpBrowserButtons, BackOnTheFirstPageIsSilent) {
    HelpWindow help;
    const int windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());
    // On the first page the fake's GoBack throws. The click must let no exception out and must
    // open no new top-level window.
    EXPECT_NO_THROW(help.click("Back"));
    QApplication::processEvents();
    EXPECT_EQ(help.fake->current(), help.window->StartingAddress);
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), windowsBefore);
    // The timer runs on and settles the caption as usual.
    EXPECT_TRUE(QTest::qWaitFor([&] { return help.caption() == kIdle; }, 5000));
}

TEST(HelpBrowserButtons, ToolTipsPicturesAndOrder) {
    HelpWindow help;
    const QList<QAction*> actions = help.toolBar()->actions();
    const QStringList keys{"Back", "Forward", "Stop", "Refresh", "Home", "Search"};
    const QStringList tips{QStringLiteral("Zurück"),     QStringLiteral("Vorwärts"),
                           QStringLiteral("Abbrechen"),  QStringLiteral("Aktualisieren"),
                           QStringLiteral("Startseite"), QStringLiteral("Suchen")};
    ASSERT_EQ(actions.size(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(actions[i]->data().toString(), keys[i]);
        EXPECT_EQ(actions[i]->toolTip(), tips[i]);
        EXPECT_TRUE(actions[i]->text().isEmpty());
        EXPECT_FALSE(actions[i]->icon().isNull()) << keys[i].toStdString();
        // Each toolbar button must be 31 by 30 pixels.
        EXPECT_EQ(help.toolBar()->widgetForAction(actions[i])->size(), QSize(31, 30));
    }
}

TEST(HelpBrowserAddress, EnterOpensTheTypedAddressWithoutListingIt) {
    HelpWindow help;
    QLineEdit* edit = help.address()->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("/tmp/elsewhere.html"));
    EXPECT_EQ(edit->text(), QStringLiteral("/tmp/elsewhere.html"));
    help.fake->calls.clear();
    // The timer is stopped so the Return can be seen to start it again. The typed address is
    // navigated to but not added to the list.
    help.timer()->stop();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(help.fake->calls, QStringList{QStringLiteral("Navigate /tmp/elsewhere.html")});
    EXPECT_TRUE(help.timer()->isActive());
    ASSERT_EQ(help.address()->count(), 1);
    EXPECT_EQ(help.address()->itemText(0), help.window->StartingAddress);
}

TEST(HelpBrowserAddress, OtherKeysOnlyType) {
    HelpWindow help;
    help.fake->calls.clear();
    // For a plain key such as 'a' the handler returns false, and typing x calls nothing on the
    // component.
    EXPECT_FALSE(help.window->cboAddress_KeyPress('a'));
    QTest::keyClick(help.address()->lineEdit(), Qt::Key_X);
    EXPECT_TRUE(help.fake->calls.isEmpty());
    EXPECT_TRUE(help.address()->currentText().endsWith(QLatin1Char('x')));
}

TEST(HelpBrowserAddress, AFailedNavigationOnEnterIsIgnored) {
    HelpWindow help;
    help.fake->failing.insert(QStringLiteral("Navigate"));
    // Navigate throws; the Enter is swallowed and the list keeps its one entry.
    EXPECT_NO_THROW(QTest::keyClick(help.address()->lineEdit(), Qt::Key_Enter));
    EXPECT_EQ(help.address()->count(), 1);
}

TEST(HelpBrowserAddress, ChoosingTheListedEntryOpensItAgain) {
    HelpWindow help;
    help.fake->calls.clear();
    // Choosing entry 0 navigates to it again without listing it a second time.
    emit help.address()->activated(0);
    EXPECT_EQ(help.fake->calls,
              QStringList{QStringLiteral("Navigate ") + help.window->StartingAddress});
    EXPECT_EQ(help.address()->count(), 1);
}

}  // namespace
}  // namespace quorvel::testing
