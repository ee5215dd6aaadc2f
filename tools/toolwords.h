// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>

// The words of the command-line tools and of the help's strategy page in a language:
// the game's own catalogues where the tools are built with Qt, English without it.
// lupdate reads toolWords("Context", "English") as it reads translate().
namespace quorvel::tools {

// Speaks the language ("de", "fr", "en") from now on: false, and English, where
// there is no catalogue for it.
bool useLanguage(const std::string& language);
// Speaks the first language the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) that has a catalogue, else English.
void useDesktopLanguage();
// The language in use: "en", "de", "fr".
std::string language();

// A text in the language in use.
std::string toolWords(const char* context, const char* english);
// The text with %1, %2, ... replaced by the values in turn.
std::string arg(std::string text, std::initializer_list<std::string> values);
// A number with its decimals, and a whole number with its thousands marked, as the
// language writes them: "97.3042", "97,3042"; "2,598,960", "2.598.960".
std::string decimal(double value, int decimals);
std::string grouped(long long value);
// The number of characters of a UTF-8 text, for lining up columns.
std::size_t characters(const std::string& text);

}  // namespace quorvel::tools
