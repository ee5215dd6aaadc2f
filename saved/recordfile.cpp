// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QThread>
#include <cmath>

#include "savedplaces.h"

namespace quorvel::saved {
namespace {

// A count as the files hold it: a whole number from 0 to max.
std::optional<qint64> wholeCount(const QJsonValue& value, qint64 max) {
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number != std::floor(number) ||
        number > static_cast<double>(max)) {
        return std::nullopt;
    }
    return static_cast<qint64>(number);
}

QString missingField(const QString& key) {
    //: A problem found in a saved file, quoted in a longer message. %1 is the name of a
    //: field in the file, as the file spells it.
    return QCoreApplication::translate("RecordFile", "\"%1\" is missing").arg(key);
}

}  // namespace

RecordRead readRecordFile(const QString& path) {
    RecordRead read;
    const QFileInfo info(path);
    if (!info.exists()) {
        return read;
    }
    if (info.isDir()) {
        read.state = RecordRead::State::Refused;
        //: A problem quoted in a longer message. %1 is the path of a saved file.
        read.problem =
            QCoreApplication::translate("RecordFile", "%1 is a folder, not a file").arg(path);
        return read;
    }
    // Opening a pipe would wait for a writer that never comes.
    if (!info.isFile()) {
        read.state = RecordRead::State::Refused;
        //: A problem quoted in a longer message. %1 is the path of a saved file, which is
        //: something else than a file, such as a pipe or a device.
        read.problem =
            QCoreApplication::translate("RecordFile", "%1 is not a plain file").arg(path);
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.state = RecordRead::State::Refused;
        //: A problem quoted in a longer message. %1 is the path of a saved file, %2 the
        //: system's reason.
        read.problem = QCoreApplication::translate("RecordFile", "%1 cannot be opened: %2")
                           .arg(path, file.errorString());
        return read;
    }
    read.state = RecordRead::State::Read;
    // One byte past the limit tells a file that is too large.
    read.bytes = file.read(kMaxRecordFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        read.state = RecordRead::State::Refused;
        //: A problem quoted in a longer message. %1 is the path of a saved file, %2 the
        //: system's reason.
        read.problem = QCoreApplication::translate("RecordFile", "%1 cannot be read: %2")
                           .arg(path, file.errorString());
        read.bytes.clear();
    }
    return read;
}

bool writeRecordFile(const QString& path, const QByteArray& bytes, QString* problem) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        //: A problem quoted in a longer message. %1 is the path of the folder the saved
        //: files go in.
        *problem =
            QCoreApplication::translate("RecordFile", "the folder %1 cannot be made").arg(folder);
        return false;
    }
    QSaveFile file(path);
    // Never written in place: a file cut short is worse than no save.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        //: A problem quoted in a longer message. %1 is the path of a saved file, %2 the
        //: system's reason.
        *problem = QCoreApplication::translate("RecordFile", "%1 cannot be written: %2")
                       .arg(path, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        //: A problem quoted in a longer message. %1 is the path of a saved file, %2 the
        //: system's reason.
        *problem = QCoreApplication::translate("RecordFile", "%1 cannot be written: %2")
                       .arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

QString moveAside(const QString& path, QString* problem) {
    QString aside = asideName(path);
    // QDir::rename renames in place, a folder too, and never falls back to a copy.
    if (!QDir().rename(path, aside)) {
        //: A problem quoted in a longer message. %1 is the path of a saved file that could
        //: not be read and was to be kept under another name.
        *problem = QCoreApplication::translate("RecordFile", "%1 cannot be renamed").arg(path);
        return {};
    }
    return aside;
}

Envelope openEnvelope(const QByteArray& bytes, const QString& format, int version) {
    Envelope envelope;
    if (bytes.isEmpty()) {
        //: Why a saved file cannot be read, quoted in a longer message.
        envelope.problem = QCoreApplication::translate("RecordFile", "the file is empty");
        return envelope;
    }
    if (bytes.size() > kMaxRecordFileSize) {
        //: Why a saved file cannot be read, quoted in a longer message.
        envelope.problem = QCoreApplication::translate("RecordFile", "the file is far too large");
        return envelope;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        //: Why a saved file cannot be read, quoted in a longer message. %1 is what is wrong
        //: (Qt's own words), %2 the number of the byte where it was found.
        envelope.problem =
            QCoreApplication::translate("RecordFile", "it is not valid JSON, %1 at byte %2")
                .arg(error.errorString(), QString::number(error.offset));
        return envelope;
    }
    if (!document.isObject()) {
        //: Why a saved file cannot be read, quoted in a longer message.
        envelope.problem = QCoreApplication::translate("RecordFile", "it holds no JSON object");
        return envelope;
    }
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")) != QJsonValue(format)) {
        //: Why a saved file cannot be read, quoted in a longer message. %1 is the name
        //: of the file's format, such as "quorvel-statistics" (never translated).
        envelope.problem =
            QCoreApplication::translate("RecordFile", "it is not a file of %1").arg(format);
        return envelope;
    }
    const QJsonValue named = object.value(QStringLiteral("version"));
    const double number = named.toDouble(-1);
    if (!named.isDouble() || number < 1 || number != std::floor(number) || number > 1e9) {
        //: Why a saved file cannot be read, quoted in a longer message: the number
        //: naming the file's version is 0, negative, a fraction or not a number.
        envelope.problem =
            QCoreApplication::translate("RecordFile", "its version is not a whole number from 1");
        return envelope;
    }
    if (number > version) {
        envelope.state = Envelope::State::Newer;
        envelope.version = static_cast<int>(number);
        return envelope;
    }
    envelope.state = Envelope::State::Read;
    envelope.version = static_cast<int>(number);
    envelope.object = object;
    return envelope;
}

