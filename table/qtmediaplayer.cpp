#include "qtmediaplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "toolkit/wavinfo.h"

namespace quorvel::table {

QtMediaPlayer::QtMediaPlayer(const QString& objectName, const QString& designName, QObject* parent)
    : QObject(parent), name_(designName), fallbackFolders_{installedSoundFolder()} {
    setObjectName(objectName);
}

QtMediaPlayer::~QtMediaPlayer() {
    // Every effect here holds a checked file, so stopping and deleting cannot hang.
    for (QSoundEffect* effect : std::as_const(effects_)) {
        effect->stop();
        delete effect;
    }
}

QString QtMediaPlayer::installedSoundFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/quorvel"));
}

void QtMediaPlayer::setFileName(std::string_view name) {
    name_ = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString QtMediaPlayer::resolve(const QString& name) const {
    if (name.isEmpty()) {
        return {};
    }
    const QFileInfo given(name);
    if (name.contains(QLatin1Char('/')) || given.isAbsolute()) {
        return given.isFile() ? given.absoluteFilePath() : QString();
    }
    // The current folder is read at each request: the game may be started anywhere.
    QStringList folders{QDir::currentPath()};
    folders += fallbackFolders_;
    for (const QString& folder : std::as_const(folders)) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

bool QtMediaPlayer::play() {
    const QString path = resolve(name_);
    if (path.isEmpty()) {
        return false;
    }
    QSoundEffect* effect = effectFor(path);
    if (effect == nullptr) {
        return false;
    }
    // Without an audio device the effect plays silently; either way this returns at once.
    effect->play();
    return effect->status() != QSoundEffect::Error;
}

QSoundEffect* QtMediaPlayer::effectFor(const QString& path) {
    auto found = effects_.constFind(path);
    if (found != effects_.constEnd()) {
        return *found;
    }
    // Checked on first use only; a file that fails is checked again next time, so a
    // sound laid into the folder later still plays.
    if (!toolkit::readWavFile(path.toStdString())) {
        return nullptr;
    }
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
    effects_.insert(path, effect);
    return effect;
}

}  // namespace quorvel::table
