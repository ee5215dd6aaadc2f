// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture loader on any file a player may choose as the background: it loads the
// picture or refuses it with a message. What it loads is whole, not a JPEG cut off
// inside its image that the decoder would fill with grey, and no larger than the
// table needs.

#include <sys/mman.h>
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QtGlobal>

#include "fuzzcheck.h"
#include "table/picturestore.h"

namespace {

using quorvel::table::PictureStore;

// The file lives in memory: the loader opens it by name like any other.
int file = -1;
std::string path;

// What the decoders said while the loader read the file.
QStringList said;

// QUORVEL_FUZZ_SAY=1 prints the loader's answer and the decoders' words for each input,
// to look into one (picturestore_fuzz FILE).
void tell(const std::string& answer) {
    if (qEnvironmentVariableIsSet("QUORVEL_FUZZ_SAY")) {
        std::fprintf(stderr, "%s; decoders said: %s\n", answer.c_str(),
                     qPrintable(said.join(QLatin1String(" | "))));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The decoders' warnings are kept to be judged, not printed: they would drown the
    // fuzzer's report.
    qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { said << message; });
    new QGuiApplication(*argc, *argv);
    file = ::memfd_create("picture", MFD_CLOEXEC);
    if (file < 0) {
        std::abort();
    }
    path = "/proc/self/fd/" + std::to_string(file);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(file, 0) != 0 || ::pwrite(file, data, size, 0) != static_cast<ssize_t>(size)) {
        std::abort();
    }
    PictureStore store;
    said.clear();
    try {
        const quorvel::toolkit::PictureRef picture = store.file(path);
        tell("loaded");
        // A file that ends before its picture does is refused, not filled with grey.
        QUORVEL_FUZZ_CHECK(
            !said.join(QLatin1Char('\n')).contains(QLatin1String("Premature end of JPEG file")));
        const QImage image = store.image(picture, 1.0);
        QUORVEL_FUZZ_CHECK(!image.isNull());
        QUORVEL_FUZZ_CHECK(image.width() <= PictureStore::kMaxDecodedWidth);
        QUORVEL_FUZZ_CHECK(image.height() <= PictureStore::kMaxDecodedHeight);
        QUORVEL_FUZZ_CHECK(store.designSize(picture) == image.size());
    } catch (const quorvel::toolkit::PictureError& refused) {
        tell(std::string("refused: ") + refused.what());
        QUORVEL_FUZZ_CHECK(std::string(refused.what()).find(path) != std::string::npos);
    }
    return 0;
}
