// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <type_traits>

namespace quorvel::saved {
namespace {

// The notices name the statistics, the high scores and the review of mistakes in whole
// sentences, one for each: in other languages the words around them follow the gender
// and number of each.
template <typename Format>
constexpr bool kStatistics = std::is_same_v<Format, StatisticsFormat>;
template <typename Format>
constexpr bool kMistakes = std::is_same_v<Format, MistakeFormat>;

// The file is there but is no file to read, or cannot be opened.
template <typename Format>
QString refusedNotice(const QString& problem) {
    if constexpr (kStatistics<Format>) {
        //: %1 is why the file cannot be read, such as "<path> is a folder, not a file".
        return QCoreApplication::translate(
                   "Records",
                   "Quorvel cannot read your saved statistics: %1. This session's statistics are "
                   "kept while Quorvel runs, and each game's end tries again to save them.")
            .arg(problem);
    } else if constexpr (kMistakes<Format>) {
        //: %1 is why the file cannot be read, such as "<path> is a folder, not a file".
        return QCoreApplication::translate(
                   "Records",
                   "Quorvel cannot read your saved review of mistakes: %1. This session's "
                   "mistakes are kept while Quorvel runs, and each game's end tries again to "
                   "save them.")
            .arg(problem);
    } else {
        //: %1 is why the file cannot be read, such as "<path> is a folder, not a file".
        return QCoreApplication::translate(
                   "Records",
                   "Quorvel cannot read your saved high scores: %1. This session's high scores "
                   "are kept while Quorvel runs, and each game's end tries again to save them.")
            .arg(problem);
    }
}

// A newer version's file, found at the start.
template <typename Format>
QString newerNotice(const QString& path, int version) {
    const QString found = QString::number(version);
    const QString ours = QString::number(Format::kVersion);
    if constexpr (kStatistics<Format>) {
        //: %1 is the path of the file, %2 the version number the file names, %3 the
        //: version number this Quorvel reads.
        return QCoreApplication::translate(
                   "Records",
                   "Your saved statistics in %1 were written by a newer version of Quorvel (file "
                   "version %2; this version reads version %3). The file is left as it is. This "
                   "session's statistics are kept while Quorvel runs, and are not saved.")
            .arg(path, found, ours);
    } else if constexpr (kMistakes<Format>) {
        //: %1 is the path of the file, %2 the version number the file names, %3 the
        //: version number this Quorvel reads.
        return QCoreApplication::translate(
                   "Records",
                   "Your saved review of mistakes in %1 was written by a newer version of "
                   "Quorvel (file version %2; this version reads version %3). The file is left "
                   "as it is. This session's mistakes are kept while Quorvel runs, and are not "
                   "saved.")
            .arg(path, found, ours);
    } else {
        //: %1 is the path of the file, %2 the version number the file names, %3 the
        //: version number this Quorvel reads.
        return QCoreApplication::translate(
                   "Records",
                   "Your saved high scores in %1 were written by a newer version of Quorvel (file "
                   "version %2; this version reads version %3). The file is left as it is. This "
                   "session's high scores are kept while Quorvel runs, and are not saved.")
            .arg(path, found, ours);
    }
}

// A newer version's file, found when saving: another program wrote it since the start.
template <typename Format>
QString newerAtSaveNotice(const QString& path, int version) {
    const QString found = QString::number(version);
    if constexpr (kStatistics<Format>) {
        //: %1 is the path of the file, %2 the version number the file names.
        return QCoreApplication::translate(
                   "Records",
                   "Your saved statistics in %1 have been written by a newer version of Quorvel "
                   "(file version %2). The file is left as it is. This session's statistics are "
                   "kept while Quorvel runs, and are not saved.")
            .arg(path, found);
    } else if constexpr (kMistakes<Format>) {
        //: %1 is the path of the file, %2 the version number the file names.
        return QCoreApplication::translate(
                   "Records",
                   "Your saved review of mistakes in %1 has been written by a newer version of "
                   "Quorvel (file version %2). The file is left as it is. This session's "
                   "mistakes are kept while Quorvel runs, and are not saved.")
            .arg(path, found);
    } else {
        //: %1 is the path of the file, %2 the version number the file names.
        return QCoreApplication::translate(
                   "Records",
                   "Your saved high scores in %1 have been written by a newer version of Quorvel "
                   "(file version %2). The file is left as it is. This session's high scores are "
                   "kept while Quorvel runs, and are not saved.")
            .arg(path, found);
    }
}

// A damaged file that could not be renamed aside.
template <typename Format>
QString notMovedNotice(const QString& path, const QString& damage, const QString& why) {
    if constexpr (kStatistics<Format>) {
        //: %1 is the path of the file, %2 what is wrong in it (such as "the file is
        //: empty"), %3 why it could not be renamed.
        return QCoreApplication::translate(
                   "Records",
                   "Quorvel cannot read your saved statistics in %1 (%2), and cannot move the "
                   "file aside: %3. It is left as it is and not written over; this session's "
                   "statistics are kept while Quorvel runs.")
            .arg(path, damage, why);
    } else if constexpr (kMistakes<Format>) {
        //: %1 is the path of the file, %2 what is wrong in it (such as "the file is
        //: empty"), %3 why it could not be renamed.
        return QCoreApplication::translate(
                   "Records",
                   "Quorvel cannot read your saved review of mistakes in %1 (%2), and cannot "
                   "move the file aside: %3. It is left as it is and not written over; this "
                   "session's mistakes are kept while Quorvel runs.")
            .arg(path, damage, why);
    } else {
        //: %1 is the path of the file, %2 what is wrong in it (such as "the file is
        //: empty"), %3 why it could not be renamed.
        return QCoreApplication::translate(
                   "Records",
                   "Quorvel cannot read your saved high scores in %1 (%2), and cannot move the "
                   "file aside: %3. It is left as it is and not written over; this session's "
                   "high scores are kept while Quorvel runs.")
            .arg(path, damage, why);
    }
}

// A damaged file renamed aside at the start.
template <typename Format>
QString keptAsideNotice(const QString& damage, const QString& aside) {
    if constexpr (kStatistics<Format>) {
        //: %1 is what is wrong in the file (such as "the file is empty"), %2 the path it
        //: was renamed to.
        return QCoreApplication::translate(
                   "Records",
                   "Quorvel could not read your saved statistics (%1). The file was kept as %2. "
                   "The statistics of earlier sessions start afresh.")
            .arg(damage, aside);
    } else if constexpr (kMistakes<Format>) {
        //: %1 is what is wrong in the file (such as "the file is empty"), %2 the path it
        //: was renamed to.
        return QCoreApplication::translate(
                   "Records",
                   "Quorvel could not read your saved review of mistakes (%1). The file was kept "
                   "as %2. The mistakes of earlier sessions are no longer listed.")
            .arg(damage, aside);
    } else {
        //: %1 is what is wrong in the file (such as "the file is empty"), %2 the path it
        //: was renamed to.
        return QCoreApplication::translate(
                   "Records",
                   "Quorvel could not read your saved high scores (%1). The file was kept as %2. "
                   "The high scores of earlier sessions start afresh.")
            .arg(damage, aside);
    }
}

// A file damaged since the start, renamed aside when saving and written anew.
template <typename Format>
QString rewrittenNotice(const QString& damage, const QString& aside) {
    if constexpr (kStatistics<Format>) {
        //: %1 is what is wrong in the file (such as "the file is empty"), %2 the path it
        //: was renamed to.
        return QCoreApplication::translate(
                   "Records",
                   "Quorvel could not read your saved statistics (%1). The file was kept as %2, "
                   "and written anew with the statistics this session knew of.")
            .arg(damage, aside);
    } else if constexpr (kMistakes<Format>) {
        //: %1 is what is wrong in the file (such as "the file is empty"), %2 the path it
        //: was renamed to.
        return QCoreApplication::translate(
                   "Records",
                   "Quorvel could not read your saved review of mistakes (%1). The file was kept "
                   "as %2, and written anew with the mistakes this session knew of.")
            .arg(damage, aside);
    } else {
        //: %1 is what is wrong in the file (such as "the file is empty"), %2 the path it
        //: was renamed to.
        return QCoreApplication::translate(
                   "Records",
                   "Quorvel could not read your saved high scores (%1). The file was kept as %2, "
                   "and written anew with the high scores this session knew of.")
            .arg(damage, aside);
    }
}

}  // namespace

Records::Records() = default;

Records::Records(QString folder) : folder_(std::move(folder)) {
    const QDir place(folder_);
    lockPath_ = place.filePath(QStringLiteral("records.lock"));
    statistics_.path = place.filePath(StatisticsFormat::kFileName);
    highscores_.path = place.filePath(HighscoreFormat::kFileName);
    mistakes_.path = place.filePath(MistakeFormat::kFileName);
}

void Records::load() {
    // Nothing saved yet: nothing to read, and no folder made before the first save.
    if (!keepsFiles() || !QFileInfo(folder_).isDir()) {
        return;
    }
    // Reading needs no lock (every write replaces a file whole), but moving a file
    // aside does: another program may be writing a good one in its place.
    RecordsLock lock(lockPath_);
    QString problem;
    bool busy = false;
    const bool locked = lock.acquire(kFinalWait, &problem, &busy);
    if (locked) {
        removeUnfinishedWrites();
    }
    loadOne(statistics_, locked);
    loadOne(highscores_, locked);
    loadOne(mistakes_, locked);
}

void Records::removeUnfinishedWrites() {
    // A program killed while it wrote leaves its QSaveFile's temporary file beside
    // the record ("statistics.json.AbC12x"); under the lock nobody else is writing one.
    QDir place(folder_);
    for (const QString& name :
         {StatisticsFormat::kFileName, HighscoreFormat::kFileName, MistakeFormat::kFileName}) {
        const QStringList left =
            place.entryList({name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
        for (const QString& file : left) {
            const QStringView suffix = QStringView(file).right(6);
            if (std::all_of(suffix.begin(), suffix.end(),
                            [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; })) {
                place.remove(file);
            }
        }
    }
}

template <typename Format>
void Records::loadOne(KeptRecord<Format>& kept, bool locked) {
    const RecordRead read = readRecordFile(kept.path);
    if (read.state == RecordRead::State::Missing) {
        return;
    }
    if (read.state == RecordRead::State::Refused) {
        // Not ours to move or write over; each game's save tries again.
        notices_ << refusedNotice<Format>(read.problem);
        failureTold_ = true;
        return;
    }
    const typename Format::Parsed parsed = Format::read(read.bytes);
    switch (parsed.state) {
        case Envelope::State::Read:
            kept.base = parsed.content;
            kept.bytes = read.bytes;
            return;
        case Envelope::State::Newer:
            kept.sessionOnly = true;
            notices_ << newerNotice<Format>(kept.path, parsed.version);
            return;
        case Envelope::State::Unreadable:
            break;
    }
    if (!locked) {
        return;  // the next save, under the lock, looks again
    }
    QString problem;
    const QString aside = moveAside(kept.path, &problem);
    if (aside.isEmpty()) {
        notices_ << notMovedNotice<Format>(kept.path, parsed.problem, problem);
        failureTold_ = true;
        return;
    }
    notices_ << keptAsideNotice<Format>(parsed.problem, aside);
}

void Records::saveGame(const LifetimeStatistics& game, const std::vector<engine::Highscore>& wins,
                       std::int32_t credits, const std::vector<KeptMistake>& mistakes) {
    statistics_.pending.add(game);
    statistics_.dirty = true;

    // Only what changes the list is worth a write.
    const HighscoreTable known = highscores();
    HighscoreTable entering;
    for (const engine::Highscore& win : wins) {
        if (win.amount > 0 && (known.entries.size() < HighscoreTable::kLength ||
                               win.amount > known.entries.back().amount)) {
            entering.entries.push_back(win);
        }
    }
    entering.highestCredits = credits > known.highestCredits ? credits : 0;
    if (!entering.empty()) {
        highscores_.pending.add(entering);
        highscores_.dirty = true;
    }
    if (!mistakes.empty()) {
        mistakes_.pending.add(MistakeList{mistakes});
        mistakes_.dirty = true;
    }
    save();
}

bool Records::save(std::chrono::milliseconds wait) {
    const bool statisticsDue = statistics_.dirty && !statistics_.sessionOnly;
    const bool highscoresDue = highscores_.dirty && !highscores_.sessionOnly;
    const bool mistakesDue = mistakes_.dirty && !mistakes_.sessionOnly;
    if (!keepsFiles() || (!statisticsDue && !highscoresDue && !mistakesDue)) {
        return true;
    }
    RecordsLock lock(lockPath_);
    QString problem;
    bool busy = false;
    if (!lock.acquire(wait, &problem, &busy)) {
        // Another program's save in the way is no news; a folder that cannot be
        // written is.
        if (!busy) {
            tellFailure(problem);
        }
        return false;
    }
    QString statisticsProblem;
    QString highscoresProblem;
    QString mistakesProblem;
    const bool statisticsSaved = !statisticsDue || saveOne(statistics_, false, &statisticsProblem);
    const bool highscoresSaved = !highscoresDue || saveOne(highscores_, false, &highscoresProblem);
    const bool mistakesSaved = !mistakesDue || saveOne(mistakes_, false, &mistakesProblem);
    for (const QString* first : {&statisticsProblem, &highscoresProblem, &mistakesProblem}) {
        if (!first->isEmpty()) {
            tellFailure(*first);
            break;
        }
    }
    if (statisticsSaved && highscoresSaved && mistakesSaved) {
        failureTold_ = false;
        return true;
    }
    return false;
}

template <typename Format>
bool Records::saveOne(KeptRecord<Format>& kept, bool clear, QString* problem) {
    typename Format::Content current;
    const RecordRead read = readRecordFile(kept.path);
    if (read.state == RecordRead::State::Refused) {
        *problem = read.problem;
        return false;
    }
    if (read.state == RecordRead::State::Read && !kept.bytes.isEmpty() &&
        read.bytes == kept.bytes) {
        // Nobody wrote it since: what this run last read or wrote is what it holds. A full
        // review of mistakes takes milliseconds to read.
        current = kept.base;
    } else if (read.state == RecordRead::State::Read) {
        const typename Format::Parsed parsed = Format::read(read.bytes);
        if (parsed.state == Envelope::State::Newer) {
            // Left alone from now on; what this run has stays in memory.
            kept.sessionOnly = true;
            notices_ << newerAtSaveNotice<Format>(kept.path, parsed.version);
            if (clear) {
                kept.base = {};
                kept.pending = {};
            }
            return true;
        }
        if (parsed.state == Envelope::State::Unreadable) {
            QString why;
            const QString aside = moveAside(kept.path, &why);
            if (aside.isEmpty()) {
                //: A problem quoted in a longer message. %1 is the path of a saved file,
                //: %2 what is wrong in it (such as "the file is empty").
                *problem = QCoreApplication::translate(
                               "Records", "%1 cannot be read (%2) and cannot be moved aside")
                               .arg(kept.path, parsed.problem);
                return false;
            }
            notices_ << rewrittenNotice<Format>(parsed.problem, aside);
            // What this run last read or wrote is the best account left.
            current = kept.base;
        } else {
            current = parsed.content;
        }
    }
    typename Format::Content merged;
    if (!clear) {
        merged = std::move(current);
        merged.add(kept.pending);
    }
    QByteArray bytes = Format::write(merged);
    if (!writeRecordFile(kept.path, bytes, problem)) {
        return false;
    }
    kept.base = std::move(merged);
    kept.bytes = std::move(bytes);
    kept.pending = {};
    kept.dirty = false;
    return true;
}

void Records::tellFailure(const QString& problem) {
    if (failureTold_) {
        return;
    }
    failureTold_ = true;
    //: %1 is why they could not be saved, such as "the folder <path> cannot be written".
    notices_ << QCoreApplication::translate(
                    "Records",
                    "Quorvel could not save your statistics and high scores: %1. The game goes "
                    "on and keeps them; the end of each game tries again to save them.")
                    .arg(problem);
}

template <typename Format>
bool Records::clear(KeptRecord<Format>& kept, QString* problem) {
    QString why;
    if (keepsFiles() && !kept.sessionOnly) {
        RecordsLock lock(lockPath_);
        bool busy = false;
        if (!lock.acquire(kFinalWait, &why, &busy) || !saveOne(kept, true, &why)) {
            if (problem != nullptr) {
                *problem = why;
            }
            return false;
        }
    }
    kept.base = {};
    kept.bytes = {};
    kept.pending = {};
    kept.dirty = false;
    return true;
}

bool Records::clearStatistics(QString* problem) {
    return clear(statistics_, problem);
}

bool Records::clearHighscores(QString* problem) {
    return clear(highscores_, problem);
}

bool Records::clearMistakes(QString* problem) {
    return clear(mistakes_, problem);
}

QStringList Records::takeNotices() {
    QStringList taken;
    taken.swap(notices_);
    return taken;
}

}  // namespace quorvel::saved
