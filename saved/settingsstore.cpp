// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace quorvel::saved {
namespace {

const QString kGroup = QStringLiteral("table");
const QString kAdvice = QStringLiteral("advice");
const QString kColour = QStringLiteral("backgroundColour");
const QString kPicture = QStringLiteral("backgroundPicture");
const QString kCover = QStringLiteral("cover");
const QString kSpeed = QStringLiteral("gameSpeed");
const QString kSound = QStringLiteral("sound");

// Larger than any file this program writes by far; a bigger one is not ours.
constexpr qint64 kMaxFileSize = qint64{64} * 1024;
// Longer than any path a file system takes.
constexpr qsizetype kMaxPathLength = 4096;

QString shown(const QString& value) {
    constexpr qsizetype kShown = 40;
    return value.size() > kShown ? value.left(kShown) + QStringLiteral("...") : value;
}

// What a setting may hold, in the two sentences that tell a value outside it: one
// quotes the value found, the other is for a value that is no plain text (a list, a
// serialised variant).
struct Allowed {
    const char* quoted;
    const char* notText;
};

constexpr Allowed kTrueOrFalse = {
    //: A problem with one saved setting. %1 is the value found in the file; true and
    //: false are the values as the file spells them.
    QT_TRANSLATE_NOOP("SettingsStore", "\"%1\" is not true or false"),
    //: A problem with one saved setting, whose value is not text; true and false are the
    //: values as the file spells them.
    QT_TRANSLATE_NOOP("SettingsStore", "the value is not true or false"),
};
constexpr Allowed kSpeeds = {
    //: A problem with the saved game speed. %1 is the value found in the file; 1, 50 and
    //: 100 are the speeds as the file spells them.
    QT_TRANSLATE_NOOP("SettingsStore", "\"%1\" is not 1, 50 or 100"),
    //: A problem with the saved game speed, whose value is not text; 1, 50 and 100 are the
    //: speeds as the file spells them.
    QT_TRANSLATE_NOOP("SettingsStore", "the value is not 1, 50 or 100"),
};
constexpr Allowed kCovers = {
    //: A problem with the saved card back. %1 is the value found in the file; the numbers
    //: are the card backs as the file spells them.
    QT_TRANSLATE_NOOP("SettingsStore", "\"%1\" is not 101, 103, 104 or 105"),
    //: A problem with the saved card back, whose value is not text; the numbers are the
    //: card backs as the file spells them.
    QT_TRANSLATE_NOOP("SettingsStore", "the value is not 101, 103, 104 or 105"),
};
constexpr Allowed kColours = {
    //: A problem with the saved background colour. %1 is the value found in the file;
    //: #RRGGBB is the form of a colour in the file (hexadecimal red, green, blue).
    QT_TRANSLATE_NOOP("SettingsStore", "\"%1\" is not a colour #RRGGBB"),
    //: A problem with the saved background colour, whose value is not text; #RRGGBB is the
    //: form of a colour in the file (hexadecimal red, green, blue).
    QT_TRANSLATE_NOOP("SettingsStore", "the value is not a colour #RRGGBB"),
};
constexpr Allowed kPaths = {
    //: A problem with the saved background picture. %1 is the value found in the file.
    QT_TRANSLATE_NOOP("SettingsStore", "\"%1\" is not a file's path"),
    //: A problem with the saved background picture, whose value is not text.
    QT_TRANSLATE_NOOP("SettingsStore", "the value is not a file's path"),
};

// The setting's value as the file gives it: a plain string, or nothing usable (a
// list, a serialised variant, a missing key).
std::optional<QString> plainText(const QSettings& file, const QString& key) {
    const QVariant value = file.value(key);
    if (!value.isValid() || value.metaType().id() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

bool readSwitch(const QString& text, bool* on) {
    if (text == QLatin1String("true") || text == QLatin1String("false")) {
        *on = text == QLatin1String("true");
        return true;
    }
    return false;
}

QString switchText(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Whether QSettings would read a value of the file as a QDataStream (written
// "@Variant(...)" or "@DateTime(...)"). It believes whatever such a stream claims, and a
// list's count is reserved before its items are read: a dozen bytes can ask for tens of
// gigabytes, which ends the program wherever the system will not promise them. This
// program never writes such a value, so a file that holds one is not ours, and is found
// here before QSettings parses it.
//
// The file's escapes are undone as QSettings undoes a value's (a backslash's letters,
// hexadecimal and octal codes kept to 16 bits, quotes dropped with the blanks after them),
// over the whole file at once: a key, a comment or a second line can only add text around
// a value, never hide one, so this errs toward finding a stream, never away from it.
bool holdsStreamedValue(const QByteArray& bytes) {
    std::u16string text;
    text.reserve(static_cast<std::size_t>(bytes.size()));
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const char c = bytes.at(i++);
        if (c == '"') {
            while (i < size && (bytes.at(i) == ' ' || bytes.at(i) == '\t')) {
                ++i;
            }
            continue;
        }
        if (c != '\\') {
            // Bytes beyond ASCII decode to letters beyond ASCII, or to a replacement.
            text.push_back(static_cast<unsigned char>(c) < 0x80 ? char16_t(c) : u'\uFFFD');
            continue;
        }
        if (i >= size) {
            break;
        }
        const char e = bytes.at(i++);
        static constexpr char kLetters[] = "abfnrtv\"?'\\";
        static constexpr char kMeanings[] = "\a\b\f\n\r\t\v\"?'\\";
        if (const char* letter = std::strchr(kLetters, e); letter != nullptr && e != '\0') {
            text.push_back(char16_t(kMeanings[letter - kLetters]));
        } else if (e == 'x') {
            if (i < size && hexDigit(bytes.at(i)) >= 0) {
                char16_t code = 0;
                while (i < size && hexDigit(bytes.at(i)) >= 0) {
                    code = char16_t((code << 4) + hexDigit(bytes.at(i++)));
                }
                text.push_back(code);
            }
        } else if (e >= '0' && e <= '7') {
            char16_t code = char16_t(e - '0');
            while (i < size && bytes.at(i) >= '0' && bytes.at(i) <= '7') {
                code = char16_t((code << 3) + (bytes.at(i++) - '0'));
            }
            text.push_back(code);
        }
        // Any other letter after a backslash is dropped, as QSettings drops it.
    }
    return text.find(u"@Variant(") != std::u16string::npos ||
           text.find(u"@DateTime(") != std::u16string::npos;
}

// The file as QSettings finds it: whether it parses at all, without a stream in it.
bool parses(const QString& path) {
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly) || probe.size() > kMaxFileSize ||
        holdsStreamedValue(probe.readAll())) {
        return false;
    }
    probe.close();
    const QSettings file(path, QSettings::IniFormat);
    return file.status() == QSettings::NoError;
}

}  // namespace

QString LoadedSettings::message() const {
    if (problems.isEmpty()) {
        return {};
    }
    //: The heading of the message; the settings that could not be read follow, one to a
    //: line. %1 is the path of the settings file.
    QString text = QCoreApplication::translate(
                       "SettingsStore", "Quorvel could not read all of your saved settings in %1:")
                       .arg(path);
    text += QLatin1Char('\n');
    for (const QString& problem : problems) {
        text += QStringLiteral("\n\u2022 ") + problem;
    }
    QStringList after;
    if (wholeFile) {
        //: Said after the list of problems, when none of the saved settings could be used.
        after << QCoreApplication::translate("SettingsStore",
                                             "Your settings start at their defaults.");
    } else {
        //: Said of the settings listed above, which could not be read.
        after << QCoreApplication::translate(
            "SettingsStore", "These start at their defaults; the others are as you saved them.");
    }
    if (!keptAs.isEmpty()) {
        //: %1 is the path the settings file was renamed to.
        after
            << QCoreApplication::translate("SettingsStore", "The file was kept as %1.").arg(keptAs);
    } else if (!notMoved.isEmpty()) {
        //: %1 is the system's reason why the settings file could not be renamed.
        after << QCoreApplication::translate(
                     "SettingsStore",
                     "The file could not be moved aside (%1) and stays where it is.")
                     .arg(notMoved);
    }
    //: Options and Save configuration... are the menu and its item on the table: use the
    //: words the menu shows.
    after << QCoreApplication::translate(
        "SettingsStore", "Choose Options > Save configuration... to save your settings again.");
    text += QStringLiteral("\n\n") + after.join(QLatin1Char(' '));
    return text;
}

SettingsStore::SettingsStore(QString path) : path_(std::move(path)) {}

bool SettingsStore::exists() const {
    return QFileInfo::exists(path_);
}

LoadedSettings SettingsStore::load() const {
    LoadedSettings loaded;
    loaded.path = path_;
    const QFileInfo info(path_);
    if (!info.exists()) {
        return loaded;  // nothing saved: the designed start
    }
    loaded.found = true;
    // A folder, a pipe or a device is the player's own business: left alone. Opening a
    // pipe would wait for a writer that never comes.
    if (info.isDir()) {
        //: Why the saved settings cannot be read, in the list under the message's heading.
        loaded.problems << QCoreApplication::translate(
            "SettingsStore", "it is a folder, not a settings file, and is left as it is");
        loaded.wholeFile = true;
        return loaded;
    }
    if (!info.isFile()) {
        //: Why the saved settings cannot be read, in the list under the message's heading:
        //: something else than a file is there, such as a pipe or a device.
        loaded.problems << QCoreApplication::translate(
            "SettingsStore", "it is not a plain file, and is left as it is");
        loaded.wholeFile = true;
        return loaded;
    }
    QFile probe(path_);
    if (!probe.open(QIODevice::ReadOnly)) {
        //: Why the saved settings cannot be read, in the list under the message's heading.
        //: %1 is the system's reason.
        loaded.problems << QCoreApplication::translate("SettingsStore", "it cannot be opened (%1)")
                               .arg(probe.errorString());
        loaded.wholeFile = true;
        return loaded;
    }
    const qint64 size = probe.size();
    const bool streamed = size <= kMaxFileSize && holdsStreamedValue(probe.readAll());
    probe.close();

    bool whole = false;
    if (size > kMaxFileSize) {
        //: Why the saved settings cannot be read, in the list under the message's heading.
        loaded.problems << QCoreApplication::translate("SettingsStore",
                                                       "it is far too large to be a settings file");
        whole = true;
    }
    std::optional<QSettings> file;
    if (!whole) {
        if (!streamed) {
            file.emplace(path_, QSettings::IniFormat);
        }
        if (streamed || file->status() != QSettings::NoError) {
            //: Why the saved settings cannot be read, in the list under the message's
            //: heading.
            loaded.problems << QCoreApplication::translate(
                "SettingsStore", "it is garbled, not in the form Quorvel writes");
            whole = true;
        }
    }
    if (!whole) {
        file->beginGroup(kGroup);
        const QStringList keys = file->childKeys();
        const bool any = std::any_of(keys.begin(), keys.end(), [](const QString& key) {
            return key == kAdvice || key == kColour || key == kPicture || key == kCover ||
                   key == kSpeed || key == kSound;
        });
        if (!any) {
            //: Why the saved settings cannot be read, in the list under the message's
            //: heading.
            loaded.problems << QCoreApplication::translate("SettingsStore",
                                                           "it holds none of the table's settings");
            whole = true;
        }
    }
    if (!whole) {
        engine::Settings& s = loaded.settings;
        auto check =
            [&](const QString& key, const QString& name, const Allowed& allowed, auto&& apply) {
                const std::optional<QString> text = plainText(*file, key);
                if (!file->contains(key)) {
                    //: A line in the list of settings that could not be read: the setting is
                    //: not in the file. %1 is the setting's name, such as "game speed".
                    loaded.problems
                        << QCoreApplication::translate("SettingsStore", "%1: missing").arg(name);
                } else if (!text || !apply(*text)) {
                    const QString wrong =
                        text ? QCoreApplication::translate("SettingsStore", allowed.quoted)
                                   .arg(shown(*text))
                             : QCoreApplication::translate("SettingsStore", allowed.notText);
                    //: A line in the list of settings that could not be read. %1 is the
                    //: setting's name, such as "game speed"; %2 what is wrong with its value,
                    //: such as ""7" is not 1, 50 or 100".
                    loaded.problems
                        << QCoreApplication::translate("SettingsStore", "%1: %2").arg(name, wrong);
                }
            };
        //: The name of a saved setting: the sound on or off.
        check(kSound, QCoreApplication::translate("SettingsStore", "sound"), kTrueOrFalse,
              [&](const QString& text) { return readSwitch(text, &s.soundOn); });
        //: The name of a saved setting.
        check(kSpeed, QCoreApplication::translate("SettingsStore", "game speed"), kSpeeds,
              [&](const QString& text) {
                  for (const int speed : {engine::Settings::kSlow, engine::Settings::kNormal,
                                          engine::Settings::kFast}) {
                      if (text == QString::number(speed)) {
                          s.speed = speed;
                          return true;
                      }
                  }
                  return false;
              });
        //: The name of a saved setting: the picture on the back of the cards.
        check(kCover, QCoreApplication::translate("SettingsStore", "card back"), kCovers,
              [&](const QString& text) {
                  for (const char* cover : {"101", "103", "104", "105"}) {
                      if (text == QLatin1String(cover)) {
                          s.cover = cover;
                          return true;
                      }
                  }
                  return false;
              });
        //: The name of a saved setting: the colour of the table.
        check(kColour, QCoreApplication::translate("SettingsStore", "background colour"), kColours,
              [&](const QString& text) { return parseColour(text, &s.backColour); });
        //: The name of a saved setting: the picture on the table.
        check(kPicture, QCoreApplication::translate("SettingsStore", "background picture"), kPaths,
              [&](const QString& text) {
                  if (text.size() > kMaxPathLength || text.contains(QChar(0))) {
                      return false;
                  }
                  s.backgroundPicture = text.toStdString();
                  return true;
              });
        //: The name of a saved setting: whether the best hold is shown before each draw.
        check(kAdvice, QCoreApplication::translate("SettingsStore", "advice before each draw"),
              kTrueOrFalse, [&](const QString& text) { return readSwitch(text, &s.advice); });
    }
    file.reset();

    if (whole) {
        loaded.settings = engine::Settings{};
        loaded.wholeFile = true;
    }
    if (!loaded.problems.isEmpty()) {
        // Kept, but not read again: the next start is quiet.
        const QString aside = asideName(path_);
        QFile moving(path_);
        if (moving.rename(aside)) {
            loaded.keptAs = aside;
        } else {
            loaded.notMoved = moving.errorString();
        }
    }
    return loaded;
}

bool SettingsStore::save(const engine::Settings& settings, QString* problem) const {
    auto fail = [problem](const QString& why) {
        if (problem != nullptr) {
            *problem = why;
        }
        return false;
    };
    const QFileInfo info(path_);
    if (info.isDir()) {
        //: Why the settings cannot be saved or removed, quoted in a longer message. %1 is
        //: the path of the settings file.
        return fail(
            QCoreApplication::translate("SettingsStore", "%1 is a folder, not a file").arg(path_));
    }
    if (info.exists() && !info.isFile()) {
        //: Why the settings cannot be saved, quoted in a longer message. %1 is the path of
        //: the settings file, where something else is, such as a pipe or a device.
        return fail(
            QCoreApplication::translate("SettingsStore", "%1 is not a plain file").arg(path_));
    }
    // QSettings would write over a file it cannot parse, merging what it made of it:
    // such a file is kept aside instead.
    if (info.exists() && !parses(path_)) {
        QFile moving(path_);
        if (!moving.rename(asideName(path_))) {
            //: Why the settings cannot be saved, quoted in a longer message. %1 is the path
            //: of the settings file, %2 the system's reason why it could not be renamed.
            return fail(QCoreApplication::translate(
                            "SettingsStore", "%1 cannot be read and cannot be moved aside: %2")
                            .arg(path_, moving.errorString()));
        }
    }
    const bool existed = QFileInfo::exists(path_);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) {
        //: Why the settings cannot be saved, quoted in a longer message. %1 is the path of
        //: the folder the settings file goes in.
        return fail(QCoreApplication::translate("SettingsStore", "the folder %1 cannot be made")
                        .arg(folder));
    }
    QSettings::Status status = QSettings::NoError;
    {
        QSettings file(path_, QSettings::IniFormat);
        file.beginGroup(kGroup);
        file.setValue(kSound, switchText(settings.soundOn));
        file.setValue(kSpeed, QString::number(settings.speed));
        file.setValue(kCover, QString::fromStdString(settings.cover));
        file.setValue(kColour, colourText(settings.backColour));
        file.setValue(kPicture, QString::fromStdString(settings.backgroundPicture));
        file.setValue(kAdvice, switchText(settings.advice));
        file.endGroup();
        file.sync();
        status = file.status();
    }
    if (status == QSettings::NoError) {
        return true;
    }
    // QSettings makes the file before it writes it; an empty one would be read as
    // damaged at the next start.
    if (!existed && QFileInfo(path_).size() == 0) {
        QFile::remove(path_);
    }
    if (!QFileInfo(folder).isWritable()) {
        //: Why the settings cannot be saved, quoted in a longer message. %1 is the path of
        //: the folder the settings file goes in.
        return fail(QCoreApplication::translate("SettingsStore", "the folder %1 cannot be written")
                        .arg(folder));
    }
    //: Why the settings cannot be saved, quoted in a longer message. %1 is the path of the
    //: settings file.
    return fail(
        QCoreApplication::translate("SettingsStore", "%1 could not be written (is the disk full?)")
            .arg(path_));
}

