// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help's addresses on any text, typed into the address bar or followed as a link
// on a help page: the address check lets through exactly the files that really lie
// in the help folder, links followed, and the start page.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include "fuzzcheck.h"
#include "shell/helpaddress.h"

namespace {

// A help tree like an installed one, with a link in it that leads out, and the
// folder the game was started from, whose start page is missing.
struct Tree {
    QString help;
    QString start;
    QString startPage;
};

Tree* tree = nullptr;

void touch(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::abort();
    }
}

// Where a path really leads, found another way than the reader finds it: cleaned as
// an address's path is cleaned, then its deepest folder that exists resolved by the
// system with its links, and the rest as written.
QString whereItLeads(const QString& path) {
    QString head = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    QString rest;
    while (true) {
        char real[PATH_MAX];
        if (::realpath(QFile::encodeName(head).constData(), real) != nullptr) {
            const QString found = QFile::decodeName(real);
            return found == QLatin1String("/") && !rest.isEmpty() ? rest : found + rest;
        }
        const qsizetype slash = head.lastIndexOf(QLatin1Char('/'));
        if (slash < 0 || head == QLatin1String("/")) {
            return head + rest;  // not even the root resolves
        }
        rest = head.mid(slash) + rest;
        head = slash == 0 ? QStringLiteral("/") : head.left(slash);
    }
}

bool expectedHelpPage(const QUrl& url) {
    // The system reads a name only up to a zero character: no file's name holds one.
    if (!url.isLocalFile() || !url.host().isEmpty() || url.toLocalFile().contains(QChar(0))) {
        return false;
    }
    const QString page = whereItLeads(url.toLocalFile());
    return page == whereItLeads(tree->startPage) ||
           page.startsWith(whereItLeads(tree->help) + QLatin1Char('/'));
}

void check(const QUrl& url) {
    const bool helpPage = quorvel::shell::isHelpPage(url, tree->help, tree->startPage);
    if (helpPage != expectedHelpPage(url)) {
        std::fprintf(stderr, "address %s: the check says %s\n", url.toString().toUtf8().constData(),
                     helpPage ? "help page" : "outside");
    }
    QUORVEL_FUZZ_CHECK(helpPage == expectedHelpPage(url));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Qt's warnings about names no file can have would drown the fuzzer's report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QByteArray base = QDir::tempPath().toLocal8Bit() + "/quorvel-helpaddress-XXXXXX";
    QByteArray name = base;
    if (::mkdtemp(name.data()) == nullptr) {
        std::abort();
    }
    QDir root(QString::fromLocal8Bit(name));
    root.mkpath(QStringLiteral("help/more"));
    root.mkpath(QStringLiteral("outside"));
    root.mkpath(QStringLiteral("start"));
    touch(root.filePath(QStringLiteral("help/index.html")));
    touch(root.filePath(QStringLiteral("help/more/page.html")));
    touch(root.filePath(QStringLiteral("outside/x.html")));
    QFile::link(root.filePath(QStringLiteral("outside")),
                root.filePath(QStringLiteral("help/door")));
    QFile::link(root.filePath(QStringLiteral("help/more")),
                root.filePath(QStringLiteral("start/in")));
    tree = new Tree{root.filePath(QStringLiteral("help")), root.filePath(QStringLiteral("start")),
                    root.filePath(QStringLiteral("start/index.html"))};
    static const QString made = root.path();
    std::atexit([] { QDir(made).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Typed into the address bar of a game started from its own folder.
    const QUrl typed = quorvel::shell::addressUrl(text, tree->start);
    QUORVEL_FUZZ_CHECK(text.trimmed().isEmpty() == typed.isEmpty());
    check(typed);
    // A link on a help page.
    const QUrl page = QUrl::fromLocalFile(tree->help + QStringLiteral("/index.html"));
    check(page.resolved(QUrl(text)));
    // The start address of any folder is that folder's index page.
    QUORVEL_FUZZ_CHECK(
        quorvel::shell::startingAddress(text).endsWith(QLatin1String("/index.html")));
    return 0;
}
