// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtPlugin>
#include <memory>

namespace quorvel::table {

// One checked sound file, made ready to play by the sound plugin.
class SoundEffect {
public:
    virtual ~SoundEffect() = default;
    // Returns at once; a file still loading starts when it is loaded.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool failed() const = 0;
    virtual bool playing() const = 0;
};

// What the sound plugin offers. The plugin alone links Qt Multimedia, whose sound
// server and codec libraries the game would otherwise load at every start.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual std::unique_ptr<SoundEffect> effect(const QString& path) = 0;
};

}  // namespace quorvel::table

#define QuorvelSoundOutput_iid "org.quorvel.SoundOutput/1.0"
Q_DECLARE_INTERFACE(quorvel::table::SoundOutput, QuorvelSoundOutput_iid)
