// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QMessageBox>
#include <atomic>
#include <chrono>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "permissions.h"
#include "picturefolder.h"

namespace quorvel::testing {
namespace {

using dialogs::Dialog4;

// Checks that assigning a background picture through Dialog4 refuses each kind of unusable file
// with one message box and leaves the table as it was, while a name with spaces and accents loads.
// Each BadPicture row lays a file before the dialog lists the folder, and may spoil it after the
// selection. Each SpecialFile row puts a device or a pipe behind the chosen name, either before or
// after listing, and a watchdog thread ensures that a load stuck on the pipe fails the test
// instead of hanging it. Peak resident memory from getrusage bounds what a huge header may cost.
long peakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One unusable-picture case: lay runs before the dialog opens, and afterListing, if set, runs once
// the name is selected; the name also becomes the test's name.
struct BadPicture {
    const char* name;
    // Lays the file into the folder before the dialog lists it; returns the name
    // to select, empty for none.
    std::function<QString(const PictureFolder&)> lay;
    // Runs after the dialog has listed the folder and the name is selected.
    std::function<void(const PictureFolder&)> afterListing;
};

// A decodable JPEG built in memory, which the rows cut, copy or lock to make their bad files.
QByteArray validJpeg() {
    return jpegBytes(QSize(320, 240), QColor(40, 90, 160));
}

// With their names stripped to letters and digits, the rows must still give distinct test names,
// so two rows may not differ only in spaces or punctuation.
const BadPicture kBadPictures[] = {
    {"nothing selected", [](const PictureFolder&) { return QString(); }, nullptr},
    {"zero-byte file",
     [](const PictureFolder& folder) {
         writeFile(folder.file("empty.jpg"), QByteArray());
         return QStringLiteral("empty.jpg");
     },
     nullptr},
    {"cut off inside the header",
     [](const PictureFolder& folder) {
         // Keeping only the first 120 bytes leaves a file that starts like a JPEG but ends before
         // its header is complete.
         writeFile(folder.file("cut.jpg"), validJpeg().left(120));
         return QStringLiteral("cut.jpg");
     },
     nullptr},
    {"text file named .jpg",
     [](const PictureFolder& folder) {
         // The upper-case extension must still be listed, since the selection is asserted to hold
         // after selectFile.
         writeFile(folder.file("notes.JPG"), "These are not the pixels you are looking for.\n");
         return QStringLiteral("notes.JPG");
     },
     nullptr},
    {"header claiming 60000 x 60000 pixels",
     [](const PictureFolder& folder) {
         writeFile(folder.file("huge.jpg"), jpegClaiming(QSize(60000, 60000)));
         return QStringLiteral("huge.jpg");
     },
     nullptr},
    {"deleted after it was listed",
     [](const PictureFolder& folder) {
         writeFile(folder.file("gone.jpg"), validJpeg());
         return QStringLiteral("gone.jpg");
     },
     [](const PictureFolder& folder) { QFile::remove(folder.file("gone.jpg")); }},
    {"without read permission",
     [](const PictureFolder& folder) {
         writeFile(folder.file("locked.jpg"), validJpeg());
         // Only the owner's write bit is left, so reading fails for an owner bound by permission
         // bits; the test skips this row where that does not hold.
         QFile::setPermissions(folder.file("locked.jpg"), QFileDevice::WriteOwner);
         return QStringLiteral("locked.jpg");
     },
     nullptr},
};

class AssignBadPicture : public ::testing::TestWithParam<BadPicture> {};

TEST_P(AssignBadPicture, ShowsTheMessageAndLeavesTheTableAsItWas) {
    const BadPicture& row = GetParam();
    if (QLatin1String(row.name) == QLatin1String("without read permission") &&
        !permissionBitsApply()) {
        GTEST_SKIP() << "permission bits do not bind this process";
    }
    PictureFolder folder;
    writeFile(folder.file("before.jpg"), validJpeg());
    // The bad file is laid before the Table and the dialog exist, so it is already in the folder
    // when the dialog lists it.
    const QString bad = row.lay(folder);

    Table table;
    // A known picture is set first, so "left as it was" is compared against a real value rather
    // than an empty one.
    table.form.setBackgroundPicture(folder.file("before.jpg").toStdString());
    const toolkit::PictureRef before = table.form.model().Image2.Picture();
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    // The nothing-selected row leaves the selection empty and clicks straight away.
    if (!bad.isEmpty()) {
        selectFile(*dialog, bad);
        // Stops the test if the name was not selected, since the click below would then test a
        // different case.
        ASSERT_EQ(dialog->File1()->FileName(), bad);
    }
    // Spoiling the file after selection covers one that was valid when listed.
    if (row.afterListing) {
        row.afterListing(folder);
    }

    // ru_maxrss is a peak, so the difference counts only growth past the highest use so far.
    // Measured here, after setup, it leaves the dialog's own allocation out; the bound 200L * 1024
    // KiB is 200 MiB.
    const long memoryBefore = peakMemoryKiB();
    MessageBoxes boxes;
    dialog->Command3_Click();

    // Exactly one message box: none would mean the refusal went unreported.
    ASSERT_EQ(boxes.seen().size(), 1);
    EXPECT_EQ(boxes.seen().first().text, Dialog4::cannotLoad());
    EXPECT_EQ(boxes.seen().first().title, QLatin1String("Quorvel"));
    EXPECT_EQ(boxes.seen().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(table.form.model().Image2.Picture(), before);
    // The dialog stays open after the refusal so another file can be chosen; Command1 then leaves
    // it.
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    // Far less than the 14 GB such a header would ask for when decoded.
    EXPECT_LT(peakMemoryKiB() - memoryBefore, 200L * 1024);
    dialog->Command1_Click();
}

INSTANTIATE_TEST_SUITE_P(Dialog4, AssignBadPicture, ::testing::ValuesIn(kBadPictures),
                         [](const ::testing::TestParamInfo<BadPicture>& row) {
                             std::string name;
                             // For example, "header claiming 60000 x 60000 pixels" becomes
                             // "headerclaiming60000x60000pixels". The cast keeps negative char
                             // values away from isalnum.
                             for (const char* c = row.param.name; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

// The expected reference is built from the same path through toStdString, so the accented name
// must reach the table unchanged.
TEST(AssignPicture, ANameWithSpacesAndAccentsLoads) {
    PictureFolder folder;
    const QString name = QStringLiteral("Grüner Filz – Spieltisch Nr 1.jpg");
    writeFile(folder.file(name), validJpeg());
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    selectFile(*dialog, name);
    MessageBoxes boxes;
    dialog->Command3_Click();
    EXPECT_TRUE(boxes.seen().isEmpty());
    EXPECT_EQ(table.form.model().Image2.Picture(),
              toolkit::PictureRef::file(folder.file(name).toStdString()));
    dialog->Command1_Click();
}

// libjpeg would show the decodable top of such a file and the rest grey; the table
// refuses it instead.
TEST(AssignPicture, AJpgCutOffInsideItsPixelsIsRefused) {
    PictureFolder folder;
    const QByteArray whole = validJpeg();
    // Keeps half the bytes: of 8000, the first 4000 stay, with the header intact and the pixel
    // data cut. This differs from the 120-byte cut in kBadPictures.
    writeFile(folder.file("half.jpg"), whole.left(whole.size() / 2));
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    selectFile(*dialog, QStringLiteral("half.jpg"));
    MessageBoxes boxes;
    dialog->Command3_Click();
    EXPECT_EQ(boxes.texts(), QStringList({Dialog4::cannotLoad()}));
    // No picture was set beforehand, so a refusal leaves the picture empty.
    EXPECT_TRUE(table.form.model().Image2.Picture().empty());
    dialog->Command1_Click();
}

// lay builds special.jpg; afterListing decides whether a valid JPEG is listed first and then
// replaced by it after selection.
struct SpecialFile {
    const char* name;
    // Lays "special.jpg" into the folder, before or after the dialog lists it.
    void (*lay)(const PictureFolder& folder);
    bool afterListing;
};

// A pipe no one writes to.
QString quietPipe(const PictureFolder& folder) {
    // The FIFO is always named "pipe", the path the watchdog opens for writing.
    QString pipe = folder.file("pipe");
    // A failure throws, so the row errors out instead of testing an ordinary missing file.
    if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    return pipe;
}

// gtest prints the parameter through this on failure, showing the row's name rather than its raw
// bytes.
void PrintTo(const SpecialFile& row, std::ostream* out) {
    *out << row.name;
}

class AssignSpecialFile : public ::testing::TestWithParam<SpecialFile> {};

// Reading a pipe no one writes to waits forever, and a device may never end, so
// nothing but a plain file is ever opened; the player hears at once that it is
// no picture.
TEST_P(AssignSpecialFile, ShowsTheMessageAtOnce) {
    const SpecialFile& row = GetParam();
    PictureFolder folder;
    const QString special = folder.file("special.jpg");
    // When afterListing is set, a valid JPEG is written first, so the dialog lists an ordinary
    // file.
    if (row.afterListing) {
        writeFile(special, validJpeg());
    } else {
        row.lay(folder);
    }
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    selectFile(*dialog, QStringLiteral("special.jpg"));
    ASSERT_EQ(dialog->File1()->FileName(), QLatin1String("special.jpg"));
    // Only after the selection is confirmed is the listed file removed and the special one laid
    // under its name.
    if (row.afterListing) {
        QFile::remove(special);
        row.lay(folder);
    }

    // Should the load wait on the pipe, a writer that comes and goes lets it go
    // on, so a fault fails the test instead of hanging it.
    std::atomic<bool> returned{false};
    std::atomic<bool> released{false};
    // Encoded once here, so the thread only reads a byte array.
    const QByteArray pipe = QFile::encodeName(folder.file("pipe"));
    // A non-blocking open for writing succeeds only while some reader has the FIFO open, so
    // released marks a load that blocked on it. Closing the writer then gives that reader end of
    // file and lets it return. Where no pipe exists, the open keeps failing and the loop just
    // waits for returned.
    std::thread watchdog([&] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!returned) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // For the first ten seconds the thread only polls, every 20 ms.
            if (std::chrono::steady_clock::now() < giveUp) {
                continue;
            }
            const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                released = true;
                ::close(writer);
            }
        }
    });
    MessageBoxes boxes;
    dialog->Command3_Click();
    // Set only after the click returns, then joined, so released is final before it is checked.
    returned = true;
    watchdog.join();

    EXPECT_FALSE(released) << "the load waited on the pipe";
    EXPECT_EQ(boxes.texts(), QStringList({Dialog4::cannotLoad()}));
    EXPECT_TRUE(table.form.model().Image2.Picture().empty());
    dialog->Command1_Click();
}

// QFile::link makes special.jpg a symbolic link to target; a failed link throws, so the row errors
// out instead of running without its special file.
void linkTo(const PictureFolder& folder, const QString& target) {
    if (!QFile::link(target, folder.file("special.jpg"))) {
        throw std::runtime_error("cannot make a link");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialog4, AssignSpecialFile,
    ::testing::Values(
        SpecialFile{"linkToADevice",
                    [](const PictureFolder& folder) { linkTo(folder, "/dev/zero"); }, false},
        SpecialFile{"linkToAPipe",
                    [](const PictureFolder& folder) { linkTo(folder, quietPipe(folder)); }, false},
        // A plain file when listed, a pipe by the time it is assigned.
        SpecialFile{"pipeInPlaceOfAListedFile",
                    [](const PictureFolder& folder) {
                        // In the after-listing row the listed JPEG has already been removed, so
                        // the FIFO takes its exact name.
                        if (::mkfifo(QFile::encodeName(folder.file("special.jpg")).constData(),
                                     0600) != 0) {
                            throw std::runtime_error("cannot make a pipe");
                        }
                        // "pipe" is made a link to special.jpg, so the watchdog, which opens
                        // "pipe", reaches this FIFO too.
                        QFile::link(folder.file("special.jpg"), folder.file("pipe"));
                    },
                    true}),
    [](const ::testing::TestParamInfo<SpecialFile>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quorvel::testing
