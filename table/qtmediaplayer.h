// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <unordered_map>

#include "toolkit/components.h"

namespace quorvel::table {

class SoundEffect;

// The media player component, playing through the sound plugin (Qt Multimedia).
// Setting a name never fails; a play request fails for an empty name, a missing file,
// one that is no plain PCM WAV, or a missing sound plugin. Files are checked before
// Qt sees them: an empty or header-only WAV would leave QSoundEffect loading forever,
// and destroying it then would hang the program.
class QtMediaPlayer : public QObject, public toolkit::MediaPlayer {
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName)

public:
    QtMediaPlayer(const QString& objectName, const QString& designName, QObject* parent = nullptr);
    ~QtMediaPlayer() override;

    void setFileName(std::string_view name) override;
    bool play() override;

    QString fileName() const { return name_; }
    // Whether a sound this player started is still sounding.
    bool playing() const;

    // Where a name without a folder is looked for after the current folder; by
    // default the installed sound folder, <prefix>/share/quorvel.
    void setFallbackFolders(QStringList folders) { fallbackFolders_ = std::move(folders); }
    static QString installedSoundFolder();

    // The file a name stands for; empty when there is none.
    QString resolve(const QString& name) const;

private:
    SoundEffect* effectFor(const QString& path);

    QString name_;
    QStringList fallbackFolders_;
    std::unordered_map<QString, std::unique_ptr<SoundEffect>> effects_;  // one per file, kept
};

}  // namespace quorvel::table
