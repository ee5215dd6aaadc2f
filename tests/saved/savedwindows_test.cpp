// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Save configuration..." on the table, and the saved settings and notices at a start.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/playernotices.h"
#include "app/programwindows.h"
#include "dialogs/dialog4.h"
#include "meters/meters.h"
#include "saved/settingsstore.h"
#include "shell/windows.h"
#include "table/form1.h"

#include "fakebrowser.h"
#include "savedtesting.h"

namespace quorvel::testing {
namespace {

// The player's config folder, $XDG_CONFIG_HOME, in a test folder for the test's life,
// under the program's name.
struct ConfigHome {
    // The QTemporaryDir member is declared first, so it already exists when this body points
    // XDG_CONFIG_HOME at it; the old variable and application name are kept for the destructor.
    ConfigHome() : before(qgetenv("XDG_CONFIG_HOME")), name(QCoreApplication::applicationName()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    }
    ~ConfigHome() {
        // qgetenv gives a null array for a variable that was never set, so that case is unset
        // again rather than left set to an empty value.
        before.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", before);
        QCoreApplication::setApplicationName(name);
    }
    // Built the same way settingsFile() builds the store's path from XDG_CONFIG_HOME and the
    // "Quorvel" folder, so the tests can look for this exact text in the dialog and on disk.
    QString file() const { return dir.filePath(QStringLiteral("Quorvel/quorvel.conf")); }

    QTemporaryDir dir;
    QByteArray before;
    QString name;
};

// The restore test shows the designed start as speed 50 and cover 101, so this table differs in
// both of those, and a comparison with it tells saved settings from the defaults.
engine::Settings playersTable() {
    engine::Settings s;
    s.soundOn = false;
    s.speed = engine::Settings::kFast;
    s.cover = "104";
    s.backColour = 0x000050;
    return s;
}

// What "Save configuration..." showed, and the button pressed on it.
struct Answer {
    QString caption;
    QString text;
    QStringList buttons;
    QString defaultButton;
};

// The box that trigger() opens runs its own event loop, so the zero-delay timer fires inside it.
// The lambda records the box while it is open, then press closes it and trigger() returns. Buttons
// are recorded by object name, not by their shown text.
Answer saveConfiguration(table::Form1& table, const std::function<void(QMessageBox&)>& press) {
    Answer seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.caption = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->objectName();
        }
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->objectName() : QString();
        press(*box);
    });
    // Triggering the action runs its handler at once, so seen is filled when this returns.
    table.findChild<QAction*>(QStringLiteral("saveopt"))->trigger();
    return seen;
}

// Return presses the default button, which must be "save", so the written file has to load back as
// the same table.
TEST(SaveConfiguration, NamesTheSettingsAndReturnSavesThem) {
    ConfigHome home;
    table::Form1 table;
    table.setSettings(playersTable());
    const Answer seen =
        saveConfiguration(table, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_EQ(seen.caption, QStringLiteral("Quorvel"));
    // Each value is named in words: speed kFast shows as "fast (100)" and colour 0x000050 as "dark
    // red".
    for (const char* line :
         {"Sound: off", "Game speed: fast (100)", "Cover: 104", "Background color: dark red",
          "Background picture: none", "Advice before each draw: off"}) {
        EXPECT_TRUE(seen.text.contains(QLatin1String(line))) << line << "\n"
                                                             << seen.text.toStdString();
    }
    EXPECT_TRUE(seen.text.contains(home.file())) << "says where";
    EXPECT_EQ(seen.buttons.size(), 3);
    EXPECT_TRUE(seen.buttons.contains("restoreDefaults"));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("save"));
    EXPECT_EQ(saved::SettingsStore(home.file()).load().settings, playersTable());
    // Closing the box leaves the table usable.
    EXPECT_TRUE(table.isEnabled());
}

