// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game started on a German or French desktop (LANG=de_DE.UTF-8, fr_FR.UTF-8), as
// its player meets it: the start screen, a game, the statistics, a settings dialog,
// the save box with Qt's own buttons, and the help, read through the accessibility bus
// and kept as pictures of the screen. The words are looked up in the catalogues the
// program is built with, so a changed translation is found either way.
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <ostream>

#include "screenreader.h"

namespace quorvel::testing {
namespace {

struct Language {
    const char* code;
    const char* locale;
};
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

class InItsLanguage : public ScreenReader, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        const Language& language = GetParam();
        if (!own_.load(QStringLiteral(QUORVEL_CATALOGUE_DIR "/quorvel_%1.qm")
                           .arg(QLatin1String(language.code))) ||
            !qt_.load(QStringLiteral("qtbase_%1").arg(QLatin1String(language.code)),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            GTEST_SKIP() << "no catalogue for " << language.code;
        }
        // As a player's desktop asks for a language: LANG, nothing more particular.
        const char* const names[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"};
        for (const char* name : names) {
            saved_.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
        qputenv("LANG", language.locale);
        ScreenReader::SetUp();
        for (const auto& [name, value] : saved_) {
            if (value.isNull()) {
                qunsetenv(name);
            } else {
                qputenv(name, value);
            }
        }
    }

    // A text of the program in the language, and one of Qt's.
    QString words(const char* context, const char* english) const {
        const QString translated = own_.translate(context, english);
        return translated.isEmpty() ? QString::fromUtf8(english) : translated;
    }
    QString qtWords(const char* context, const char* english) const {
        const QString translated = qt_.translate(context, english);
        return translated.isEmpty() ? QString::fromUtf8(english) : translated;
    }
    // A menu's entry as a screen reader names it: without its keyboard mnemonic.
    static QString entry(QString text) {
        return text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    }

    // Chooses an entry of one of the table's menus, as the player does with the mouse.
    void choose(const char* menu, const char* command) {
        const auto top = placeOf(entry(words("quorvel::table::Form1", menu)));
        ASSERT_TRUE(top.has_value()) << "no menu " << menu;
        desktop.click(top->center());
        const auto item = placeOf(entry(words("quorvel::table::Form1", command)));
        ASSERT_TRUE(item.has_value()) << "no menu entry " << command;
        desktop.click(item->center());
    }

    void keepScreen(const char* step) {
        desktop.saveScreen(QDir::current().filePath(
            QStringLiteral("language-%1-%2.png")
                .arg(QLatin1String(GetParam().code), QLatin1String(step))));
    }

    QTranslator own_;
    QTranslator qt_;
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

TEST_P(InItsLanguage, EveryWindowAPlayerOpensSpeaksIt) {
    // The start screen says which language it speaks, and its buttons speak it.
    const QString help = words("quorvel::shell::frmSplash", "HELP");
    const Reading start = readUntil(kStartTitle, [&](const Reading& reading) {
        return reading.find(QStringLiteral("push button"), help) != nullptr;
    });
    EXPECT_NE(start.find(QStringLiteral("push button"), help), nullptr)
        << start.describe().toStdString();
    EXPECT_NE(
        start.find(QStringLiteral("push button"), words("quorvel::shell::frmSplash", "START")),
        nullptr);
    EXPECT_NE(
        start.find(
            QStringLiteral("label"),
            words("quorvel::shell::frmSplash", "Version %1 - English").arg(QLatin1String("1.55"))),
        nullptr)
        << start.describe().toStdString();
    EXPECT_NE(help, QLatin1String("HELP")) << "the start screen speaks English";
    keepScreen("start");

    // A game, and the credits in words.
    startPlaying();
    ASSERT_TRUE(tableTakesACoin());
    const QString credits =
        words("Table", "%1 %2").arg(words("Table", "Credits"), QStringLiteral("-1"));
    const Reading table = readUntil(kTableTitle, [&](const Reading& reading) {
        return reading.labelStarting(credits) == credits;
    });
    EXPECT_EQ(table.labelStarting(credits), credits) << table.describe().toStdString();
    keepScreen("game");

    // The statistics window, by its title and its table's headings.
    choose("&Statistics", "Show &Statistics");
    const QString statistics = words("quorvel::meters::StatisticsWindow", "Quorvel - Statistics");
    const Desktop::Window statisticsWindow = window(statistics);
    const Reading figures =
        readUntil(statistics, [](const Reading& reading) { return !reading.objects.empty(); });
    EXPECT_NE(figures.find(QStringLiteral("check box"), words("quorvel::meters::StatisticsWindow",
                                                              "Advise me before each draw")),
              nullptr)
        << figures.describe().toStdString();
    keepScreen("statistics");
    desktop.close(statisticsWindow);

    // A settings dialog: its title and its choices.
    choose("&Options", "&Gamespeed...");
    const QString speed = words("quorvel::dialogs::Dialog2", "Gamespeed");
    window(speed);
    const Reading dialog =
        readUntil(speed, [](const Reading& reading) { return !reading.objects.empty(); });
    for (const char* choice : {"slow", "normal", "fast"}) {
        EXPECT_NE(
            dialog.find(QStringLiteral("push button"), words("quorvel::dialogs::Dialog2", choice)),
            nullptr)
            << choice << " in\n"
            << dialog.describe().toStdString();
    }
    keepScreen("speed");
    const auto ok = placeOf(words("quorvel::dialogs::Dialog2", "OK"));
    ASSERT_TRUE(ok.has_value());
    desktop.click(ok->center());
    ASSERT_TRUE(desktop.waitUntilGone(game->pid(), speed));

    // The save box: ours and Qt's own buttons in the language.
    choose("&Options", "Save c&onfiguration...");
    const QString save = qtWords("QPlatformTheme", "Save");
    const Reading box = readUntil(QStringLiteral("Quorvel"), [&](const Reading& reading) {
        return reading.find(QStringLiteral("push button"), entry(save)) != nullptr;
    });
    EXPECT_NE(save, QLatin1String("Save")) << "Qt's own catalogue was not found";
    for (const QString& button : {entry(save), entry(qtWords("QPlatformTheme", "Cancel")),
                                  entry(words("quorvel::table::Form1", "&Restore defaults"))}) {
        EXPECT_NE(box.find(QStringLiteral("push button"), button), nullptr)
            << button.toStdString() << " in\n"
            << box.describe().toStdString();
    }
    keepScreen("save");
    typeKeys("Escape");

    // The help, in its own window and the language's pages.
    choose("&?", "&Help");
    const QString browser = words("quorvel::shell::frmBrowser", "Quorvel - Helpbrowser");
    window(browser, 90000);
    ASSERT_TRUE(game->running()) << "the help ended the program";
    // The address box names the page the browser shows: the language's own start page.
    const QString startPage = QStringLiteral("/%1/index.html").arg(QLatin1String(GetParam().code));
    const auto pageShown = [&](const Reading& reading) {
        return std::any_of(
            reading.objects.begin(), reading.objects.end(), [&](const Accessible& object) {
                return object.role == QLatin1String("combo box") && object.name.endsWith(startPage);
            });
    };
    const Reading page = readUntil(browser, pageShown, 90000);
    EXPECT_TRUE(pageShown(page)) << "no " << startPage.toStdString() << " in\n"
                                 << page.describe().toStdString();
    keepScreen("help");
}

// Not named as the scenarios run with the sanitized program are: this one opens the
// help's web engine.
INSTANTIATE_TEST_SUITE_P(Translated, InItsLanguage,
                         ::testing::Values(Language{"de", "de_DE.UTF-8"},
                                           Language{"fr", "fr_FR.UTF-8"}),
                         [](const auto& row) { return std::string(row.param.code); });

}  // namespace
}  // namespace quorvel::testing