QByteArray closeEnvelope(QJsonObject object, const QString& format, int version) {
    object.insert(QStringLiteral("format"), format);
    object.insert(QStringLiteral("version"), version);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

FieldReader::FieldReader(QJsonObject object, QString where)
    : object_(std::move(object)), where_(std::move(where)) {}

void FieldReader::fail(const QString& problem) {
    if (problem_.isEmpty()) {
        //: A problem found in one part of a saved file. %1 names the part: the name of a
        //: field as the file spells it, or a win of the high scores ("win 3"); %2 is the
        //: problem found there.
        problem_ = where_.isEmpty()
                       ? problem
                       : QCoreApplication::translate("RecordFile", "%1: %2").arg(where_, problem);
    }
}

QJsonValue FieldReader::field(const QString& key, QJsonValue::Type type) {
    QJsonValue value = object_.value(key);
    if (value.isUndefined()) {
        fail(missingField(key));
        return {};
    }
    if (value.type() == type) {
        return value;
    }
    // A whole sentence for each type: the words for them differ in gender.
    switch (type) {
        case QJsonValue::Double:
            //: A problem found in a saved file, quoted in a longer message. %1 is the
            //: name of a field in the file, as the file spells it.
            fail(QCoreApplication::translate("RecordFile", "\"%1\" is not a number").arg(key));
            break;
        case QJsonValue::Object:
            //: A problem found in a saved file, quoted in a longer message. %1 is the
            //: name of a field in the file, as the file spells it; an object is a group
            //: of named fields.
            fail(QCoreApplication::translate("RecordFile", "\"%1\" is not an object").arg(key));
            break;
        case QJsonValue::Array:
            //: A problem found in a saved file, quoted in a longer message. %1 is the
            //: name of a field in the file, as the file spells it.
            fail(QCoreApplication::translate("RecordFile", "\"%1\" is not a list").arg(key));
            break;
        default:
            //: A problem found in a saved file, quoted in a longer message. %1 is the
            //: name of a field in the file, as the file spells it.
            fail(QCoreApplication::translate("RecordFile", "\"%1\" is not text").arg(key));
            break;
    }
    return {};
}

qint64 FieldReader::count(const QString& key, qint64 max) {
    const QJsonValue value = object_.value(key);
    if (value.isUndefined()) {
        fail(missingField(key));
        return 0;
    }
    const std::optional<qint64> number = wholeCount(value, max);
    if (!number) {
        //: A problem found in a saved file, quoted in a longer message. %1 is the name of
        //: a field in the file, as the file spells it; %2 is the largest number allowed.
        fail(QCoreApplication::translate("RecordFile", "\"%1\" is not a whole number from 0 to %2")
                 .arg(key, QString::number(max)));
        return 0;
    }
    return *number;
}

qint64 FieldReader::countIn(const QJsonValue& element, const QString& listKey, qint64 max) {
    const std::optional<qint64> number = wholeCount(element, max);
    if (!number) {
        //: A problem found in a saved file, quoted in a longer message. %1 is the name of
        //: a list of counts in the file, as the file spells it; %2 is the largest number
        //: allowed.
        fail(QCoreApplication::translate("RecordFile",
                                         "a count of \"%1\" is not a whole number from 0 to %2")
                 .arg(listKey, QString::number(max)));
        return 0;
    }
    return *number;
}

double FieldReader::amount(const QString& key) {
    const QJsonValue value = field(key, QJsonValue::Double);
    const double number = value.toDouble(-1);
    if (value.isDouble() && (!std::isfinite(number) || number < 0)) {
        //: A problem found in a saved file, quoted in a longer message. %1 is the name of
        //: a field in the file, as the file spells it, which holds a negative or endless
        //: number.
        fail(QCoreApplication::translate("RecordFile", "\"%1\" is not a number from 0").arg(key));
        return 0;
    }
    return value.isDouble() ? number : 0;
}

QJsonObject FieldReader::object(const QString& key) {
    return field(key, QJsonValue::Object).toObject();
}

QJsonArray FieldReader::array(const QString& key) {
    return field(key, QJsonValue::Array).toArray();
}

QString FieldReader::text(const QString& key) {
    return field(key, QJsonValue::String).toString();
}

RecordsLock::RecordsLock(const QString& path) : lock_(path), path_(path) {
    lock_.setStaleLockTime(static_cast<int>(kStaleTime.count()));
}

bool RecordsLock::acquire(std::chrono::milliseconds wait, QString* problem, bool* busy) {
    *busy = false;
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        //: A problem quoted in a longer message. %1 is the path of the folder the saved
        //: files go in.
        *problem =
            QCoreApplication::translate("RecordFile", "the folder %1 cannot be made").arg(folder);
        return false;
    }
    // A save holds the lock for about a millisecond: look again every millisecond
    // rather than QLockFile's own waits, which start at a tenth of a second.
    const QDeadlineTimer deadline(wait);
    for (;;) {
        if (lock_.tryLock(0)) {
            return true;
        }
        if (lock_.error() != QLockFile::LockFailedError) {
            //: A problem quoted in a longer message. %1 is the path of the folder the
            //: saved files go in.
            *problem = QCoreApplication::translate("RecordFile", "the folder %1 cannot be written")
                           .arg(folder);
            return false;
        }
        if (deadline.hasExpired()) {
            *busy = true;
            //: A problem quoted in a longer message: another Quorvel running at the
            //: same time did not let go of the saved files. %1 is the path of the lock
            //: file.
            *problem = QCoreApplication::translate("RecordFile", "another Quorvel kept %1 locked")
                           .arg(path_);
            return false;
        }
        QThread::msleep(1);
    }
}

}  // namespace quorvel::saved
