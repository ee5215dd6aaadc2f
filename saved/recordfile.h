// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QLockFile>
#include <QString>
#include <chrono>
#include <optional>
#include <utility>

namespace quorvel::saved {

// Ours are a few kilobytes; anything this large is not a file of ours.
inline constexpr qint64 kMaxRecordFileSize = qint64{1024} * 1024;

// Every problem told below is a clause in the player's language, starting with a path
// or in lower case: the notices quote it within their own sentences.

// What reading one record file found.
struct RecordRead {
    enum class State {
        Missing,  // nothing there yet
        Read,     // the whole file is in bytes
        Refused,  // a folder, a pipe, a file that cannot be opened: left alone
    };
    State state = State::Missing;
    QByteArray bytes;
    QString problem;
};

RecordRead readRecordFile(const QString& path);

// Writes the whole file through a QSaveFile: a kill at any instant leaves the old
// file or the new one, whole. False with the reason.
bool writeRecordFile(const QString& path, const QByteArray& bytes, QString* problem);

// Renames a file that cannot be read aside, in its own folder (asideName). Its new
// path, or empty with the reason.
QString moveAside(const QString& path, QString* problem);

// The JSON every record file is wrapped in: an object naming its format and its
// version, beside the record's own fields.
struct Envelope {
    enum class State { Read, Unreadable, Newer };
    State state = State::Unreadable;
    QJsonObject object;
    QString problem;  // why it is unreadable
    int version = 0;  // the version a newer file names
};

Envelope openEnvelope(const QByteArray& bytes, const QString& format, int version);
QByteArray closeEnvelope(QJsonObject object, const QString& format, int version);

// Everything a record file of this version holds, or why it cannot be read; a newer
// version is not read at all.
template <typename Content>
struct ParsedRecord {
    Envelope::State state = Envelope::State::Unreadable;
    Content content;
    QString problem;
    int version = 0;
};

// Opens a record file's envelope into parsed: the object to read its fields from, or
// none when the file is unreadable or newer (parsed says which, and why).
template <typename Content>
std::optional<QJsonObject> openRecord(const QByteArray& bytes, const QString& format, int version,
                                      ParsedRecord<Content>& parsed) {
    Envelope envelope = openEnvelope(bytes, format, version);
    parsed.state = envelope.state;
    parsed.version = envelope.version;
    if (envelope.state != Envelope::State::Read) {
        parsed.problem = envelope.problem;
        return std::nullopt;
    }
    return std::move(envelope.object);
}

// Reads the fields of a record, refusing what a file of ours never holds: a missing
// field, a wrong type, a fraction where a count belongs, a negative count. Keeps the
// first problem met.
class FieldReader {
public:
    // Counts stay exact in a JSON number up to 2^53.
    static constexpr qint64 kMaxCount = qint64{1} << 53;

    explicit FieldReader(QJsonObject object, QString where = {});

    qint64 count(const QString& key, qint64 max = kMaxCount);
    // A finite number, 0 or more.
    double amount(const QString& key);
    QJsonObject object(const QString& key);
    QJsonArray array(const QString& key);
    QString text(const QString& key);

    // The same checks on an element of the list under listKey.
    qint64 countIn(const QJsonValue& element, const QString& listKey, qint64 max = kMaxCount);

    bool ok() const { return problem_.isEmpty(); }
    const QString& problem() const { return problem_; }
    void fail(const QString& problem);

private:
    QJsonValue field(const QString& key, QJsonValue::Type type);

    QJsonObject object_;
    QString where_;
    QString problem_;
};

// The lock every read-merge-write of the records holds, in their folder. A lock left
// by a program that died is taken over at once (its process is gone), or once it is
// older than the stale time.
class RecordsLock {
public:
    static constexpr std::chrono::milliseconds kStaleTime{10000};

    explicit RecordsLock(const QString& path);

    // Tries for up to the given time. False with the reason; busy when another
    // program held the lock the whole time (so a later try may succeed).
    bool acquire(std::chrono::milliseconds wait, QString* problem, bool* busy);

private:
    QLockFile lock_;
    QString path_;
};

}  // namespace quorvel::saved
