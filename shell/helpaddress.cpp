// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpaddress.h"

#include <QDir>
#include <QFileInfo>

namespace quorvel::shell {

QString startingAddress(const QString& folder) {
    return folder + QStringLiteral("/index.html");
}

QUrl addressUrl(const QString& address, const QString& currentFolder) {
    const QString text = address.trimmed();
    if (text.isEmpty()) {
        return {};
    }
    if (text.startsWith(QLatin1Char('/'))) {
        // "//index.html" would otherwise read as a host named index.html.
        return QUrl::fromLocalFile(QDir::cleanPath(text));
    }
    QUrl typed(text, QUrl::TolerantMode);
    if (typed.isValid() && typed.scheme().size() > 1) {
        return typed;
    }
    return QUrl::fromLocalFile(QDir::cleanPath(QDir(currentFolder).absoluteFilePath(text)));
}

QString helpFolder(const QString& currentFolder, const QString& installedFolder,
                   const QString& language) {
    const QString start = QStringLiteral("index.html");
    QString folder = currentFolder;
    if (!QFileInfo(QDir(currentFolder), start).isFile() && !installedFolder.isEmpty() &&
        QFileInfo(QDir(installedFolder), start).isFile()) {
        folder = installedFolder;
    }
    if (!language.isEmpty() && QFileInfo(QDir(folder).filePath(language), start).isFile()) {
        return QDir(folder).filePath(language);
    }
    return folder;
}

namespace {

// The path cleaned, with the links of as much of it as exists followed and the rest as
// written: a missing page behind a link lies where the link leads.
QString resolvedPath(const QString& path) {
    QString head = QDir::cleanPath(QDir(path).absolutePath());
    QString rest;
    while (true) {
        // Qt gives a path it cannot resolve for another reason than its absence (a name
        // too long for the system) back as it is, links and all: only what exists counts.
        const QString canonical =
            QFileInfo::exists(head) ? QFileInfo(head).canonicalFilePath() : QString();
        if (!canonical.isEmpty()) {
            return canonical == QLatin1String("/") && !rest.isEmpty() ? rest : canonical + rest;
        }
        const qsizetype slash = head.lastIndexOf(QLatin1Char('/'));
        if (slash < 0 || head == QLatin1String("/")) {
            return head + rest;
        }
        rest = head.mid(slash) + rest;
        head = slash == 0 ? QStringLiteral("/") : head.left(slash);
    }
}

}  // namespace

bool isHelpPage(const QUrl& url, const QString& helpFolder, const QString& startPage) {
    if (!url.isLocalFile() || !url.host().isEmpty()) {
        return false;
    }
    const QString local = url.toLocalFile();
    // The system reads a name only up to a zero character, which no file's name holds:
    // such an address is no page of the help.
    if (local.contains(QChar(0))) {
        return false;
    }
    const QString page = resolvedPath(local);
    if (page == resolvedPath(startPage)) {
        return true;
    }
    const QString folder = resolvedPath(helpFolder);
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return page.startsWith(prefix);
}

}  // namespace quorvel::shell
