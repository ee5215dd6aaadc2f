// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

#include "highscoretable.h"
#include "lifetimestatistics.h"
#include "mistakes.h"
#include "savedplaces.h"

namespace quorvel::saved {

// One kind of record as this run knows it: the file as last read or written, and
// what this run added that is not written yet.
template <typename Format>
struct KeptRecord {
    QString path;
    typename Format::Content base;
    // The file's bytes as last read or written, whose content base is: a save that
    // finds them unchanged need not read them again.
    QByteArray bytes;
    typename Format::Content pending;
    bool dirty = false;
    // A newer version's file: left alone, this run's records kept in memory.
    bool sessionOnly = false;

    typename Format::Content shown() const {
        typename Format::Content all = base;
        all.add(pending);
        return all;
    }
};

// The high scores, lifetime statistics and review of mistakes of every session, in
// their folder (statistics.json, highscores.json, mistakes.json). Each ended game is
// saved at once: read, merged
// and written under one lock (records.lock), so that two programs on one account
// both keep their games, and through a QSaveFile, so that a kill leaves the old file
// or the new one. A file that cannot be read is renamed aside and never written
// over; a newer version's file is left alone; what could not be written is kept and
// written with the next game. Whatever the player should know comes out as notices,
// each told once.
class Records {
public:
    // How long a game's save waits for another program's save: a save takes about a
    // millisecond, so this is only reached when something is wrong.
    static constexpr std::chrono::milliseconds kGameWait{250};
    static constexpr std::chrono::milliseconds kFinalWait{2000};

    // Kept in memory only: nothing is read or written.
    Records();
    // In the folder; nothing is read before load().
    explicit Records(QString folder);

    bool keepsFiles() const { return !folder_.isEmpty(); }
    const QString& folder() const { return folder_; }
    const QString& statisticsPath() const { return statistics_.path; }
    const QString& highscoresPath() const { return highscores_.path; }
    const QString& mistakesPath() const { return mistakes_.path; }

    // Reads what earlier sessions saved.
    void load();
    // One game has ended: its figures, the wins it collected (none or one), the balance
    // after it and the costly holds it added (none or one). Saved at once, with whatever
    // earlier saves could not write; a game with no costly hold leaves mistakes.json be.
    void saveGame(const LifetimeStatistics& game, const std::vector<engine::Highscore>& wins,
                  std::int32_t credits, const std::vector<KeptMistake>& mistakes = {});
    // Writes what is not written yet. True when nothing is left unwritten.
    bool save(std::chrono::milliseconds wait = kGameWait);

    // Every session's figures: the files as last read or written, and this run's.
    LifetimeStatistics statistics() const { return statistics_.shown(); }
    HighscoreTable highscores() const { return highscores_.shown(); }
    MistakeList mistakes() const { return mistakes_.shown(); }
    bool statisticsSessionOnly() const { return statistics_.sessionOnly; }
    bool highscoresSessionOnly() const { return highscores_.sessionOnly; }
    bool mistakesSessionOnly() const { return mistakes_.sessionOnly; }

    // Clears one kind of record, in the file too. False with the reason when the file
    // could not be cleared; the records then stay as they were.
    bool clearStatistics(QString* problem = nullptr);
    bool clearHighscores(QString* problem = nullptr);
    bool clearMistakes(QString* problem = nullptr);

    // What the player should be told, each once; taken, they are gone.
    QStringList takeNotices();

private:
    template <typename Format>
    void loadOne(KeptRecord<Format>& kept, bool locked);
    // Read, merge, write; or, clearing, write an empty record. Under the lock.
    template <typename Format>
    bool saveOne(KeptRecord<Format>& kept, bool clear, QString* problem);
    template <typename Format>
    bool clear(KeptRecord<Format>& kept, QString* problem);
    void tellFailure(const QString& problem);
    void removeUnfinishedWrites();

    QString folder_;
    QString lockPath_;
    KeptRecord<StatisticsFormat> statistics_;
    KeptRecord<HighscoreFormat> highscores_;
    KeptRecord<MistakeFormat> mistakes_;
    QStringList notices_;
    // The player was told that saving failed; quiet until a save works again.
    bool failureTold_ = false;
};

}  // namespace quorvel::saved
