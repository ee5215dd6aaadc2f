// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordfile.h"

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

RecordRead readRecordFile(const QString& path) {
    RecordRead read;
    const QFileInfo info(path);
    if (!info.exists()) {
        return read;
    }
    if (info.isDir()) {
        read.state = RecordRead::State::Refused;
        read.problem = QStringLiteral("%1 is a folder, not a file").arg(path);
        return read;
    }
    // Opening a pipe would wait for a writer that never comes.
    if (!info.isFile()) {
        read.state = RecordRead::State::Refused;
        read.problem = QStringLiteral("%1 is not a plain file").arg(path);
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.state = RecordRead::State::Refused;
        read.problem = QStringLiteral("%1 cannot be opened: %2").arg(path, file.errorString());
        return read;
    }
    read.state = RecordRead::State::Read;
    // One byte past the limit tells a file that is too large.
    read.bytes = file.read(kMaxRecordFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        read.state = RecordRead::State::Refused;
        read.problem = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        read.bytes.clear();
    }
    return read;
}

bool writeRecordFile(const QString& path, const QByteArray& bytes, QString* problem) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *problem = QStringLiteral("the folder %1 cannot be made").arg(folder);
        return false;
    }
    QSaveFile file(path);
    // Never written in place: a file cut short is worse than no save.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        *problem = QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *problem = QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

QString moveAside(const QString& path, QString* problem) {
    QString aside = asideName(path);
    // QDir::rename renames in place, a folder too, and never falls back to a copy.
    if (!QDir().rename(path, aside)) {
        *problem = QStringLiteral("%1 cannot be renamed").arg(path);
        return {};
    }
    return aside;
}

Envelope openEnvelope(const QByteArray& bytes, const QString& format, int version) {
    Envelope envelope;
    if (bytes.isEmpty()) {
        envelope.problem = QStringLiteral("the file is empty");
        return envelope;
    }
    if (bytes.size() > kMaxRecordFileSize) {
        envelope.problem = QStringLiteral("the file is far too large");
        return envelope;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        envelope.problem = QStringLiteral("it is not valid JSON, %1 at byte %2")
                               .arg(error.errorString())
                               .arg(error.offset);
        return envelope;
    }
    if (!document.isObject()) {
        envelope.problem = QStringLiteral("it holds no JSON object");
        return envelope;
    }
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")) != QJsonValue(format)) {
        envelope.problem = QStringLiteral("it is not a file of %1").arg(format);
        return envelope;
    }
    const QJsonValue named = object.value(QStringLiteral("version"));
    const double number = named.toDouble(-1);
    if (!named.isDouble() || number < 1 || number != std::floor(number) || number > 1e9) {
        envelope.problem = QStringLiteral("its version is not a whole number from 1");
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
        problem_ = where_.isEmpty() ? problem : where_ + QStringLiteral(": ") + problem;
    }
}

QJsonValue FieldReader::field(const QString& key, QJsonValue::Type type, const char* kind) {
    QJsonValue value = object_.value(key);
    if (value.isUndefined()) {
        fail(QStringLiteral("\"%1\" is missing").arg(key));
        return {};
    }
    if (value.type() != type) {
        fail(QStringLiteral("\"%1\" is not %2").arg(key, QLatin1String(kind)));
        return {};
    }
    return value;
}

qint64 FieldReader::count(const QString& key, qint64 max) {
    const QJsonValue value = object_.value(key);
    if (value.isUndefined()) {
        fail(QStringLiteral("\"%1\" is missing").arg(key));
        return 0;
    }
    return count(value, QStringLiteral("\"%1\"").arg(key), max);
}

qint64 FieldReader::count(const QJsonValue& value, const QString& name, qint64 max) {
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number != std::floor(number) ||
        number > static_cast<double>(max)) {
        fail(QStringLiteral("%1 is not a whole number from 0 to %2").arg(name).arg(max));
        return 0;
    }
    return static_cast<qint64>(number);
}

double FieldReader::amount(const QString& key) {
    const QJsonValue value = field(key, QJsonValue::Double, "a number");
    const double number = value.toDouble(-1);
    if (value.isDouble() && (!std::isfinite(number) || number < 0)) {
        fail(QStringLiteral("\"%1\" is not a number from 0").arg(key));
        return 0;
    }
    return value.isDouble() ? number : 0;
}

QJsonObject FieldReader::object(const QString& key) {
    return field(key, QJsonValue::Object, "an object").toObject();
}

QJsonArray FieldReader::array(const QString& key) {
    return field(key, QJsonValue::Array, "a list").toArray();
}

QString FieldReader::text(const QString& key) {
    return field(key, QJsonValue::String, "text").toString();
}

RecordsLock::RecordsLock(const QString& path) : lock_(path), path_(path) {
    lock_.setStaleLockTime(static_cast<int>(kStaleTime.count()));
}

bool RecordsLock::acquire(std::chrono::milliseconds wait, QString* problem, bool* busy) {
    *busy = false;
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        *problem = QStringLiteral("the folder %1 cannot be made").arg(folder);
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
            *problem = QStringLiteral("the folder %1 cannot be written").arg(folder);
            return false;
        }
        if (deadline.hasExpired()) {
            *busy = true;
            *problem = QStringLiteral("another Quorvel kept %1 locked").arg(path_);
            return false;
        }
        QThread::msleep(1);
    }
}

}  // namespace quorvel::saved
