// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <ostream>

#include "dialogs/drivelist.h"
#include "dialogs/folderlist.h"

#include "permissions.h"
#include "picturefolder.h"

namespace quorvel::testing {
namespace {

using dialogs::Dialog4;

// Wraps a path as the picture reference Image2 holds after an assignment, so tests compare against
// the full path of the file they chose.
toolkit::PictureRef fileRef(const QString& path) {
    return toolkit::PictureRef::file(path.toStdString());
}

TEST(PictureDialog, OpensAtTheCurrentFolderWithOnlyItsJpgFiles) {
    PictureFolder folder;
    // The pattern "*.JPG" matches any letter case and nothing but a .jpg ending.
    for (const char* name : {"a.jpg", "b.JPG", "c.Jpg", "d.jpeg", "e.png", "f.jpg.txt", "jpg"}) {
        // The content is one byte and no picture, so the listing can only go by name.
        writeFile(folder.file(QLatin1String(name)), "x");
    }
    // A folder whose name matches the pattern, to show that the file list leaves folders out.
    folder.addFolder(QStringLiteral("g.jpg"));
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    EXPECT_EQ(dialog->Dir1()->Path(), folder.path());
    EXPECT_EQ(dialog->File1()->Path(), folder.path());
    EXPECT_EQ(dialog->File1()->Pattern(), QLatin1String("*.JPG"));
    // Of the seven files only the three ending in .jpg in some letter case are listed, in this
    // order: d.jpeg, e.png, f.jpg.txt and the dotless jpg fail the pattern, and the g.jpg folder
    // is no file.
    EXPECT_EQ(dialog->File1()->fileNames(), QStringList({"a.jpg", "b.JPG", "c.Jpg"}));
    // No mount of the test's table holds the folder, as in a chroot: the root does.
    EXPECT_EQ(dialog->Drive1()->Drive(), QLatin1String("/"));
    // The box shows the pattern in lower case and cannot be edited, while the list's own pattern
    // stays upper case.
    EXPECT_EQ(dialog->Text1()->text(), QLatin1String("*.jpg"));
    EXPECT_TRUE(dialog->Text1()->isReadOnly());
    EXPECT_FALSE(dialog->Label1()->isVisible());
    // Preview starts disabled and unticked.
    EXPECT_FALSE(dialog->Check1()->isEnabled());
    EXPECT_FALSE(dialog->Check1()->isChecked());
    // Each test ends by pressing Back, as a user leaves the dialog.
    dialog->Command1_Click();
}

TEST(PictureDialog, FolderListShowsTheWayDownAndTheSubfolders) {
    PictureFolder folder;
    folder.addFolder(QStringLiteral("beta"));
    folder.addFolder(QStringLiteral("Alpha"));
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    const QStringList shown = dialog->Dir1()->folders();
    // The size check keeps the mid call below in range; the list holds the root first, then each
    // folder on the way down, then the subfolders.
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown.first(), QLatin1String("/"));
    // The current folder ends the way down and its subfolders follow it, Alpha before beta.
    EXPECT_EQ(shown.mid(shown.size() - 3),
              QStringList({folder.path(), folder.file("Alpha"), folder.file("beta")}));
    // The current row is the current folder's, read through the path role rather than the shown
    // text.
    EXPECT_EQ(dialog->Dir1()->currentItem()->data(dialogs::FolderList::kPathRole).toString(),
              folder.path());
    dialog->Command1_Click();
}

// Links to devices and pipes pass a folder filter as links; only folders, and
// links to folders, can be opened.
TEST(PictureDialog, FolderListShowsFoldersAndLinksToFoldersOnly) {
    PictureFolder folder;
    folder.addFolder(QStringLiteral("real"));
    // A link to a folder, which the list must show.
    ASSERT_TRUE(QFile::link(folder.file("real"), folder.file("linked")));
    // Links to devices, one of them named like a picture, and a link to nothing: none of these
    // reaches a folder.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), folder.file("x.jpg")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder.file("zero")));
    ASSERT_TRUE(QFile::link(folder.file("missing"), folder.file("broken")));
    folder.addJpeg(QStringLiteral("plain.jpg"));
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    const QStringList shown = dialog->Dir1()->folders();
    ASSERT_GE(shown.size(), 3);
    // Only the real folder and the link to it follow the current folder; the device links, the
    // broken link and the plain file stay out.
    EXPECT_EQ(shown.mid(shown.size() - 3),
              QStringList({folder.path(), folder.file("linked"), folder.file("real")}));
    EXPECT_FALSE(shown.contains(folder.file("x.jpg")));
    dialog->Command1_Click();
}

TEST(PictureDialog, OpeningAFolderListsItsFilesAndReopeningStartsAtTheCurrentFolder) {
    PictureFolder folder;
    folder.addFolder(QStringLiteral("inner"));
    folder.addJpeg(QStringLiteral("inner/deep.jpg"));
    folder.addJpeg(QStringLiteral("top.jpg"));
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    // Opening the inner folder's row moves both lists there, so the file list shows only the file
    // inside it.
    dialog->Dir1()->openRow(dialog->Dir1()->folders().indexOf(folder.file("inner")));
    EXPECT_EQ(dialog->Dir1()->Path(), folder.file("inner"));
    EXPECT_EQ(dialog->File1()->Path(), folder.file("inner"));
    EXPECT_EQ(dialog->File1()->fileNames(), QStringList({"deep.jpg"}));
    dialog->Command1_Click();
    processDeletes();

    // A new dialog starts again at the process's current folder, not at the inner folder the last
    // one was showing.
    dialog = openDialog<Dialog4>(table);
    EXPECT_EQ(dialog->Dir1()->Path(), folder.path());
    EXPECT_EQ(dialog->File1()->fileNames(), QStringList({"top.jpg"}));
    dialog->Command1_Click();
}

struct LostFolder {
    const char* name;
    // Takes the listed folder away from the dialog.
    void (*lose)(const QString& folder);
    // True where the folder is lost by taking permission bits away, which only matters for a
    // process those bits bind.
    bool byPermission;
};

class PictureDialogLostFolder : public ::testing::TestWithParam<LostFolder> {};

TEST_P(PictureDialogLostFolder, KeepsTheListsWhereTheyWere) {
    // Such a case is skipped where permissionBitsApply says the bits do not bind, since the folder
    // would then stay readable.
    if (GetParam().byPermission && !permissionBitsApply()) {
        GTEST_SKIP() << "permission bits do not bind this process";
    }
    PictureFolder folder;
    folder.addFolder(QStringLiteral("lost"));
    folder.addJpeg(QStringLiteral("lost/inside.jpg"));
    folder.addJpeg(QStringLiteral("here.jpg"));
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    // The rows are taken before the folder is lost, so the lost folder's row is still there to
    // open.
    const QStringList before = dialog->Dir1()->folders();
    GetParam().lose(folder.file("lost"));

    MessageBoxes boxes;
    // Opening the stale row must raise one box saying the folder cannot be read and leave the
    // path, the folder rows and the file list exactly as they were.
    dialog->Dir1()->openRow(before.indexOf(folder.file("lost")));
    EXPECT_EQ(boxes.texts(), QStringList({Dialog4::cannotReadFolder()}));
    EXPECT_EQ(dialog->Dir1()->Path(), folder.path());
    EXPECT_EQ(dialog->Dir1()->folders(), before);
    EXPECT_EQ(dialog->File1()->fileNames(), QStringList({"here.jpg"}));
    dialog->Command1_Click();
    // Lets the temporary folder be removed.
    QFile::setPermissions(folder.file("lost"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Test names come from each case's name field, giving removed and locked.
INSTANTIATE_TEST_SUITE_P(
    PictureDialog, PictureDialogLostFolder,
    ::testing::Values(LostFolder{"removed",
                                 [](const QString& folder) { QDir(folder).removeRecursively(); },
                                 false},
                      // Entered, but its names cannot be listed.
                      LostFolder{"locked",
                                 [](const QString& folder) {
                                     QFile::setPermissions(
                                         folder, QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                                 },
                                 true}),
    [](const ::testing::TestParamInfo<LostFolder>& row) { return std::string(row.param.name); });

TEST(PictureDialog, ADriveThatCannotBeReadKeepsTheListsWhereTheyWere) {
    PictureFolder folder;
    // A drive that went away after the list was made.
    folder.mount(QStringLiteral("/no-such-drive"), QStringLiteral("Gone"));
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    // The root is listed first, then the test's mount; the current folder lies on no mount, so the
    // root is shown.
    ASSERT_EQ(dialog->Drive1()->drives(), QStringList({"/", "/no-such-drive"}));
    ASSERT_EQ(dialog->Drive1()->Drive(), QLatin1String("/"));

    MessageBoxes boxes;
    // Down moves the drive list onto the missing drive, which must raise one box titled Quorvel
    // and put the root back without moving the folder list.
    QTest::keyClick(dialog->Drive1(), Qt::Key_Down);
    ASSERT_EQ(boxes.seen().size(), 1);
    EXPECT_EQ(boxes.seen().first().text, Dialog4::cannotReadDrive());
    EXPECT_EQ(boxes.seen().first().title, QLatin1String("Quorvel"));
    EXPECT_EQ(dialog->Drive1()->Drive(), QLatin1String("/"));
    EXPECT_EQ(dialog->Dir1()->Path(), folder.path());
    dialog->Command1_Click();
}

TEST(PictureDialog, ChoosingTheCurrentDriveGoesToTheCurrentFolder) {
    PictureFolder folder;
    folder.addFolder(QStringLiteral("inner"));
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    dialog->Dir1()->openRow(dialog->Dir1()->folders().indexOf(folder.file("inner")));
    // Drive1_Change is called directly while the root is still shown: it goes to the process's
    // current folder, not to the inner one the folder list had opened.
    dialog->Drive1_Change();
    EXPECT_EQ(dialog->Dir1()->Path(), folder.path());
    EXPECT_EQ(dialog->File1()->Path(), folder.path());
    dialog->Command1_Click();
}

// Chooses the drive list's row as the player does in its open list.
void chooseInPopup(dialogs::DriveList& list, int row) {
    // The popup is opened so the choice goes through its view, not through the combo box's own
    // keys.
    list.showPopup();
    list.view()->setCurrentIndex(list.model()->index(row, 0));
    // Return in the view commits its current row as the choice.
    QTest::keyClick(list.view(), Qt::Key_Return);
}

TEST(PictureDialog, ChoosingTheDriveAlreadyShownLeavesTheFolderAlone) {
    PictureFolder folder;
    folder.addFolder(QStringLiteral("inner"));
    folder.addJpeg(QStringLiteral("inner/deep.jpg"));
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    dialog->Dir1()->openRow(dialog->Dir1()->folders().indexOf(folder.file("inner")));
    // Choosing the row already shown must not move the folder list, unlike the direct
    // Drive1_Change call in the test above.
    chooseInPopup(*dialog->Drive1(), dialog->Drive1()->currentIndex());
    EXPECT_EQ(dialog->Drive1()->Drive(), QLatin1String("/"));
    EXPECT_EQ(dialog->Dir1()->Path(), folder.file("inner"));
    EXPECT_EQ(dialog->File1()->Path(), folder.file("inner"));
    EXPECT_EQ(dialog->File1()->fileNames(), QStringList({"deep.jpg"}));
    dialog->Command1_Click();
}

TEST(PictureDialog, ChoosingAnotherDriveGoesToItsTopFolderAndBackToTheCurrentFolder) {
    PictureFolder folder;
    // The current folder is itself the top of a mount, so that mount's top folder and the current
    // folder are one path.
    folder.mount(folder.path(), QStringLiteral("Pictures"));
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    // The root and the mount are listed, and the mount holding the current folder is the one
    // shown.
    EXPECT_EQ(dialog->Drive1()->drives(), QStringList({"/", folder.path()}));
    EXPECT_EQ(dialog->Drive1()->Drive(), folder.path());

    // Up chooses the root drive, and both lists go to its top folder.
    QTest::keyClick(dialog->Drive1(), Qt::Key_Up);
    EXPECT_EQ(dialog->Drive1()->Drive(), QLatin1String("/"));
    EXPECT_EQ(dialog->Dir1()->Path(), QLatin1String("/"));
    EXPECT_EQ(dialog->File1()->Path(), QLatin1String("/"));

    // Down chooses the mount again; its top folder is also the current folder, so both lists come
    // back here.
    QTest::keyClick(dialog->Drive1(), Qt::Key_Down);
    EXPECT_EQ(dialog->Drive1()->Drive(), folder.path());
    EXPECT_EQ(dialog->Dir1()->Path(), folder.path());
    EXPECT_EQ(dialog->File1()->Path(), folder.path());
    dialog->Command1_Click();
}

TEST(PictureDialog, TheDriveFollowsTheFolderListOntoAMountAndOffIt) {
    PictureFolder folder;
    folder.addFolder(QStringLiteral("usb"));
    // A subfolder is mounted, so entering it crosses onto another drive.
    folder.mount(folder.file("usb"), QStringLiteral("USB"));
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    EXPECT_EQ(dialog->Drive1()->Drive(), QLatin1String("/"));
    // The drive list follows the folder list onto the mount.
    dialog->Dir1()->openRow(dialog->Dir1()->folders().indexOf(folder.file("usb")));
    EXPECT_EQ(dialog->Drive1()->Drive(), folder.file("usb"));
    // Opening the parent row leaves the mount, and the drive list goes back to the root.
    dialog->Dir1()->openRow(dialog->Dir1()->folders().indexOf(folder.path()));
    EXPECT_EQ(dialog->Drive1()->Drive(), QLatin1String("/"));
    dialog->Command1_Click();
}

TEST(PictureDialog, AssignTwiceReplacesAndResetRemoves) {
    PictureFolder folder;
    folder.addJpeg(QStringLiteral("felt.jpg"), Qt::darkGreen);
    folder.addJpeg(QStringLiteral("wood.jpg"), QColor(120, 70, 20));
    Table table;
    // The form's colour before any change, to show that Reset leaves it as it was.
    const toolkit::Colour colour = table.form.backColor();
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    // A reference, so later reads see what the dialog assigned.
    toolkit::Image& image = table.form.model().Image2;

    // Reset without a picture changes nothing.
    dialog->Command2_Click();
    EXPECT_TRUE(image.Picture().empty());
    EXPECT_EQ(table.form.backColor(), colour);

    selectFile(*dialog, QStringLiteral("felt.jpg"));
    // Assign is pressed both with the mouse and by calling its handler; either way the later file
    // replaces the first.
    QTest::mouseClick(dialog->Command3(), Qt::LeftButton);
    EXPECT_EQ(image.Picture(), fileRef(folder.file("felt.jpg")));
    selectFile(*dialog, QStringLiteral("wood.jpg"));
    dialog->Command3_Click();
    EXPECT_EQ(image.Picture(), fileRef(folder.file("wood.jpg")));

    // Reset through the mouse empties the picture and still leaves the colour as it was.
    QTest::mouseClick(dialog->Command2(), Qt::LeftButton);
    EXPECT_TRUE(image.Picture().empty());
    EXPECT_EQ(table.form.backColor(), colour);
    dialog->Command1_Click();
}

// Tab gives the list a current row without choosing it, as the platform's list
// does; a key that moves the cursor chooses the row it lands on, also where the
// cursor stays on the row it was.
struct KeyCase {
    const char* name;
    Qt::Key key;
    // The file the key is expected to choose, starting from row 0 of a.jpg, b.jpg and c.jpg.
    const char* chosen;
};

// Lets gtest name a case by its name in failure messages instead of printing its bytes.
void PrintTo(const KeyCase& row, std::ostream* out) {
    *out << row.name;
}

class PictureDialogKeys : public ::testing::TestWithParam<KeyCase> {};

void tabInto(QWidget* list) {
    // A focus event with the Tab reason is sent straight to the list, so the list sees a tab
    // arrival whichever widget the Tab key would reach.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(list, &focus);
}

TEST_P(PictureDialogKeys, AKeyChoosesTheRowItMovesTo) {
    PictureFolder folder;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        folder.addJpeg(QLatin1String(name));
    }
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    dialogs::FileList* list = dialog->File1();
    tabInto(list);
    // After the tab, row 0 is current but no file is chosen yet.
    ASSERT_EQ(list->currentRow(), 0);
    ASSERT_TRUE(list->FileName().isEmpty());

    // From row 0, Home, Up and PageUp keep the cursor where it was while Down, End and PageDown
    // move it; each of them must choose the row it ends on.
    QTest::keyClick(list, GetParam().key);
    EXPECT_EQ(list->FileName(), QLatin1String(GetParam().chosen));
    // Exactly one row ends selected.
    EXPECT_EQ(list->selectedItems().size(), 1);
    MessageBoxes boxes;
    dialog->Command3_Click();
    // No box appears, and the chosen file becomes the picture.
    EXPECT_TRUE(boxes.seen().isEmpty());
    EXPECT_EQ(table.form.model().Image2.Picture(), fileRef(folder.file(GetParam().chosen)));
    dialog->Command1_Click();
}

// Test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(
    PictureDialog, PictureDialogKeys,
    ::testing::Values(KeyCase{"home", Qt::Key_Home, "a.jpg"}, KeyCase{"up", Qt::Key_Up, "a.jpg"},
                      KeyCase{"pageUp", Qt::Key_PageUp, "a.jpg"},
                      KeyCase{"down", Qt::Key_Down, "b.jpg"}, KeyCase{"end", Qt::Key_End, "c.jpg"},
                      KeyCase{"pageDown", Qt::Key_PageDown, "c.jpg"}),
    [](const ::testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.name); });

TEST(PictureDialog, ARowThatIsOnlyCurrentIsNotChosen) {
    PictureFolder folder;
    folder.addJpeg(QStringLiteral("a.jpg"));
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    tabInto(dialog->File1());
    ASSERT_EQ(dialog->File1()->currentRow(), 0);
    // A row that is only current leaves FileName empty, so Assign has no file to load.
    EXPECT_TRUE(dialog->File1()->FileName().isEmpty());
    MessageBoxes boxes;
    dialog->Command3_Click();
    // Assign then raises one cannot-load box and leaves the picture empty.
    EXPECT_EQ(boxes.texts(), QStringList({Dialog4::cannotLoad()}));
    EXPECT_TRUE(table.form.model().Image2.Picture().empty());
    dialog->Command1_Click();
}

TEST(PictureDialog, ThePathHasOneSeparatorAlsoAtTheRoot) {
    PictureFolder folder;
    folder.addJpeg(QStringLiteral("one.jpg"));
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    selectFile(*dialog, QStringLiteral("one.jpg"));
    // The chosen file joins folder and name with one separator.
    EXPECT_EQ(dialog->chosenFile(), folder.path() + QLatin1String("/one.jpg"));
    // Row 0 is the root, so the file list moves to "/" and the join must not double the separator
    // there.
    dialog->Dir1()->openRow(0);
    EXPECT_EQ(dialog->File1()->Path(), QLatin1String("/"));
    EXPECT_FALSE(dialog->chosenFile().startsWith(QLatin1String("//")));
    dialog->Command1_Click();
}

// Keeps the drag the press would start instead of running it.
class RecordingDialog4 : public Dialog4 {
public:
    using Dialog4::Dialog4;
    QPixmap pixmap;
    QPoint hotSpot;
    QStringList formats;
    // Counts the drags started; one press should start exactly one.
    int drags = 0;

protected:
    // Records the pixmap, hot spot and data formats of the drag the press built, without running
    // it.
    void runDrag(QDrag& drag) override {
        ++drags;
        pixmap = drag.pixmap();
        hotSpot = drag.hotSpot();
        formats = drag.mimeData()->formats();
    }
};

TEST(PictureDialog, APressOnAFileNameShowsItAndDragsARowSizedMarker) {
    PictureFolder folder;
    folder.addJpeg(QStringLiteral("first.jpg"));
    folder.addJpeg(QStringLiteral("second.jpg"));
    Table table;
    QPointer<RecordingDialog4> dialog = openDialog<RecordingDialog4>(table);
    dialogs::FileList* list = dialog->File1();
    // The press lands in the middle of the second row.
    const QRect row = list->visualItemRect(list->item(1));
    const QPoint press = row.center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, press);

    // The press shows the file's name in the box at once, before any release.
    EXPECT_EQ(dialog->Text1()->text(), QLatin1String("second.jpg"));
    EXPECT_EQ(dialog->drags, 1);
    // The marker is one text line high, h, taken from the dialog's font.
    const int h = dialog->fontMetrics().height();
    // The press is in viewport coordinates; mapping to the list adds the list's frame, so y is
    // measured from the list's top.
    const int y = list->viewport()->mapTo(list, press).y();
    // The marker spans the list's width, centred on the press height: with h 16 and y 50 its top
    // is list->y() + 42.
    EXPECT_EQ(dialog->Label1()->geometry(),
              QRect(list->x(), list->y() + y - h / 2, list->width(), h));
    // Label1 gets the marker's place but stays hidden, while the drag's pixmap has the same size.
    EXPECT_FALSE(dialog->Label1()->isVisible());
    // The pixmap is compared in device-independent pixels, so the screen's scale does not change
    // the expected size.
    EXPECT_EQ(dialog->pixmap.deviceIndependentSize().toSize(), QSize(list->width(), h));
    // A hot spot of h / 2 keeps the pixmap centred on the pointer, as the label is centred on the
    // press.
    EXPECT_EQ(dialog->hotSpot.y(), h / 2);
    // The drag carries only the dialog's own marker type.
    EXPECT_EQ(dialog->formats, QStringList({Dialog4::kMarkerType}));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, press);
    dialog->Command1_Click();
}

