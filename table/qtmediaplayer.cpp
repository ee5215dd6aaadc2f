// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtmediaplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "toolkit/wavinfo.h"

#include "soundplugin.h"

namespace quorvel::table {

QtMediaPlayer::QtMediaPlayer(const QString& objectName, const QString& designName, QObject* parent)
    : QObject(parent), name_(designName), fallbackFolders_{installedSoundFolder()} {
    setObjectName(objectName);
}

// Every effect here holds a checked file, so stopping and deleting cannot hang.
QtMediaPlayer::~QtMediaPlayer() = default;

QString QtMediaPlayer::installedSoundFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/quorvel"));
}

void QtMediaPlayer::setFileName(std::string_view name) {
    name_ = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // The first sound handed over comes well before the first one played (the deal
    // hands its sound over, a win plays), time enough to load the sound plugin.
    if (!name_.isEmpty()) {
        prepareSoundOutput();
    }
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
    SoundEffect* effect = effectFor(path);
    if (effect == nullptr) {
        return false;
    }
    // Without an audio device the effect plays silently; either way this returns at once.
    effect->play();
    return !effect->failed();
}

bool QtMediaPlayer::playing() const {
    return std::any_of(effects_.begin(), effects_.end(),
                       [](const auto& effect) { return effect.second->playing(); });
}

SoundEffect* QtMediaPlayer::effectFor(const QString& path) {
    auto found = effects_.find(path);
    if (found != effects_.end()) {
        return found->second.get();
    }
    // Checked on first use only; a file that fails is checked again next time, so a
    // sound laid into the folder later still plays.
    if (!toolkit::readWavFile(path.toStdString())) {
        return nullptr;
    }
    SoundOutput* output = soundOutput();
    if (output == nullptr) {
        return nullptr;
    }
    return effects_.emplace(path, output->effect(path)).first->second.get();
}

}  // namespace quorvel::table
