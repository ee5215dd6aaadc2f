// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <memory>

#include "table/qtmediaplayer.h"

#include "permissions.h"

namespace quorvel::testing {
namespace {

using table::QtMediaPlayer;

// Writes the low `size` bytes of value, least significant first. For example, 4446 (0x115E) as 4
// bytes becomes 5E 11 00 00.
void appendLe(QByteArray& bytes, quint32 value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A 16-bit mono PCM WAV with the given number of sample bytes.
QByteArray wav(int dataBytes) {
    QByteArray bytes("RIFF");
    // The RIFF size counts everything after this field: 4 for "WAVE", 8 for the fmt header, 16 for
    // the fmt body and 8 for the data header, which makes 36, plus the samples.
    appendLe(bytes, static_cast<quint32>(36 + dataBytes), 4);
    bytes.append("WAVEfmt ");
    // The fmt chunk body is 16 bytes for plain PCM.
    appendLe(bytes, 16, 4);
    appendLe(bytes, 1, 2);          // PCM
    appendLe(bytes, 1, 2);          // mono
    appendLe(bytes, 22050, 4);      // samples per second
    // Byte rate is the sample rate times the 2-byte block. At this rate, 4410 data bytes last 0.1
    // s.
    appendLe(bytes, 22050 * 2, 4);  // bytes per second
    appendLe(bytes, 2, 2);          // block
    appendLe(bytes, 16, 2);         // bits
    bytes.append("data");
    appendLe(bytes, static_cast<quint32>(dataBytes), 4);
    // Samples run up to 49 * 300 = 14700, well inside the signed 16-bit range.
    for (int i = 0; i < dataBytes / 2; ++i) {
        appendLe(bytes, static_cast<quint32>((i % 50) * 300), 2);  // a quiet saw
    }
    return bytes;
}

// Each test gets a fresh temporary folder as the current directory, so plain sound names resolve
// there. TearDown restores the previous directory before the folder is deleted.
class SoundFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }

    // An ASSERT inside this helper returns only from the helper, so the calling test carries on
    // after a failed open.
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    QString previous;
};

TEST_F(SoundFolder, ValidWavPlaysWithOrWithoutAnAudioDevice) {
    write("card2.wav", wav(4410));
    {
        // The constructor takes the object name and the design's file name; setFileName replaces
        // the file name.
        QtMediaPlayer player(QStringLiteral("MediaPlayer1"), QStringLiteral("RedAlert2.wav"));
        player.setFileName("card2.wav");
        EXPECT_TRUE(player.play());
        // Again on the cached effect, while the first may still be loading or playing.
        EXPECT_TRUE(player.play());
    }  // and destroying it returns
}

struct BrokenRow {
    const char* label;
    const char* name;
    // A null QByteArray means nothing is written; kEmpty is non-null, so it writes a zero-length
    // file.
    QByteArray bytes;  // written under name unless null
};

class BrokenSound : public SoundFolder, public ::testing::WithParamInterface<BrokenRow> {};

TEST_P(BrokenSound, FailsThePlayRequestWithoutHangingOrCrashing) {
    const BrokenRow& row = GetParam();
    if (!row.bytes.isNull()) {
        write(QLatin1String(row.name), row.bytes);
    }
    // Holding the player in a unique_ptr makes its destruction an explicit step inside the test
    // body. If destruction hangs, that shows up in this test.
    auto player = std::make_unique<QtMediaPlayer>(QStringLiteral("MediaPlayer1"),
                                                  QStringLiteral("RedAlert2.wav"));
    // With no fallback folders, a name missing from the current folder cannot be found anywhere
    // else.
    player->setFallbackFolders({});
    player->setFileName(row.name);
    EXPECT_FALSE(player->play());
    // A second play checks that the failure repeats rather than happening only on the first
    // attempt.
    EXPECT_FALSE(player->play());
    player.reset();
}

const QByteArray kEmpty("");

// HeaderOnly is a 44-byte header with no samples. CutShort keeps that header plus 16 sample bytes
// while claiming 4410. The AVI row passes its length because the literal holds NUL bytes.
INSTANTIATE_TEST_SUITE_P(
    QtMediaPlayer, BrokenSound,
    ::testing::Values(BrokenRow{"EmptyName", "", QByteArray()},
                      BrokenRow{"Missing", "WInner.wav", QByteArray()},
                      BrokenRow{"ZeroBytes", "zero.wav", kEmpty},
                      BrokenRow{"HeaderOnly", "header.wav", wav(0)},
                      BrokenRow{"CutShort", "short.wav", wav(4410).left(60)},
                      BrokenRow{"NotAWav", "text.wav", QByteArray("just some words\n")},
                      BrokenRow{"RiffButNotWave", "avi.wav", QByteArray("RIFF\x04\0\0\0AVI ", 12)},
                      BrokenRow{"Folder", "folder.wav", QByteArray()}),
    [](const auto& param) { return std::string(param.param.label); });

TEST_F(SoundFolder, SoundWithoutReadPermissionFailsUntilItCanBeRead) {
    if (!permissionBitsApply()) {
        GTEST_SKIP() << "permission bits do not bind this process";
    }
    write("locked.wav", wav(4410));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("locked.wav"));
    // A write-only file cannot be opened for reading. Restoring read permission then lets the same
    // player succeed, so a failed name is not remembered as failed.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QtMediaPlayer player(QStringLiteral("MediaPlayer1"), QStringLiteral("RedAlert2.wav"));
    player.setFallbackFolders({});
    player.setFileName("locked.wav");
    EXPECT_FALSE(player.play());
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_TRUE(player.play());
}

