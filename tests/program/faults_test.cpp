// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program started in a folder without its sounds or help, with broken sound files,
// or with files it may not read or a folder it may not write: every game still plays
// through, no message appears and nothing hangs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include "app/programwindows.h"
#include "meters/meters.h"
#include "shell/frmbrowser.h"
#include "shell/windows.h"
#include "table/form1.h"
#include "table/qtmediaplayer.h"

#include "fakebrowser.h"
#include "permissions.h"

namespace quorvel::testing {
namespace {

using Window = shell::Windows::Window;

constexpr auto kOwnerAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

struct Folder {
    const char* name;
    // Files laid into the game folder: name and bytes.
    std::vector<std::pair<const char*, QByteArray>> files;
    // Whether the folder's own WInner.wav plays at the end.
    bool soundPlays = false;
    // Permissions given to the files, then to the folder, once they are laid.
    QFileDevice::Permissions fileLock = {};
    QFileDevice::Permissions folderLock = {};
};

QByteArray wavHeaderOnly() {
    QByteArray bytes("RIFF");
    bytes += QByteArray("\x24\x00\x00\x00", 4);
    bytes += "WAVEfmt ";
    bytes += QByteArray(
        "\x10\x00\x00\x00\x01\x00\x01\x00\x44\xac\x00\x00\x88\x58\x01\x00\x02\x00"
        "\x10\x00",
        20);
    return bytes;
}

QByteArray wav(quint32 samples) {
    QByteArray bytes = wavHeaderOnly();
    const quint32 dataSize = samples * 2;
    qToLittleEndian<quint32>(36 + dataSize, bytes.data() + 4);
    bytes += "data";
    bytes += QByteArray(4, '\0');
    qToLittleEndian<quint32>(dataSize, bytes.data() + bytes.size() - 4);
    bytes += QByteArray(static_cast<qsizetype>(dataSize), '\0');
    return bytes;
}

// Gives the owner back every right, so the temporary folder can be removed.
struct Unlock {
    const QTemporaryDir& folder;
    ~Unlock() {
        QFile::setPermissions(folder.path(), kOwnerAll);
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
            QFile::setPermissions(folder.filePath(name), kOwnerAll);
        }
    }
};

class GameFolder : public ::testing::TestWithParam<Folder> {};

TEST_P(GameFolder, GamesPlayThroughSilentlyAndTheHelpStillOpens) {
    const Folder& row = GetParam();
    if ((row.fileLock != QFileDevice::Permissions() ||
         row.folderLock != QFileDevice::Permissions()) &&
        !permissionBitsApply()) {
        GTEST_SKIP() << "permission bits do not bind this process";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& [name, bytes] : row.files) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        if (row.fileLock != QFileDevice::Permissions()) {
            ASSERT_TRUE(file.setPermissions(row.fileLock));
        }
    }
    const Unlock unlock{folder};
    if (row.folderLock != QFileDevice::Permissions()) {
        ASSERT_TRUE(QFile::setPermissions(folder.path(), row.folderLock));
    }
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    int messages = 0;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&messages] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++messages;
            box->accept();
        }
    });
    closer.start();
    {
        FakeBrowser* browser = nullptr;
        meters::Meters meters;
        shell::Windows windows({}, [&browser] {
            auto made = std::make_unique<FakeBrowser>();
            browser = made.get();
            return made;
        });
        app::registerProgramWindows(windows, meters);
        windows.start();
        table::Form1& table = windows.form1();
        table.setMotionPacing(false);
        // Only the game folder: the build's own sounds must not stand in.
        table.mediaPlayer1().setFallbackFolders({});
        table.setGameSpeed(100);
        windows.unload(Window::frmSplash);
        table.setEnabled(true);

        std::int64_t ledger = 0;
        for (int game = 0; game < 60; ++game) {
            table.coin1_Click();
            ledger -= 1;
            table.Bild1_MouseDown(Qt::LeftButton);
            table.Bild2_MouseDown(Qt::LeftButton);
            table.GIVE_Click();
            if (table.machine().phase() == engine::Phase::Deciding) {
                table.Comm_Gamble_Click();
                table.red_Click();
                if (table.machine().phase() == engine::Phase::Gambling) {
                    table.Comm_Take_Click();
                }
                ledger += std::stoll(table.model().Wert_of_win.Caption());
            }
            ASSERT_EQ(table.machine().state().credits, ledger) << "game " << game;
            ASSERT_EQ(table.machine().phase(), engine::Phase::Idle) << "game " << game;
        }
        EXPECT_GT(meters.statistics().gambleTurnsWon() + meters.statistics().gambleTurnsLost(), 0);

        table.ohelp_Click();
        ASSERT_NE(browser, nullptr);
        EXPECT_TRUE(browser->calls.contains(QStringLiteral("Navigate ") + folder.path() +
                                            QStringLiteral("/index.html")))
            << browser->calls.join(QLatin1Char('|')).toStdString();

        table.mediaPlayer1().setFileName("WInner.wav");
        EXPECT_EQ(table.mediaPlayer1().play(), row.soundPlays);
        table.EndGame_Click();
    }
    QDir::setCurrent(before);
    EXPECT_EQ(messages, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GameFolder,
    ::testing::Values(
        Folder{"empty", {}},
        Folder{"broken_sounds",
               {{"WInner.wav", wavHeaderOnly()},
                {"Correct.wav", QByteArray("not a sound at all")},
                {"stest8.wav", QByteArray()},
                {"T_Harp.wav", wavHeaderOnly() + QByteArray("data\xff\xff\x00\x00", 8)},
                {"card2.wav", QByteArray("RIFF")}}},
        // Nothing is written to the game folder.
        Folder{"read_only",
               {{"WInner.wav", wav(2205)}, {"index.html", "<p>Help</p>"}},
               true,
               {},
               QFileDevice::ReadOwner | QFileDevice::ExeOwner},
        // Entered and its files found, but none of them read, nor the list.
        Folder{
            "unreadable",
            {{"WInner.wav", wav(2205)}, {"Correct.wav", wav(2205)}, {"index.html", "<p>Help</p>"}},
            false,
            QFileDevice::WriteOwner,
            QFileDevice::WriteOwner | QFileDevice::ExeOwner}),
    [](const ::testing::TestParamInfo<Folder>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quorvel::testing