TEST(PictureDialog, TheMarkerShowsNoDropOverTheDialogAndItsUpperLists) {
    PictureFolder folder;
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    // The marker's cursor shows whether a drop is allowed.
    QWidget* marker = dialog->Label1();
    // Data of the dialog's own marker type, against plain text from elsewhere.
    QMimeData ours;
    ours.setData(Dialog4::kMarkerType, "x.jpg");
    QMimeData foreign;
    foreign.setText(QStringLiteral("x.jpg"));

    struct Target {
        QWidget* widget;
        // The handler the window would call for that widget, taking the dragged control and a
        // state.
        void (Dialog4::*dragOver)(QWidget*, int);
    };
    // Drag events for Dir1 go to its viewport, because an item view takes them there rather than
    // on itself.
    const Target targets[] = {{dialog.data(), &Dialog4::Form_DragOver},
                              {dialog->Drive1(), &Dialog4::Drive1_DragOver},
                              {dialog->Dir1()->viewport(), &Dialog4::Dir1_DragOver}};
    for (const Target& target : targets) {
        const QPoint inside = target.widget->rect().center();
        // A drag of foreign data leaves the marker's arrow alone.
        QDragEnterEvent enterForeign(inside, Qt::MoveAction, &foreign, Qt::LeftButton, {});
        QApplication::sendEvent(target.widget, &enterForeign);
        EXPECT_EQ(marker->cursor().shape(), Qt::ArrowCursor);

        // Our marker over the dialog or its upper lists turns the cursor to the forbidden shape,
        // and neither enter nor move is accepted, so no drop can land there.
        QDragEnterEvent enter(inside, Qt::MoveAction, &ours, Qt::LeftButton, {});
        QApplication::sendEvent(target.widget, &enter);
        EXPECT_EQ(marker->cursor().shape(), Qt::ForbiddenCursor);
        EXPECT_FALSE(enter.isAccepted());
        QDragMoveEvent move(inside, Qt::MoveAction, &ours, Qt::LeftButton, {});
        QApplication::sendEvent(target.widget, &move);
        EXPECT_FALSE(move.isAccepted());

        // Leaving: the application object hands leave events only to the target
        // of a running drag, so the handler is called as the window would call it.
        ((*dialog).*target.dragOver)(marker, 1);
        EXPECT_EQ(marker->cursor().shape(), Qt::ArrowCursor);
        ((*dialog).*target.dragOver)(marker, 2);
        // Both states put the arrow back, so each pass of the loop starts from the arrow.
        EXPECT_EQ(marker->cursor().shape(), Qt::ArrowCursor);
    }
    dialog->Command1_Click();
}