TEST_F(SoundFolder, FolderNamedLikeASoundIsNoSound) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("dir.wav")));
    QtMediaPlayer player(QStringLiteral("MediaPlayer1"), QStringLiteral("RedAlert2.wav"));
    player.setFallbackFolders({});
    player.setFileName("dir.wav");
    EXPECT_FALSE(player.play());
}

TEST_F(SoundFolder, PlainNameIsLookedUpInTheCurrentFolderFirstThenTheInstalledOne) {
    QTemporaryDir installed;
    ASSERT_TRUE(installed.isValid());
    QtMediaPlayer player(QStringLiteral("MediaPlayer1"), QStringLiteral("RedAlert2.wav"));
    player.setFallbackFolders({installed.path()});
    {
        QFile there(QDir(installed.path()).filePath(QStringLiteral("T_Harp.wav")));
        ASSERT_TRUE(there.open(QIODevice::WriteOnly));
        there.write(wav(100));
    }
    // With the file only in the fallback folder, resolve returns the path there. Once a copy
    // exists in the current folder, that copy wins.
    EXPECT_EQ(player.resolve(QStringLiteral("T_Harp.wav")),
              QDir(installed.path()).filePath(QStringLiteral("T_Harp.wav")));
    write("T_Harp.wav", wav(100));
    EXPECT_EQ(player.resolve(QStringLiteral("T_Harp.wav")),
              QDir(folder.path()).filePath(QStringLiteral("T_Harp.wav")));
    // A name with a folder is taken as it is.
    const QString full = QDir(installed.path()).filePath(QStringLiteral("T_Harp.wav"));
    EXPECT_EQ(player.resolve(full), full);
    // A relative name with a folder part is not searched in the fallbacks and resolves to empty
    // when it is absent.
    EXPECT_TRUE(player.resolve(QStringLiteral("nothing/T_Harp.wav")).isEmpty());
}

TEST(QtMediaPlayer, HoldsItsDesignNameUntilToldOtherwise) {
    QtMediaPlayer player(QStringLiteral("MediaPlayer1"), QStringLiteral("RedAlert2.wav"));
    EXPECT_EQ(player.objectName(), QStringLiteral("MediaPlayer1"));
    EXPECT_EQ(player.fileName(), QStringLiteral("RedAlert2.wav"));
    player.setFileName("");
    EXPECT_TRUE(player.fileName().isEmpty());
    // The installed folder is share/quorvel beside the executable's folder, with the path cleaned
    // of "..".
    EXPECT_EQ(QtMediaPlayer::installedSoundFolder(),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quorvel"));
}

}  // namespace
}  // namespace quorvel::testing
