// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <vector>

namespace quorvel::languages {
namespace {

QString& inUse() {
    static QString language = QStringLiteral("en");
    return language;
}

// The catalogues a language was loaded with, gone with the next install.
std::vector<QTranslator*>& installed() {
    static std::vector<QTranslator*> translators;
    return translators;
}

// Numbers are written as the language writes them, in the player's country where the
// desktop speaks the same language (German in Switzerland has a decimal point).
void useNumbersOf(const QString& language) {
    const QLocale system = QLocale::system();
    const QLocale wanted(language);
    if (system.language() == wanted.language()) {
        QLocale::setDefault(system);
    } else if (language == QLatin1String("en")) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    } else {
        QLocale::setDefault(wanted);
    }
}

}  // namespace

QStringList translated() {
    QStringList codes;
    // Each catalogue is built into the program as :/i18n/quorvel_<code>.qm.
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("quorvel_*.qm")})) {
        const QString code = file.mid(8, file.size() - 8 - 3);
        // The made-up language of the fit tests is in no player's list.
        if (code != QLatin1String("xx")) {
            codes << code;
        }
    }
    return codes;
}

QString chosen(const QStringList& asked) {
    const QStringList speaks = translated();
    for (const QString& language : asked) {
        // "de-AT", "de_AT", "de" alike.
        const QString code = language.section(QLatin1Char('-'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0)
                                 .toLower();
        if (code == QLatin1String("en") || code == QLatin1String("c")) {
            return QStringLiteral("en");
        }
        if (speaks.contains(code)) {
            return code;
        }
    }
    return QStringLiteral("en");
}

QString install(QCoreApplication& application, const QString& language) {
    for (QTranslator* translator : installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed().clear();
    inUse() = QStringLiteral("en");
    useNumbersOf(QStringLiteral("en"));
    if (language == QLatin1String("en")) {
        return inUse();
    }
    auto* own = new QTranslator(&application);
    if (!own->load(QStringLiteral(":/i18n/quorvel_%1.qm").arg(language))) {
        // No catalogue for it after all: English, as for any language not spoken.
        delete own;
        return inUse();
    }
    QCoreApplication::installTranslator(own);
    installed().push_back(own);
    // Qt's own words: its dialog buttons and the web engine's context menu. Missing
    // ones (Debian ships no French catalogue of the web engine) are English.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* part : {"qtbase", "qtwebengine"}) {
        auto* qt = new QTranslator(&application);
        if (qt->load(QStringLiteral("%1_%2").arg(QLatin1String(part), language), qtFolder)) {
            QCoreApplication::installTranslator(qt);
            installed().push_back(qt);
        } else {
            delete qt;
        }
    }
    useNumbersOf(language);
    inUse() = language;
    return inUse();
}

QString installForDesktop(QCoreApplication& application) {
    return install(application, chosen(QLocale::system().uiLanguages()));
}

QString current() {
    return inUse();
}

QString helpFolder() {
    return inUse() == QLatin1String("en") ? QString() : inUse();
}

}  // namespace quorvel::languages
