// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolwords.h"

#include <cstdio>

#ifdef QUORVEL_TOOLS_WITH_QT
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "languages/languages.h"
#endif

namespace quorvel::tools {
namespace {

// Keeps the tool's language in one shared string that starts as English, and with Qt a translator
// and a locale taken from it. useLanguage sets the string, and toolWords, language, decimal and
// grouped read it on each call. The language must therefore be chosen before words or numbers are
// fetched. Without Qt only English is accepted, and grouped adds commas by hand.
std::string& inUse() {
    static std::string code = "en";
    return code;
}

#ifdef QUORVEL_TOOLS_WITH_QT
// The catalogue of the language in use; none for English.
QTranslator& catalogue() {
    static QTranslator translator;
    return translator;
}

QLocale numbers() {
    QLocale locale(QString::fromStdString(inUse()));
    // English is pinned to the United States, so groups take commas and decimals a point; any
    // other code goes to QLocale as it stands.
    if (inUse() == "en") {
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    return locale;
}
#endif

}  // namespace

bool useLanguage(const std::string& code) {
    // The reset comes first, so a catalogue that fails to load leaves English in use and toolWords
    // returning the English text.
    inUse() = "en";
#ifdef QUORVEL_TOOLS_WITH_QT
    if (code == "en") {
        return true;
    }
    const QString file = QStringLiteral(":/i18n/quorvel_%1.qm").arg(QString::fromStdString(code));
    if (!catalogue().load(file)) {
        return false;
    }
    inUse() = code;
    return true;
#else
    return code == "en";
#endif
}

void useDesktopLanguage() {
#ifdef QUORVEL_TOOLS_WITH_QT
    useLanguage(languages::chosen(QLocale::system().uiLanguages()).toStdString());
#endif
}

std::string language() {
    return inUse();
}

std::string toolWords(const char* context, const char* english) {
#ifdef QUORVEL_TOOLS_WITH_QT
    if (inUse() != "en") {
        const QString translated = catalogue().translate(context, english);
        // An empty result, as for a text the catalogue lacks, falls back to the English.
        if (!translated.isEmpty()) {
            return translated.toStdString();
        }
    }
#else
    (void)context;
#endif
    return english;
}

std::string arg(std::string text, std::initializer_list<std::string> values) {
    // Right to left, so that %1 does not take the start of %10.
    int n = static_cast<int>(values.size());
    for (auto value = std::rbegin(values); value != std::rend(values); ++value, --n) {
        const std::string marker = "%" + std::to_string(n);
        for (std::size_t at = 0; (at = text.find(marker, at)) != std::string::npos;) {
            text.replace(at, marker.size(), *value);
            // Moving past the inserted value stops a value that contains the marker from being
            // replaced again.
            at += value->size();
        }
    }
    return text;
}

std::string decimal(double value, int decimals) {
#ifdef QUORVEL_TOOLS_WITH_QT
    QLocale locale = numbers();
    // With no group separator, 1234.5 at two decimals reads 1234.50, not 1,234.50.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals).toStdString();
#else
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
#endif
}

std::string grouped(long long value) {
#ifdef QUORVEL_TOOLS_WITH_QT
    return numbers().toString(value).toStdString();
#else
    std::string digits = std::to_string(value);
    // A comma goes in every three digits from the right, stopping before the first digit or the
    // minus sign. 1234567 gives 1,234,567, and -123456 gives -123,456.
    for (int at = static_cast<int>(digits.size()) - 3; at > (value < 0 ? 1 : 0); at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
#endif
}

std::size_t characters(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 sequence and are not counted, so ♥, three
        // bytes long, counts as one.
        count += (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u ? 1 : 0;
    }
    return count;
}

}  // namespace quorvel::tools