bool SettingsStore::remove(QString* problem) const {
    const QFileInfo info(path_);
    if (!info.exists() && !info.isSymLink()) {
        return true;
    }
    if (info.isDir()) {
        if (problem != nullptr) {
            //: Why the settings cannot be saved or removed, quoted in a longer message. %1 is
            //: the path of the settings file.
            *problem = QCoreApplication::translate("SettingsStore", "%1 is a folder, not a file")
                           .arg(path_);
        }
        return false;
    }
    QFile file(path_);
    if (!file.remove()) {
        if (problem != nullptr) {
            //: Why the saved settings cannot be removed, quoted in a longer message. %1 is
            //: the path of the settings file, %2 the system's reason.
            *problem = QCoreApplication::translate("SettingsStore", "%1 cannot be removed: %2")
                           .arg(path_, file.errorString());
        }
        return false;
    }
    return true;
}

QString SettingsStore::colourText(toolkit::Colour colour) {
    const unsigned red = colour & 0xFFu;
    const unsigned green = (colour >> 8) & 0xFFu;
    const unsigned blue = (colour >> 16) & 0xFFu;
    return QStringLiteral("#%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

bool SettingsStore::parseColour(const QString& text, toolkit::Colour* colour) {
    if (text.size() != 7 || text.front() != QLatin1Char('#')) {
        return false;
    }
    bool ok = false;
    const uint rgb = QStringView(text).mid(1).toUInt(&ok, 16);
    if (!ok) {
        return false;
    }
    for (const QChar c : QStringView(text).mid(1)) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))) {
            return false;  // toUInt takes a leading "+" or spaces
        }
    }
    *colour = ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
    return true;
}

}  // namespace quorvel::saved
