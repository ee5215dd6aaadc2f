// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImageReader>
#include <functional>
#include <ostream>

#include "table/picturestore.h"

#include "picturefolder.h"

namespace quorvel::testing {
namespace {

using dialogs::Dialog4;

// The JPEG end-of-image marker pair.
const QByteArray kEndOfImage("\xFF\xD9", 2);
// The JPEG start-of-scan marker pair.
const QByteArray kStartOfScan("\xFF\xDA", 2);

// An XMP packet and a vendor's binary trailer, as photo tools append them after
// the picture; the trailer's numbers happen to hold a start-of-scan pair.
QByteArray appendedMetadata() {
    // The second array is given its length, 16, because the bytes contain NULs and a plain
    // C-string constructor would stop at the first one.
    return QByteArray(
               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF><rdf:Description "
               "GCamera:MotionPhoto=\"1\"/></rdf:RDF></x:xmpmeta>") +
           QByteArray(
               "\x00\x01\xFF\xD9\x00\x10\xFF\xDA\x00\x00\x00\x2C"
               "SEFT",
               16);
}

// Keeps the file up to halfway between the last start-of-scan and the final two bytes. With a
// 1000-byte file and the scan at 600, it keeps 600 + (1000 - 2 - 600) / 2 = 799 bytes, so the cut
// falls inside the scan data.
QByteArray cutInsideLastScan(const QByteArray& jpeg) {
    const qsizetype scan = jpeg.lastIndexOf(kStartOfScan);
    return jpeg.left(scan + (jpeg.size() - 2 - scan) / 2);
}

// Three 0xFF fill bytes go in just before the final marker pair. The argument is taken by value,
// so insert changes a copy.
QByteArray withFillBytesBeforeTheEnd(QByteArray jpeg) {
    return jpeg.insert(jpeg.size() - 2, QByteArray(3, '\xFF'));
}

// The restart-marked picture cut just after its third restart marker.
QByteArray cutAfterARestart(const QByteArray& jpeg) {
    // Starts at the first scan and looks for FF D0, FF D1 and FF D2, each search beginning where
    // the previous one stopped. at ends on the third restart marker, and left keeps its two bytes.
    qsizetype at = jpeg.indexOf(kStartOfScan);
    for (int restart = 0; restart < 3; ++restart) {
        at = jpeg.indexOf(QByteArray(1, static_cast<char>(0xD0 + restart)).prepend('\xFF'), at);
    }
    return jpeg.left(at + 2);
}

QByteArray baseline() {
    return noiseJpeg(QSize(64, 48), false);
}
QByteArray progressive() {
    return noiseJpeg(QSize(64, 48), true);
}
QByteArray restarts() {
    return blockJpeg(QSize(200, 120), 3, true);
}

// The bytes come from a function, so each case builds its file only when its test runs.
struct JpegCase {
    const char* name;
    std::function<QByteArray()> bytes;
    bool loads;
};

void PrintTo(const JpegCase& row, std::ostream* out) {
    *out << row.name;
}

const JpegCase kJpegCases[] = {
    {"baselineWithAVideoAfterIt", [] { return baseline() + videoLikeTail(64 * 1024); }, true},
    {"baselineWithMetadataAfterIt", [] { return baseline() + appendedMetadata(); }, true},
    {"progressive", progressive, true},
    {"progressiveWithAVideoAfterIt", [] { return progressive() + videoLikeTail(64 * 1024); }, true},
    {"restartMarkers", restarts, true},
    {"restartMarkersWithAVideoAfterThem", [] { return restarts() + videoLikeTail(4096); }, true},
    {"fillBytesBeforeTheEndAndMetadataAfterIt",
     [] { return withFillBytesBeforeTheEnd(baseline()) + appendedMetadata(); }, true},
    {"baselineCutInsideItsScan", [] { return cutInsideLastScan(baseline()); }, false},
    {"progressiveCutInsideItsLastScan", [] { return cutInsideLastScan(progressive()); }, false},
    {"progressiveCutBetweenScans",
     [] {
         const QByteArray whole = progressive();
         // The second start-of-scan is searched from two bytes past the first one, and the file is
         // cut just before it, so it ends between two scans.
         return whole.left(whole.indexOf(kStartOfScan, whole.indexOf(kStartOfScan) + 2));
     },
     false},
    {"restartMarkersCutAfterARestart", [] { return cutAfterARestart(restarts()); }, false},
    {"withoutItsEndOfImage", [] { return baseline().chopped(2); }, false},
};

// Assigns the bytes as a picture file; true when the table took it, false when
// the dialog said it cannot load it.
bool assigns(const QByteArray& bytes) {
    // Each call gets its own picture folder, table and dialog, so cases do not see one another's
    // files.
    PictureFolder folder;
    writeFile(folder.file("photo.jpg"), bytes);
    Table table;
    QPointer<Dialog4> dialog = openDialog<Dialog4>(table);
    selectFile(*dialog, QStringLiteral("photo.jpg"));
    // Created before Command3_Click, so its timer answers any message box that the click waits on.
    MessageBoxes boxes;
    dialog->Command3_Click();
    // Taken means no box appeared; the only box allowed is the cannot-load message, and the
    // table's Image2 must be empty exactly when nothing was taken.
    const bool taken = boxes.seen().isEmpty();
    EXPECT_TRUE(boxes.texts() == QStringList() ||
                boxes.texts() == QStringList({Dialog4::cannotLoad()}))
        << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(table.form.model().Image2.Picture().empty(), !taken);
    dialog->Command1_Click();
    return taken;
}

// What the cases stand on: several scans, restarts and stuffed bytes are really
// there, and the tails hold the marker pairs that once decided the answer.
TEST(JpegCorpus, HoldsTheStructuresTheCasesNeed) {
    // Baseline has one scan and progressive several. The restart picture must hold both FF D0 and
    // FF D7, so its markers run through the whole D0 to D7 range, and at least one stuffed FF 00
    // pair.
    EXPECT_EQ(baseline().count(kStartOfScan), 1);
    EXPECT_GE(progressive().count(kStartOfScan), 2);
    const QByteArray marked = restarts();
    EXPECT_GE(marked.count(QByteArray("\xFF\xD0", 2)), 2);
    EXPECT_GE(marked.count(QByteArray("\xFF\xD7", 2)), 1);
    EXPECT_GE(marked.count(QByteArray("\xFF\x00", 2)), 1);
    const QByteArray tail = videoLikeTail(4096);
    // In the tail the last start-of-scan comes after the last end-of-image, so finding the end of
    // the image by the file's last marker pair would land in the tail.
    EXPECT_GT(tail.lastIndexOf(kStartOfScan), tail.lastIndexOf(kEndOfImage));
    EXPECT_GE(tail.lastIndexOf(kEndOfImage), 0);
}

class AssignJpeg : public ::testing::TestWithParam<JpegCase> {};

TEST_P(AssignJpeg, LoadsWhenItsImageIsCompleteWhateverFollowsIt) {
    EXPECT_EQ(assigns(GetParam().bytes()), GetParam().loads);
}

INSTANTIATE_TEST_SUITE_P(Dialog4, AssignJpeg, ::testing::ValuesIn(kJpegCases),
                         [](const ::testing::TestParamInfo<JpegCase>& row) {
                             return std::string(row.param.name);
                         });

struct LargeCase {
    const char* name;
    QSize size;
    bool loads;
};

void PrintTo(const LargeCase& row, std::ostream* out) {
    *out << row.name;
}

class AssignLargePhoto : public ::testing::TestWithParam<LargeCase> {};

TEST_P(AssignLargePhoto, LoadsUpTo250MegapixelsShrunkWhileDecoding) {
    EXPECT_EQ(assigns(blockJpeg(GetParam().size, 0, false)), GetParam().loads);
}

// 16000 × 12000 is 192 million pixels, and 16000 × 15625 is exactly 250 million. 15632 is 15625
// rounded up to the next multiple of 8, so it adds one more line of blocks and 250,112,000 pixels,
// just over the bound. 2000 × 60000 is 120 million.
INSTANTIATE_TEST_SUITE_P(
    Dialog4, AssignLargePhoto,
    ::testing::Values(LargeCase{"of192Megapixels", {16000, 12000}, true},
                      LargeCase{"ofExactly250Megapixels", {16000, 15625}, true},
                      LargeCase{"aLineOfBlocksMore", {16000, 15632}, false},
                      LargeCase{"tallAndNarrow", {2000, 60000}, true}),
    [](const ::testing::TestParamInfo<LargeCase>& row) { return std::string(row.param.name); });

TEST(LargePhoto, IsKeptNoLargerThanTheTableNeeds) {
    PictureFolder folder;
    writeFile(folder.file("large.jpg"), blockJpeg(QSize(16000, 12000), 0, false));
    table::PictureStore store;
    const toolkit::PictureRef picture = store.file(folder.file("large.jpg").toStdString());
    // The decoded size must equal the photo scaled to fit within the store's maximum width and
    // height with its aspect kept; the centre pixel must read 128, 128, 128.
    const QImage image = store.image(picture, 1.0);
    EXPECT_EQ(image.size(),
              QSize(16000, 12000)
                  .scaled(table::PictureStore::kMaxDecodedWidth,
                          table::PictureStore::kMaxDecodedHeight, Qt::KeepAspectRatio));
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(128, 128, 128));
}

// Qt's allocation limit stays the bound on what a decode may take: lowered below
// what even the shrunk decode needs, the photo is refused instead of allocated.
TEST(LargePhoto, StaysWithinQtsAllocationLimit) {
    const int limit = QImageReader::allocationLimit();
    // Qt counts this limit in megabytes. The old value is put back before the check, so later
    // tests run with the usual limit.
    QImageReader::setAllocationLimit(4);
    const bool taken = assigns(blockJpeg(QSize(16000, 12000), 0, false));
    QImageReader::setAllocationLimit(limit);
    EXPECT_FALSE(taken);
}

}  // namespace
}  // namespace quorvel::testing