TEST(PictureDialog, ControlsAreThoseOfTheDesign) {
    PictureFolder folder;
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    struct Row {
        const char* name;
        QRect place;
        const char* caption;
        const char* tip;
    };
    // Each control's object name and place in the dialog, with its caption and tip where it has
    // them.
    const Row rows[] = {
        {"Drive1", {16, 8, 217, 21}, nullptr, nullptr},
        {"Dir1", {16, 40, 217, 96}, nullptr, nullptr},
        {"Text1", {248, 8, 169, 19}, nullptr, nullptr},
        {"File1", {248, 40, 169, 214}, nullptr, nullptr},
        {"Picture2", {16, 152, 105, 81}, nullptr, nullptr},
        {"Check1", {16, 240, 113, 17}, "Preview", nullptr},
        {"Command3", {152, 152, 81, 25}, "Assign", "Assign picture to background"},
        {"Command2", {152, 184, 81, 25}, "Reset", "Remove picture from background"},
        {"Command1", {152, 232, 81, 25}, "Back >>", "Back to Quorvel"},
    };
    for (const Row& row : rows) {
        // Controls are found by object name, so these names are part of the design.
        auto* control = dialog->findChild<QWidget*>(QLatin1String(row.name));
        // ASSERT ends this test on a missing control rather than reading through null.
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(control->geometry(), row.place) << row.name;
        // A null caption or tip means that control's text is not checked.
        if (row.caption != nullptr) {
            // Read through the text property, which the check box and the buttons both have.
            EXPECT_EQ(control->property("text").toString(), QLatin1String(row.caption)) << row.name;
        }
        if (row.tip != nullptr) {
            EXPECT_EQ(control->toolTip(), QLatin1String(row.tip)) << row.name;
        }
    }
    EXPECT_EQ(dialog->windowTitle(), QLatin1String("Background picture"));
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);
    // The dialog's fixed size, around the places listed above.
    EXPECT_EQ(dialog->size(), QSize(430, 265));
    dialog->Command1_Click();
}

}  // namespace
}  // namespace quorvel::testing