TEST(SaveConfiguration, CancelWritesNothingAndChangesNothing) {
    ConfigHome home;
    table::Form1 table;
    table.setSettings(playersTable());
    saveConfiguration(table, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_FALSE(QFileInfo::exists(home.file()));
    EXPECT_EQ(table.settings(), playersTable());
    // A box closed by other means than its buttons is no choice either.
    saveConfiguration(table, [](QMessageBox& box) { box.accept(); });
    EXPECT_FALSE(QFileInfo::exists(home.file()));
}

TEST(SaveConfiguration, RestoreDefaultsRemovesTheFileAndSetsTheDesignedStart) {
    ConfigHome home;
    // A file is written first, so there is one for Restore defaults to remove.
    ASSERT_TRUE(saved::SettingsStore(home.file()).save(playersTable()));
    table::Form1 table;
    table.setSettings(playersTable());
    saveConfiguration(table, [](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) {
            if (button->objectName() == QLatin1String("restoreDefaults")) {
                // The shown text carries the '&' mnemonic marker, which is checked as well as the
                // object name.
                EXPECT_EQ(button->text(), QStringLiteral("&Restore defaults"));
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });
    EXPECT_FALSE(QFileInfo::exists(home.file()));
    EXPECT_EQ(table.settings(), engine::Settings{});
    // The form's model shows the defaults too, not only settings(): speed 50 and back 101.
    EXPECT_EQ(table.model().gamespeed.Caption(), "50");
    EXPECT_EQ(table.model().Label1.Caption(), "101");
}

TEST(SaveConfiguration, AFolderThatCannotBeMadeIsReported) {
    ConfigHome home;
    // A file where the Quorvel folder should be.
    ASSERT_TRUE(writeBytes(home.dir.filePath(QStringLiteral("Quorvel")), "not a folder"));
    table::Form1 table;
    QString warning;
    // This timer is queued before the one inside saveConfiguration. It only queues a 50 ms timer,
    // which gives Return time to be handled on the first box and the warning box time to open.
    // That box runs its own loop, and the inner lambda reads and closes it there.
    QTimer::singleShot(0, [&] {
        // The second box, after Save: the warning.
        QTimer::singleShot(50, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                warning = box->text();
                box->accept();
            }
        });
    });
    saveConfiguration(table, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_TRUE(warning.contains(QStringLiteral("could not change the saved settings")))
        << warning.toStdString();
}

// The start: the program's windows with the saved settings and the notices.
struct Start {
    // The order matters. The windows are registered with meters and started, form1 gets the loaded
    // settings with notices to tell any problem, and then pending events are run so that queued
    // work is done before the test checks anything.
    explicit Start(const saved::LoadedSettings& loaded)
        : windows({}, [] { return std::make_unique<FakeBrowser>(); }), notices(windows) {
        app::registerProgramWindows(windows, meters);
        windows.start();
        app::applySavedSettings(windows.form1(), loaded, notices);
        QApplication::processEvents();
    }
    // The wait lets any notice held back for the start screen appear once it closes.
    void pressStart() {
        auto* start = windows.load(shell::Windows::Window::frmSplash)
                          ->findChild<QAbstractButton*>(QStringLiteral("Command1"));
        ASSERT_NE(start, nullptr);
        QTest::mouseClick(start, Qt::LeftButton);
        QTest::qWait(50);
    }
    // The members are built in this order and destroyed in reverse, so notices goes before the
    // windows it was given.
    meters::Meters meters;
    shell::Windows windows;
    app::PlayerNotices notices;
};

TEST(StartSettings, NothingSavedLeavesTheDesignedStart) {
    // A LoadedSettings with found left false stands for no file at all.
    Start start(saved::LoadedSettings{});
    EXPECT_EQ(start.windows.form1().settings(), engine::Settings{});
    start.pressStart();
    EXPECT_EQ(start.notices.showing(), nullptr) << "nothing to tell";
}

TEST(StartSettings, TheSavedTableStandsBehindTheStartScreen) {
    saved::LoadedSettings loaded;
    loaded.found = true;
    loaded.settings = playersTable();
    Start start(loaded);
    // The start screen is still open, yet form1 behind it already holds the saved values.
    EXPECT_TRUE(start.windows.isOpen(shell::Windows::Window::frmSplash));
    EXPECT_EQ(start.windows.form1().settings(), playersTable()) << "the saved back too";
    start.pressStart();
    EXPECT_EQ(start.notices.showing(), nullptr);
}

TEST(StartSettings, APictureThatCannotBeLoadedIsToldAfterTheStartScreen) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("beach.jpg"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(good, "JPG"));
    {
        saved::LoadedSettings loaded;
        loaded.found = true;
        loaded.settings = playersTable();
        loaded.settings.backgroundPicture = good.toStdString();
        Start start(loaded);
        EXPECT_EQ(start.windows.form1().settings().backgroundPicture, good.toStdString());
        EXPECT_FALSE(start.windows.form1().model().Image2.Picture().empty());
    }
    saved::LoadedSettings loaded;
    loaded.found = true;
    loaded.settings = playersTable();
    loaded.settings.backgroundPicture = dir.filePath(QStringLiteral("gone.jpg")).toStdString();
    Start start(loaded);
    // This file's playersTable has no picture. Equality therefore shows that the unloadable path
    // was dropped while every other value stayed as saved.
    engine::Settings expected = playersTable();
    EXPECT_EQ(start.windows.form1().settings(), expected) << "everything else as saved";
    EXPECT_TRUE(start.windows.form1().model().Image2.Picture().empty());
    // This gives a queued notice time to show, so the check below proves it is held back while the
    // start screen is up.
    QTest::qWait(50);
    EXPECT_EQ(start.notices.showing(), nullptr) << "not in front of the start screen";
    start.pressStart();
    ASSERT_NE(start.notices.showing(), nullptr);
    EXPECT_EQ(start.notices.showing()->text(), dialogs::Dialog4::cannotLoad());
    EXPECT_EQ(start.notices.showing()->windowTitle(), QStringLiteral("Quorvel"));
    start.notices.showing()->accept();
    QTest::qWait(50);
    EXPECT_EQ(start.notices.showing(), nullptr) << "told once";
}

// The problem from loaded is told during construction and "second" only afterwards. The notices
// must appear in that order, one after the other. The first notice's text also gives the path the
// file was kept as.
TEST(StartSettings, NoticesComeOneAtATimeInTheOrderTold) {
    saved::LoadedSettings loaded;
    loaded.found = true;
    loaded.problems << QStringLiteral("game speed: \"7\" is not 1, 50 or 100");
    loaded.path = QStringLiteral("/home/player/.config/Quorvel/quorvel.conf");
    loaded.keptAs = loaded.path + QStringLiteral(".bad-20261214-093828");
    Start start(loaded);
    start.notices.tell(QStringLiteral("second"));
    start.pressStart();
    ASSERT_NE(start.notices.showing(), nullptr);
    EXPECT_TRUE(start.notices.showing()->text().contains(QStringLiteral("game speed")));
    EXPECT_TRUE(start.notices.showing()->text().contains(loaded.keptAs));
    start.notices.showing()->accept();
    QTest::qWait(50);
    ASSERT_NE(start.notices.showing(), nullptr);
    EXPECT_EQ(start.notices.showing()->text(), QStringLiteral("second"));
    start.notices.showing()->accept();
}

}  // namespace
}  // namespace quorvel::testing
