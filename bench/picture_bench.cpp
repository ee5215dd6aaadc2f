// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Timing of background pictures as Assign loads them: open, completeness walk and
// decode, shrunk while decoding to what the table needs. Run from the build folder:
//   bench/picture_bench
// Prints, for photos from 12 to 250 megapixels (the largest accepted), the file
// size, the fastest and the median of several loads, the decoded size and the
// process's resident memory after the loads; and a 12 MP photo with a 32 MB video
// after it, which the walk never reads.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "table/picturestore.h"
#include "tests/dialogs/picturefiles.h"

#include "benchsupport.h"

namespace {

constexpr int kRuns = 7;

struct Photo {
    const char* name;
    QSize size;
    int videoBytes;
};

void measure(const QTemporaryDir& folder, const Photo& photo) {
    const QString path = folder.filePath(QString::fromLatin1(photo.name) + QStringLiteral(".jpg"));
    QByteArray bytes = quorvel::testing::blockJpeg(photo.size, 0, false);
    if (photo.videoBytes > 0) {
        bytes += quorvel::testing::videoLikeTail(photo.videoBytes);
    }
    quorvel::testing::writeFile(path, bytes);

    quorvel::table::PictureStore store;
    std::vector<double> times;
    QSize decoded;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        const quorvel::toolkit::PictureRef picture = store.file(path.toStdString());
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        decoded = store.image(picture, 1.0).size();
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "%-26s %6.1f MP  %6.2f MB file  load min %7.1f ms  median %7.1f ms  "
        "decoded %dx%d  resident %ld MB\n",
        photo.name, photo.size.width() * static_cast<double>(photo.size.height()) / 1e6,
        static_cast<double>(bytes.size()) / 1e6, times.front(), times[times.size() / 2],
        decoded.width(), decoded.height(), quorvel::bench::residentKilobytes() / 1024);
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "picture_bench: no temporary folder\n");
        return 1;
    }
    const Photo photos[] = {
        {"12MP", {4000, 3000}, 0},
        {"48MP", {8000, 6000}, 0},
        {"192MP", {16000, 12000}, 0},
        {"250MP (largest accepted)", {16000, 15625}, 0},
        {"12MP + 32 MB video", {4000, 3000}, 32 * 1024 * 1024},
    };
    for (const Photo& photo : photos) {
        measure(folder, photo);
    }
    return 0;
}
