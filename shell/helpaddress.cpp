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

QString helpFolder(const QString& currentFolder, const QString& installedFolder) {
    const QString start = QStringLiteral("index.html");
    if (QFileInfo(QDir(currentFolder), start).isFile()) {
        return currentFolder;
    }
    if (!installedFolder.isEmpty() && QFileInfo(QDir(installedFolder), start).isFile()) {
        return installedFolder;
    }
    return currentFolder;
}

}  // namespace quorvel::shell
