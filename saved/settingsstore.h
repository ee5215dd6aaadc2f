// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include "engine/settings.h"

#include "savedplaces.h"

namespace quorvel::saved {

// The settings as a start finds them: what could be read, and what the player is to
// be told about the rest.
struct LoadedSettings {
    engine::Settings settings;
    // A saved file was there (whether or not all of it could be read).
    bool found = false;
    // One line for each setting that could not be read and starts at its default, or
    // for the file as a whole when none of it could be.
    QStringList problems;
    // None of the file could be used: every setting starts at its default.
    bool wholeFile = false;
    // Where the file that could not be read went; empty when it stayed where it was.
    QString keptAs;
    // Why it stayed, when it could not be moved aside.
    QString notMoved;
    QString path;

    // The one message for the player; empty when everything was read.
    QString message() const;
};

// The table's settings in an INI file, written only when the player saves them
// (QSettings, which writes through a QSaveFile under a lock of its own). Every value
// read back is checked; a file that holds anything unusable is moved aside whole and
// the player told once, so that the next start is quiet.
//
// The keys sort so that the sound comes last: QSettings writes them in that order,
// and a file cut short anywhere then lacks a key or ends in a value that is none of
// the allowed ones.
class SettingsStore {
public:
    explicit SettingsStore(QString path = settingsFile());

    const QString& path() const { return path_; }
    bool exists() const;

    LoadedSettings load() const;
    // Writes every setting. A file there that cannot be read is moved aside first.
    // False with the reason when the file could not be written.
    bool save(const engine::Settings& settings, QString* problem = nullptr) const;
    // Removes the saved file: the next start is the designed one. True when no file
    // is left.
    bool remove(QString* problem = nullptr) const;

    // The saved form of a table colour, "#RRGGBB", and back; false for text that is
    // not one.
    static QString colourText(toolkit::Colour colour);
    static bool parseColour(const QString& text, toolkit::Colour* colour);

private:
    QString path_;
};

}  // namespace quorvel::saved
