// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>

#include "dialogs/drivelist.h"

#include "mounttable.h"
#include "picturefolder.h"

namespace quorvel::testing {
namespace {

using dialogs::DriveList;
using Volumes = QList<DriveList::Volume>;

// Folders that no test machine has, so the rule alone decides, never a link.
const Volumes kNested = {
    {"/", ""}, {"/srv/quorvel", "Data"}, {"/srv/quorvel/pictures", "Pictures"}};

// A row of the table: the mounts that MountTable is given for the row, the folder asked about, and
// the drive expected for it.
struct DriveCase {
    const char* name;
    Volumes mounts;
    const char* folder;
    const char* drive;
};

// A failure names the row, not its bytes.
void PrintTo(const DriveCase& row, std::ostream* out) {
    *out << row.name;
}

class DriveOfAFolder : public ::testing::TestWithParam<DriveCase> {};

// Each row is checked three ways: the static driveOf, the list's own choice after showDriveOf, and
// that the list's first entry is the root even when the mount table has no "/". value(0) gives an
// empty string on an empty list, so a missing root fails the comparison instead of crashing.
TEST_P(DriveOfAFolder, IsTheDeepestListedDriveThatHoldsItElseTheRoot) {
    const DriveCase& row = GetParam();
    MountTable mounts(row.mounts);
    DriveList list;
    EXPECT_EQ(DriveList::driveOf(QLatin1String(row.folder)), QLatin1String(row.drive));
    list.showDriveOf(QLatin1String(row.folder));
    EXPECT_EQ(list.Drive(), QLatin1String(row.drive));
    EXPECT_EQ(list.drives().value(0), QLatin1String("/"));
}

// The rows pin the rule. A mount holds a folder only by whole path parts, so "pictures-old" is not
// inside "pictures". The path is cleaned first, so "pictures/../music/" lands on /srv/quorvel. The
// order of the table does not matter, and a trailing slash on a mount folder is ignored. Empty or
// relative mount folders are skipped, and a folder on no listed mount falls back to "/". The last
// lambda makes each row's name the test name.
INSTANTIATE_TEST_SUITE_P(
    DriveList, DriveOfAFolder,
    ::testing::Values(DriveCase{"onANestedMount", kNested, "/srv/quorvel/pictures/2023/may",
                                "/srv/quorvel/pictures"},
                      DriveCase{"onTheMountAboveIt", kNested, "/srv/quorvel/music", "/srv/quorvel"},
                      DriveCase{"theMountFolderItself", kNested, "/srv/quorvel/pictures",
                                "/srv/quorvel/pictures"},
                      DriveCase{"aNameThatOnlyBeginsLikeAMount", kNested,
                                "/srv/quorvel/pictures-old", "/srv/quorvel"},
                      DriveCase{"onNoListedMount", kNested, "/opt/quorvel-games", "/"},
                      DriveCase{"anUncleanPath", kNested, "/srv/quorvel/pictures/../music/",
                                "/srv/quorvel"},
                      DriveCase{"theDeepestListedFirst",
                                {{"/srv/quorvel/pictures", ""}, {"/srv/quorvel", ""}, {"/", ""}},
                                "/srv/quorvel/pictures/may",
                                "/srv/quorvel/pictures"},
                      DriveCase{"aMountFolderWrittenWithASlashAtTheEnd",
                                {{"/srv/quorvel/pictures/", ""}},
                                "/srv/quorvel/pictures/may",
                                "/srv/quorvel/pictures"},
                      // A chroot's table: its mounts hold none of its folders, and no root.
                      DriveCase{"aChrootWithoutTheRoot",
                                {{"/proc", ""}, {"/srv/quorvel", "Data"}},
                                "/root/quorvel",
                                "/"},
                      DriveCase{"anEmptyTable", {}, "/root/quorvel", "/"},
                      DriveCase{"unusableMountFoldersAreSkipped",
                                {{"", "Nothing"}, {"srv/quorvel", "Relative"}},
                                "/srv/quorvel/may",
                                "/"}),
    [](const ::testing::TestParamInfo<DriveCase>& row) { return std::string(row.param.name); });

struct ListCase {
    const char* name;
    Volumes mounts;
    QStringList texts;
};

void PrintTo(const ListCase& row, std::ostream* out) {
    *out << row.name;
}

class DriveListShows : public ::testing::TestWithParam<ListCase> {};

// Reads back every shown entry in list order.
TEST_P(DriveListShows, EachDriveOnceInOrderWithItsName) {
    MountTable mounts(GetParam().mounts);
    DriveList list;
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) {
        texts << list.itemText(i);
    }
    EXPECT_EQ(texts, GetParam().texts);
}

// The first row shows what the list does to its entries: the root is added with no name, the
// second "/srv/quorvel" is dropped, and a name equal to its path is not shown. Entries are sorted
// by path, and a name follows the path after two spaces in brackets.
INSTANTIATE_TEST_SUITE_P(
    DriveList, DriveListShows,
    ::testing::Values(ListCase{"theRootAddedWithoutAName",
                               {{"/srv/quorvel/pictures", "Pictures"},
                                {"/srv/quorvel", "/srv/quorvel"},
                                {"/srv/quorvel", "Other"}},
                               {"/", "/srv/quorvel", "/srv/quorvel/pictures  [Pictures]"}},
                      ListCase{"theRootWithItsName",
                               {{"/srv/quorvel", "Data"}, {"/", "System"}},
                               {"/  [System]", "/srv/quorvel  [Data]"}}),
    [](const ::testing::TestParamInfo<ListCase>& row) { return std::string(row.param.name); });

TEST(DriveList, StartsAtTheCurrentFolderAndTellsAChangeOnlyWhenThePlayerChooses) {
    PictureFolder folder;
    folder.mount(folder.path(), QStringLiteral("Pictures"));
    DriveList list;
    QSignalSpy changes(&list, &DriveList::Change);
    EXPECT_EQ(list.Drive(), folder.path());

    // showDriveOf moves the choice from code and sends no Change.
    list.showDriveOf(QStringLiteral("/"));
    EXPECT_EQ(list.Drive(), QLatin1String("/"));
    EXPECT_EQ(changes.count(), 0);

    // A key press is a player's choice: Down from the root row reaches the picture folder's drive
    // and sends exactly one Change.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.Drive(), folder.path());
    EXPECT_EQ(changes.count(), 1);
}

// The open list reports every choice, also of the drive already shown; only a
// choice of another drive is a change.
TEST(DriveList, ChoosingTheDriveAlreadyShownIsNoChange) {
    PictureFolder folder;
    folder.mount(folder.path(), QStringLiteral("Pictures"));
    DriveList list;
    QSignalSpy changes(&list, &DriveList::Change);
    // Opens the popup, puts the view's cursor on the row and commits it with Return, as a player
    // choosing from the open list would.
    const auto choose = [&list](int row) {
        list.showPopup();
        list.view()->setCurrentIndex(list.model()->index(row, 0));
        QTest::keyClick(list.view(), Qt::Key_Return);
    };
    ASSERT_EQ(list.Drive(), folder.path());

    // Choosing the row that is already shown must not count as a change.
    choose(list.currentIndex());
    EXPECT_EQ(list.Drive(), folder.path());
    EXPECT_EQ(changes.count(), 0);

    choose(list.drives().indexOf(QStringLiteral("/")));
    EXPECT_EQ(list.Drive(), QLatin1String("/"));
    EXPECT_EQ(changes.count(), 1);

    // Shown by the folder list's move, then chosen again: still no change.
    list.showDriveOf(folder.path());
    choose(list.currentIndex());
    EXPECT_EQ(changes.count(), 1);
}

// An empty MountTable leaves only the root; the drive mounted afterwards appears because
// showDriveOf reads the mounts again.
TEST(DriveList, ADriveMountedSinceTheListWasMadeJoinsItWhenShown) {
    MountTable mounts;
    DriveList list;
    EXPECT_EQ(list.drives(), QStringList({"/"}));
    mounts.mount(QStringLiteral("/media/quorvel-usb"), QStringLiteral("USB"));
    list.showDriveOf(QStringLiteral("/media/quorvel-usb/photos"));
    EXPECT_EQ(list.Drive(), QLatin1String("/media/quorvel-usb"));
    EXPECT_EQ(list.drives(), QStringList({"/", "/media/quorvel-usb"}));
    EXPECT_EQ(list.currentText(), QLatin1String("/media/quorvel-usb  [USB]"));
}

TEST(DriveList, AFolderReachedThroughALinkLiesOnTheDriveOfItsTarget) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    // The canonical path is used so that links above the temporary folder do not affect which
    // drive the paths fall on.
    const QDir base(QDir(temporary.path()).canonicalPath());
    ASSERT_TRUE(base.mkpath(QStringLiteral("usb/photos")));
    ASSERT_TRUE(QFile::link(base.filePath("usb/photos"), base.filePath("photos")));
    MountTable mounts(Volumes{{base.filePath("usb"), "USB"}});
    // photos is a link into usb/photos, so driveOf follows it to the USB mount. The base folder
    // itself lies on no listed mount and gets "/".
    EXPECT_EQ(DriveList::driveOf(base.filePath("photos")), base.filePath("usb"));
    EXPECT_EQ(DriveList::driveOf(base.path()), QLatin1String("/"));
}

TEST(DriveList, NoFolderHasNoDriveAndLeavesTheChoiceAlone) {
    MountTable mounts(Volumes{{"/srv/quorvel", "Data"}});
    DriveList list;
    list.showDriveOf(QStringLiteral("/srv/quorvel/may"));
    // An empty path has no drive, and showing it keeps the earlier choice, /srv/quorvel.
    EXPECT_TRUE(DriveList::driveOf(QString()).isEmpty());
    list.showDriveOf(QString());
    EXPECT_EQ(list.Drive(), QLatin1String("/srv/quorvel"));
}

}  // namespace
}  // namespace quorvel::testing
