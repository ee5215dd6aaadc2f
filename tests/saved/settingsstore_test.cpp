// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved settings: what is written, what comes back, and what a damaged file gives.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "saved/settingsstore.h"

#include "permissions.h"
#include "savedtesting.h"

namespace quorvel::saved {
namespace {

using quorvel::testing::movedAside;
using quorvel::testing::readBytes;
using quorvel::testing::writeBytes;

// A player's table: dark red, fast, silent, back 104, a picture, advice on.
engine::Settings playersTable() {
    // The picture path holds a comma, a space and an equals sign, which the saved file only keeps
    // intact when the value is quoted.
    engine::Settings s;
    s.soundOn = false;
    s.speed = engine::Settings::kFast;
    s.cover = "104";
    s.backColour = 0x000050;
    s.backgroundPicture = "/home/player/Pictures/beach, evening=1.jpg";
    s.advice = true;
    return s;
}

// Each test its own folder: QSettings keeps what it read of a path, and two files of
// one size written within a millisecond would look alike to it.
struct Place {
    QTemporaryDir dir{quorvel::testing::fastTemporaryPattern()};
    // The file sits in a "Quorvel" subfolder. The tests check whether reading creates that
    // subfolder, and moved-aside copies are looked for there.
    QString folder() const { return dir.filePath(QStringLiteral("Quorvel")); }
    QString file() const { return QDir(folder()).filePath(QStringLiteral("quorvel.conf")); }
    SettingsStore store() const { return SettingsStore(file()); }
};

// A fresh Place is used for each call, and its folder goes when it returns, so only the bytes of a
// newly written file come back.
QByteArray savedFile(const engine::Settings& settings) {
    Place place;
    EXPECT_TRUE(place.store().save(settings));
    return readBytes(place.file());
}

TEST(SettingsStore, NothingSavedGivesTheDesignedStartAndNoMessage) {
    Place place;
    const LoadedSettings loaded = place.store().load();
    EXPECT_FALSE(loaded.found);
    EXPECT_EQ(loaded.settings, engine::Settings{});
    EXPECT_TRUE(loaded.message().isEmpty());
    // A load with no file must not create the folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(place.folder())) << "reading makes no folder";
}

TEST(SettingsStore, EverySettingComesBackAsSaved) {
    Place place;
    QString problem;
    ASSERT_TRUE(place.store().save(playersTable(), &problem)) << problem.toStdString();
    const LoadedSettings loaded = place.store().load();
    EXPECT_TRUE(loaded.found);
    EXPECT_EQ(loaded.settings, playersTable());
    EXPECT_TRUE(loaded.message().isEmpty()) << loaded.message().toStdString();
    EXPECT_TRUE(QFileInfo::exists(place.file())) << "a good file stays where it is";
    // A clean file raises no message and is not moved aside.
    EXPECT_TRUE(movedAside(place.folder()).isEmpty());
}

TEST(SettingsStore, TheFileIsPlainIniWithTheSoundLast) {
    // The keys come out in alphabetical order, so sound ends the file. The colour 0x000050 is
    // written as #500000, and the picture path is quoted.
    const QByteArray expected =
        "[table]\n"
        "advice=true\n"
        "backgroundColour=#500000\n"
        "backgroundPicture=\"/home/player/Pictures/beach, evening=1.jpg\"\n"
        "cover=104\n"
        "gameSpeed=100\n"
        "sound=false\n";
    EXPECT_EQ(savedFile(playersTable()), expected);
}

TEST(SettingsStore, SavingAgainReplacesEveryValue) {
    Place place;
    ASSERT_TRUE(place.store().save(playersTable()));
    // later differs from the defaults only in cover, so any value left over from the first save
    // would break the equality.
    engine::Settings later;
    later.cover = "105";
    ASSERT_TRUE(place.store().save(later));
    EXPECT_EQ(place.store().load().settings, later);
}

TEST(SettingsStore, RemovingLeavesTheDesignedStart) {
    Place place;
    ASSERT_TRUE(place.store().save(playersTable()));
    QString problem;
    EXPECT_TRUE(place.store().remove(&problem)) << problem.toStdString();
    EXPECT_FALSE(QFileInfo::exists(place.file()));
    EXPECT_EQ(place.store().load().settings, engine::Settings{});
    // A second remove finds no file and still succeeds.
    EXPECT_TRUE(place.store().remove()) << "nothing to remove is no failure";
}

TEST(SettingsStore, ColoursAreWrittenAsRgbAndReadBackExactly) {
    struct Row {
        toolkit::Colour colour;
        const char* text;
    };
    // Colours are stored with the low byte first, so 0x123456 is written "#563412" and 0x800000 is
    // written "#000080". Each text must parse back to the same value.
    for (const Row& row :
         {Row{0x000000, "#000000"}, Row{0x0FAC0F, "#0FAC0F"}, Row{0x800000, "#000080"},
          Row{0x000050, "#500000"}, Row{0x123456, "#563412"}}) {
        EXPECT_EQ(SettingsStore::colourText(row.colour), QLatin1String(row.text));
        // This starts at a value no row uses, so a parse that wrote nothing would fail the
        // compare.
        toolkit::Colour back = 0xFFFFFFFF;
        EXPECT_TRUE(SettingsStore::parseColour(QLatin1String(row.text), &back)) << row.text;
        EXPECT_EQ(back, row.colour) << row.text;
    }
    toolkit::Colour untouched = 7;
    // These are wrong lengths, a missing '#', a non-hex digit, a sign or a space after '#', a name
    // and a 0x prefix. Every failed parse must leave the output untouched, so 7 survives all of
    // them.
    for (const char* text : {"", "#", "#12345", "#1234567", "123456", "#12345G", "#+12345",
                             "# 12345", "#-12345", "red", "0x000050"}) {
        EXPECT_FALSE(SettingsStore::parseColour(QLatin1String(text), &untouched)) << text;
    }
    EXPECT_EQ(untouched, 7u);
}

// One value spoilt in a good file: that setting starts at its default, the others as
// saved, one message names it, and the file is kept aside.
TEST(SettingsStore, ABadValueGivesItsDefaultAndOneMessage) {
    struct Row {
        const char* line;  // replaces the key's line
        const char* named;
        std::function<bool(const engine::Settings&)> isDefault;
    };
    const engine::Settings defaults;
    const Row rows[] = {
        {"gameSpeed=7", "game speed", [&](auto& s) { return s.speed == defaults.speed; }},
        {"gameSpeed=fast", "game speed", [&](auto& s) { return s.speed == defaults.speed; }},
        {"gameSpeed=050", "game speed", [&](auto& s) { return s.speed == defaults.speed; }},
        {"cover=102", "card back", [&](auto& s) { return s.cover == defaults.cover; }},
        {"cover=BLACKQV", "card back", [&](auto& s) { return s.cover == defaults.cover; }},
        {"backgroundColour=dark red", "background colour",
         [&](auto& s) { return s.backColour == defaults.backColour; }},
        {"backgroundColour=#50000", "background colour",
         [&](auto& s) { return s.backColour == defaults.backColour; }},
        {"sound=yes", "sound", [&](auto& s) { return s.soundOn == defaults.soundOn; }},
        {"sound=1", "sound", [&](auto& s) { return s.soundOn == defaults.soundOn; }},
        {"advice=TRUE", "advice", [&](auto& s) { return s.advice == defaults.advice; }},
        // A list and a byte array are no plain text.
        {"gameSpeed=1, 50", "game speed", [&](auto& s) { return s.speed == defaults.speed; }},
        {"cover=@ByteArray(101)", "card back", [&](auto& s) { return s.cover == defaults.cover; }},
        {"backgroundPicture=a, b", "background picture",
         [&](auto& s) { return s.backgroundPicture.empty(); }},
    };
    // The good file is written once, and each row patches a copy of its lines.
    const QByteArray good = savedFile(playersTable());
    for (const Row& row : rows) {
        // The key is the text before the first '=', so "backgroundColour=dark red" gives
        // "backgroundColour". Matching on key plus '=' then replaces only that key's line.
        const QByteArray key = QByteArray(row.line).split('=').front();
        QList<QByteArray> lines = good.split('\n');
        for (QByteArray& line : lines) {
            if (line.startsWith(key + '=')) {
                line = row.line;
            }
        }
        // Each row gets a new folder, so the store never sees the previous row's file or its
        // moved-aside copy.
        Place place;
        const QByteArray damaged = lines.join('\n');
        ASSERT_TRUE(writeBytes(place.file(), damaged));
        const LoadedSettings loaded = place.store().load();
        EXPECT_TRUE(row.isDefault(loaded.settings)) << row.line;
        engine::Settings others = loaded.settings;
        const engine::Settings saved = playersTable();
        EXPECT_EQ(loaded.problems.size(), 1) << row.line;
        const QString message = loaded.message();
        EXPECT_TRUE(message.contains(QLatin1String(row.named))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("the others are as you saved them")));
        // The settings the line did not touch are as saved.
        int same = (others.soundOn == saved.soundOn) + (others.speed == saved.speed) +
                   (others.cover == saved.cover) + (others.backColour == saved.backColour) +
                   (others.backgroundPicture == saved.backgroundPicture) +
                   (others.advice == saved.advice);
        EXPECT_EQ(same, 5) << row.line;
        // The damaged file is moved aside, not left in place. The copy is byte-for-byte what was
        // written, and its name appears in the message.
        EXPECT_FALSE(QFileInfo::exists(place.file())) << row.line;
        ASSERT_EQ(movedAside(place.folder()).size(), 1) << row.line;
        EXPECT_EQ(readBytes(QDir(place.folder()).filePath(movedAside(place.folder()).front())),
                  damaged)
            << "kept as it was";
        EXPECT_TRUE(message.contains(movedAside(place.folder()).front()));
        // The file was moved, so the next load finds nothing and reports nothing.
        EXPECT_EQ(place.store().load().problems.size(), 0) << "told once: the next start is quiet";
    }
}

// Each line of the message is put together from a setting's name and a whole sentence
// for what it may hold.
TEST(SettingsStore, EachProblemNamesTheSettingAndWhatItMayHold) {
    struct Row {
        const char* key;
        const char* line;  // replaces the key's line; empty removes it
        const char* problem;
    };
    // Each row expects exactly one problem line. A plain value is quoted, while a list is
    // described as "the value". A removed line gives "missing".
    const Row rows[] = {
        {"gameSpeed", "gameSpeed=7", "game speed: \"7\" is not 1, 50 or 100"},
        {"gameSpeed", "gameSpeed=1, 50", "game speed: the value is not 1, 50 or 100"},
        {"gameSpeed", "", "game speed: missing"},
        {"cover", "cover=102", "card back: \"102\" is not 101, 103, 104 or 105"},
        {"backgroundColour", "backgroundColour=dark red",
         "background colour: \"dark red\" is not a colour #RRGGBB"},
        {"backgroundPicture", "backgroundPicture=a, b",
         "background picture: the value is not a file's path"},
        {"sound", "sound=0123456789012345678901234567890123456789xyz",
         "sound: \"0123456789012345678901234567890123456789...\" is not true or false"},
        {"advice", "advice=a, b", "advice before each draw: the value is not true or false"},
    };
    const QByteArray good = savedFile(playersTable());
    for (const Row& row : rows) {
        QList<QByteArray> lines;
        for (const QByteArray& line : good.split('\n')) {
            // Every other line is kept. The key's line is replaced, or dropped when the row's line
            // is empty.
            if (!line.startsWith(QByteArray(row.key) + '=')) {
                lines << line;
            } else if (*row.line != '\0') {
                lines << row.line;
            }
        }
        Place place;
        ASSERT_TRUE(writeBytes(place.file(), lines.join('\n')));
        EXPECT_EQ(place.store().load().problems, QStringList{QString::fromUtf8(row.problem)})
            << row.line;
    }
}

TEST(SettingsStore, TheMessageReadsAsOneText) {
    // The message puts the path in its heading and a bullet before each problem. The closing says
    // where the file was kept and how to save again.
    LoadedSettings loaded;
    loaded.path = QStringLiteral("/home/ann/.config/Quorvel/quorvel.conf");
    loaded.problems = QStringList{QStringLiteral("game speed: \"7\" is not 1, 50 or 100"),
                                  QStringLiteral("sound: missing")};
    loaded.keptAs = QStringLiteral("/home/ann/.config/Quorvel/quorvel.conf.bad-20261214-093828");
    EXPECT_EQ(
        loaded.message(),
        QStringLiteral("Quorvel could not read all of your saved settings in "
                       "/home/ann/.config/Quorvel/quorvel.conf:\n"
                       "\n"
                       "\u2022 game speed: \"7\" is not 1, 50 or 100\n"
                       "\u2022 sound: missing\n"
                       "\n"
                       "These start at their defaults; the others are as you saved them. "
                       "The file was kept as "
                       "/home/ann/.config/Quorvel/quorvel.conf.bad-20261214-093828. "
                       "Choose Options > Save configuration... to save your settings again."));

    // For a whole-file problem the closing changes: all settings start at their defaults, and
    // notMoved replaces the kept-as sentence with why the file stays where it is.
    loaded.problems = QStringList{QStringLiteral("it cannot be opened (Permission denied)")};
    loaded.wholeFile = true;
    loaded.keptAs.clear();
    loaded.notMoved = QStringLiteral("Permission denied");
    EXPECT_EQ(loaded.message(),
              QStringLiteral("Quorvel could not read all of your saved settings in "
                             "/home/ann/.config/Quorvel/quorvel.conf:\n"
                             "\n"
                             "\u2022 it cannot be opened (Permission denied)\n"
                             "\n"
                             "Your settings start at their defaults. The file could not be moved "
                             "aside (Permission denied) and stays where it is. Choose Options > "
                             "Save configuration... to save your settings again."));
}

// A file cut short anywhere, short of its last line break, lacks a key or ends in a
// value that is none of the allowed ones: never a setting the player did not save.
TEST(SettingsStore, AFileCutShortAtEveryLengthIsNoticed) {
    const QByteArray good = savedFile(playersTable());
    ASSERT_TRUE(good.endsWith("sound=false\n"));
    // Every length from 0 up to one short of the whole file is tried, and each cut gets a new
    // folder.
    for (qsizetype length = 0; length < good.size(); ++length) {
        Place place;
        ASSERT_TRUE(writeBytes(place.file(), good.left(length)));
        const LoadedSettings loaded = place.store().load();
        // Only a cut of the final newline leaves "sound=false" whole. One byte less leaves
        // "sound=fals", which is not true or false, and shorter cuts lose a key or end in a
        // partial value.
        if (length == good.size() - 1) {
            EXPECT_TRUE(loaded.problems.isEmpty()) << "only the last line break is gone";
            EXPECT_EQ(loaded.settings, playersTable());
            continue;
        }
        EXPECT_FALSE(loaded.problems.isEmpty()) << "cut at " << length;
        EXPECT_FALSE(loaded.message().isEmpty());
        // Every damaged cut is moved aside once.
        EXPECT_EQ(movedAside(place.folder()).size(), 1) << "cut at " << length;
    }
}

TEST(SettingsStore, AGarbledFileGivesTheDefaultsAndIsKept) {
    const QByteArray good = savedFile(playersTable());
    // The rows are an empty file, a few raw bytes, JSON, a section header left open, keys without
    // values, the wrong section, the good file with bytes overwritten and a long file of one
    // letter. With every=5, garbled writes '\0' at indices 2, 7, 12 and so on.
    const QByteArray rows[] = {
        QByteArray(),
        QByteArray("\x00\x01\x02\xff\xfe\n\x80\x81", 8),
        QByteArray("{\"table\": {\"sound\": false}}"),
        QByteArray("[table\nsound=false\n"),
        QByteArray("sound\ngameSpeed\n"),
        QByteArray("[other]\nsound=false\n"),
        quorvel::testing::garbled(good, 5, '\0'),
        quorvel::testing::garbled(good, 3, '\n'),
        QByteArray(70 * 1024, 'x'),
    };
    for (const QByteArray& bytes : rows) {
        Place place;
        ASSERT_TRUE(writeBytes(place.file(), bytes));
        const LoadedSettings loaded = place.store().load();
        EXPECT_FALSE(loaded.problems.isEmpty()) << bytes.left(40).toStdString();
        // The good file says kFast, so reading fast here would mean part of the garbled file was
        // believed.
        EXPECT_EQ(loaded.settings.speed == engine::Settings::kFast, false)
            << "nothing of a garbled file is taken as saved";
        // The whole garbled file is kept aside byte for byte.
        ASSERT_EQ(movedAside(place.folder()).size(), 1);
        EXPECT_EQ(readBytes(QDir(place.folder()).filePath(movedAside(place.folder()).front())),
                  bytes);
    }
}

// What is not a file of ours is left alone: told, never moved, never written over.
// A value QSettings would read as a data stream believes the counts in it: a dozen bytes
// asking for a list of 1.7 billion strings ended the program at its start. No such value
// is ever written here, so a file with one is taken as garbled before QSettings reads it,
// however its text is spelled; each spelling below is one QSettings itself does read as a
// stream (checked on a harmless stream, the number 101), so the test follows Qt's reading.
TEST(SettingsStore, AValueWrittenAsADataStreamMakesTheFileGarbled) {
    const QByteArray harmless[] = {
        "cover=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x65)",
        "cover=\\x40Variant(\\0\\0\\0\\x2\\0\\0\\0\\x65)",
        "cover=\\100Variant(\\0\\0\\0\\x2\\0\\0\\0\\x65\\51",
        "cover=\\x10040Variant(\\0\\0\\0\\x2\\0\\0\\0\\x65)",
        "cover=\"@Vari\"  \"ant(\\0\\0\\0\\x2\\0\\0\\0\\x65)\"",
        "cover=@Vari\\qant(\\0\\0\\0\\x2\\0\\0\\0\\x65)",
        "cover=101, @Variant(\\0\\0\\0\\x2\\0\\0\\0\\x65)",
        // This form carries a flag for a null value before the number.
        "cover=@DateTime(\\0\\0\\0\\x2\\0\\0\\0\\0\\x65)",
    };
    const QByteArray good = savedFile(playersTable());
    // The good file is returned with its cover line replaced by the given spelling.
    auto withLine = [&](const QByteArray& line) {
        QList<QByteArray> lines = good.split('\n');
        for (QByteArray& each : lines) {
            if (each.startsWith("cover=")) {
                each = line;
            }
        }
        return lines.join('\n');
    };
    for (const QByteArray& line : harmless) {
        {
            // This block only checks QSettings on its own, in a separate folder, and its reader is
            // gone before the store reads the other copy.
            Place qt;
            ASSERT_TRUE(QDir().mkpath(qt.folder()));
            ASSERT_TRUE(writeBytes(qt.file(), withLine(line)));
            QSettings reading(qt.file(), QSettings::IniFormat);
            QVariant value = reading.value(QStringLiteral("table/cover"));
            // A spelling with a comma reads as a list, so its last item is the one compared.
            if (value.metaType().id() == QMetaType::QVariantList) {
                value = value.toList().constLast();
            }
            EXPECT_EQ(value, QVariant(101))
                << line.toStdString() << ": Qt reads this spelling as a stream";
        }
        Place place;
        const QByteArray bytes = withLine(line);
        ASSERT_TRUE(writeBytes(place.file(), bytes));
        const LoadedSettings loaded = place.store().load();
        // The whole file is treated as garbled, so every setting is at its default and not only
        // cover, and the file is kept aside unchanged.
        EXPECT_TRUE(loaded.wholeFile) << line.toStdString();
        EXPECT_EQ(loaded.settings, engine::Settings{}) << line.toStdString();
        ASSERT_EQ(movedAside(place.folder()).size(), 1) << line.toStdString();
        EXPECT_EQ(readBytes(QDir(place.folder()).filePath(movedAside(place.folder()).front())),
                  bytes);
    }

    // The stream that asked for the billions, at the start and when saving over it.
    const QByteArray asking(
        "[table]\nadvice=false\nbacksound=@Variant(\\0\\0\\0\\ver=@ByteArray(101)\n");
    {
        // A file with such a value in one key is rejected at load, even though other lines are
        // good.
        Place place;
        ASSERT_TRUE(writeBytes(place.file(), asking));
        EXPECT_TRUE(place.store().load().wholeFile);
        EXPECT_EQ(movedAside(place.folder()).size(), 1);
    }
    {
        Place place;
        ASSERT_TRUE(writeBytes(place.file(), asking));
        // Saving over such a file succeeds. The old file is first moved aside byte for byte, and
        // the new one loads back fully.
        ASSERT_TRUE(place.store().save(playersTable()));
        EXPECT_EQ(place.store().load().settings, playersTable());
        ASSERT_EQ(movedAside(place.folder()).size(), 1);
        EXPECT_EQ(readBytes(QDir(place.folder()).filePath(movedAside(place.folder()).front())),
                  asking);
    }
}

TEST(SettingsStore, AFolderOrAPipeInItsPlaceIsLeftAlone) {
    {
        Place place;
        // mkpath makes a folder where the file should be. The store must report it, move nothing,
        // refuse both save and remove, and leave the folder in place.
        ASSERT_TRUE(QDir().mkpath(place.file()));
        const LoadedSettings loaded = place.store().load();
        EXPECT_TRUE(loaded.wholeFile);
        EXPECT_TRUE(loaded.message().contains(QStringLiteral("folder")));
        EXPECT_TRUE(QFileInfo(place.file()).isDir());
        EXPECT_TRUE(movedAside(place.folder()).isEmpty());
        QString problem;
        EXPECT_FALSE(place.store().save(playersTable(), &problem));
        EXPECT_TRUE(problem.contains(QStringLiteral("folder"))) << problem.toStdString();
        EXPECT_FALSE(place.store().remove());
        EXPECT_TRUE(QFileInfo(place.file()).isDir());
    }
    {
        Place place;
        ASSERT_TRUE(QDir().mkpath(place.folder()));
        // mkfifo returns 0 on success. A pipe opened plainly for reading blocks until a writer
        // opens it.
        ASSERT_EQ(mkfifo(QFile::encodeName(place.file()).constData(), 0600), 0);
        const LoadedSettings loaded = place.store().load();  // must not wait for a writer
        EXPECT_FALSE(loaded.problems.isEmpty());
        EXPECT_EQ(loaded.settings, engine::Settings{});
        EXPECT_FALSE(place.store().save(playersTable()));
    }
}

TEST(SettingsStore, AFileThatCannotBeOpenedIsLeftAlone) {
    if (!quorvel::testing::permissionBitsApply()) {
        GTEST_SKIP() << "permission bits do not bind this process";
    }
    Place place;
    ASSERT_TRUE(place.store().save(playersTable()));
    // Empty permissions make the saved file unreadable to its owner.
    ASSERT_TRUE(QFile::setPermissions(place.file(), QFileDevice::Permissions()));
    const LoadedSettings loaded = place.store().load();
    EXPECT_TRUE(loaded.wholeFile);
    EXPECT_TRUE(loaded.message().contains(QStringLiteral("cannot be opened")))
        << loaded.message().toStdString();
    // A file that cannot be opened is neither moved nor replaced.
    EXPECT_TRUE(QFileInfo::exists(place.file()));
    EXPECT_TRUE(movedAside(place.folder()).isEmpty());
    // Owner read and write are restored so the file is usable again after the test.
    QFile::setPermissions(place.file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(SettingsStore, AFolderThatCannotBeWrittenIsReportedAndLeavesNoFile) {
    if (!quorvel::testing::permissionBitsApply()) {
        GTEST_SKIP() << "permission bits do not bind this process";
    }
    Place place;
    ASSERT_TRUE(QDir().mkpath(place.folder()));
    // The folder keeps read and search access but loses write, so no file can be created in it.
    ASSERT_TRUE(
        QFile::setPermissions(place.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString problem;
    EXPECT_FALSE(place.store().save(playersTable(), &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("cannot be written"))) << problem.toStdString();
    // Write access is restored before the last two checks. A failed save must leave no partial
    // file, and saving must work again afterwards.
    QFile::setPermissions(place.folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(QFileInfo::exists(place.file()));
    EXPECT_TRUE(place.store().save(playersTable())) << "works again once it may";
}

TEST(SettingsStore, SavingOverAGarbledFileKeepsItAside) {
    Place place;
    // The section header is left open and followed by control bytes, so the file cannot be read as
    // settings.
    const QByteArray garbage("[table\x01\x02");
    ASSERT_TRUE(writeBytes(place.file(), garbage));
    // Saving over an unreadable file moves it aside first and then writes the new one.
    ASSERT_TRUE(place.store().save(playersTable()));
    EXPECT_EQ(place.store().load().settings, playersTable());
    ASSERT_EQ(movedAside(place.folder()).size(), 1);
    EXPECT_EQ(readBytes(QDir(place.folder()).filePath(movedAside(place.folder()).front())),
              garbage);
}

TEST(SettingsStore, ThePlaceFollowsXdgConfigHome) {
    QTemporaryDir home;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    // The path is XDG_CONFIG_HOME joined with "Quorvel/quorvel.conf". The variable is restored, or
    // unset if it was unset, before the test ends.
    EXPECT_EQ(settingsFile(), home.filePath(QStringLiteral("Quorvel/quorvel.conf")));
    before.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", before);
}

}  // namespace
}  // namespace quorvel::saved
