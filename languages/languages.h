// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages Quorvel speaks: English, the machine's own, and the translations
// carried in its catalogues. The player's desktop chooses (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them).
namespace quorvel::languages {

// The language codes with a catalogue of their own ("de", "fr"); English has none.
QStringList translated();

// The first of the languages asked for that Quorvel speaks, English when it speaks
// none of them: "de-AT" and "de" give "de".
QString chosen(const QStringList& asked);

// Loads the catalogue of the language (none for English), and Qt's own for its
// buttons, message boxes and the help's context menu, into the application; the
// language's number formats become the default. Returns the language in use.
QString install(QCoreApplication& application, const QString& language);
// The same for the language the desktop asks for.
QString installForDesktop(QCoreApplication& application);

// The language in use, set by install: "en", "de", "fr".
QString current();
// The folder of the help pages in the language in use, beside the English ones:
// empty for English, "de" for German.
QString helpFolder();

}  // namespace quorvel::languages
