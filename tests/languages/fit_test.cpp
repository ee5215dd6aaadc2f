// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window in every language Quorvel speaks: no text wider than its control (the
// design's windows have fixed sizes), no two entries of a menu on one key, the advice
// line within its 45 characters; and in a made-up language, whose every text is
// bracketed and longer, no English text that escaped the catalogues.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/programwindows.h"
#include "engine/advice.h"
#include "engine/analyzercache.h"
#include "languages/languages.h"
#include "meters/meters.h"
#include "shell/windows.h"
#include "table/adviceline.h"
#include "table/form1.h"

#include "fakebrowser.h"

namespace quorvel::testing {
namespace {

using Window = shell::Windows::Window;

// A text as it shows: a mnemonic's & is not drawn.
QString shown(QString text) {
    text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

int widest(const QFontMetrics& metrics, const QString& text) {
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    return width;
}

// A text that does not fit its control.
struct Overflow {
    QString where;
    QString text;
    int needed;
    int available;
};

// What each control with a text needs against what it has, as the style draws it.
std::vector<Overflow> overflows(QWidget& top) {
    std::vector<Overflow> found;
    auto check = [&](QWidget* control, const QString& text, int needed, int available) {
        if (!text.isEmpty() && needed > available) {
            found.push_back({top.objectName() + QLatin1Char('/') + control->objectName(), text,
                             needed, available});
        }
    };
    for (QWidget* control : top.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&top)) {
            continue;
        }
        QStyle* style = control->style();
        const QFontMetrics metrics = control->fontMetrics();
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            QStyleOptionButton option;
            option.initFrom(box);
            const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) +
                                  style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
            check(box, box->text(), indicator + widest(metrics, shown(box->text())), box->width());
        } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            const int indicator =
                style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, radio) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, radio);
            check(radio, radio->text(), indicator + widest(metrics, shown(radio->text())),
                  radio->width());
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const int margins =
                style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
            check(button, button->text(), margins + widest(metrics, shown(button->text())),
                  button->width());
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            // A label that breaks its lines fits by its height, which a layout gives it.
            if (!label->wordWrap() && label->pixmap().isNull() &&
                !Qt::mightBeRichText(label->text())) {
                check(label, label->text(), widest(metrics, shown(label->text())),
                      label->contentsRect().width() - 2 * label->margin());
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            check(group, group->title(), widest(metrics, shown(group->title())) + 16,
                  group->width());
        } else if (auto* table = qobject_cast<QTableWidget*>(control)) {
            // A view cuts a cell or a heading short with "..." where its column is too
            // narrow for it.
            QHeaderView* header = table->horizontalHeader();
            const int cellMargins =
                2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            const int headingMargins =
                2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int column = 0; column < table->columnCount(); ++column) {
                const int width = table->columnWidth(column);
                if (const QTableWidgetItem* heading = table->horizontalHeaderItem(column)) {
                    check(table, heading->text(),
                          headingMargins + widest(header->fontMetrics(), heading->text()), width);
                }
                for (int row = 0; row < table->rowCount(); ++row) {
                    if (const QTableWidgetItem* cell = table->item(row, column)) {
                        check(table, cell->text(), cellMargins + widest(metrics, cell->text()),
                              width);
                    }
                }
            }
        } else if (control->inherits("quorvel::table::LabelWidget") &&
                   control->objectName() == QLatin1String("Signatur")) {
            // The signature line, the one label of the table's face in words.
            const QString text = control->property("text").toString();
            check(control, text, metrics.horizontalAdvance(text), control->width());
        }
    }
    return found;
}

// The letters of a menu's entries that two of them share.
QStringList sharedMnemonics(const QMenu& menu) {
    std::set<QChar> used;
    QStringList shared;
    for (const QAction* action : menu.actions()) {
        const QRegularExpressionMatch key =
            QRegularExpression(QStringLiteral("&([^&])")).match(action->text());
        if (key.hasMatch() && !used.insert(key.captured(1).at(0).toLower()).second) {
            shared << action->text();
        }
    }
    return shared;
}

// The program as it starts in a language: its windows, the table behind the start
// screen, the help with a component that loads nothing.
struct Program {
    explicit Program(const QString& language)
        : spoken(languages::install(*QCoreApplication::instance(), language)),
          windows({}, [] { return std::make_unique<FakeBrowser>(); }) {
        app::registerProgramWindows(windows, meters);
        windows.start();
        windows.form1().setMotionPacing(false);
        windows.form1().setSoundOn(false);
        QApplication::processEvents();
    }
    ~Program() { languages::install(*QCoreApplication::instance(), QStringLiteral("en")); }

    // Each window of the program, opened in turn as the player opens it, the start
    // screen and the table among them; what is asked of each is asked while it shows.
    void forEachWindow(const std::function<void(QWidget&)>& ask) {
        for (Window window :
             {Window::frmSplash, Window::Dialog, Window::Dialog2, Window::Dialog4,
              Window::frmOptions, Window::frmOptions1, Window::frmSplash1, Window::frmBrowser,
              Window::Statistics, Window::Highscore, Window::ReviewMistakes, Window::AnalyseHand}) {
            windows.show(window);
            QApplication::processEvents();
            if (QWidget* top = windows.isOpen(window) ? windows.load(window) : nullptr) {
                ask(*top);
            }
            windows.unload(window);
            QApplication::processEvents();
        }
        ask(windows.form1());
    }

    QString spoken;
    meters::Meters meters;
    shell::Windows windows;
};

class EveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryLanguage, NoTextIsWiderThanItsControl) {
    // Each window's size in English: a language fits its words in, never a larger window.
    std::vector<QSize> english;
    {
        Program program{QStringLiteral("en")};
        program.forEachWindow([&](QWidget& top) { english.push_back(top.size()); });
    }
    Program program{QString::fromLatin1(GetParam())};
    ASSERT_EQ(program.spoken, QLatin1String(GetParam())) << "no catalogue";
    std::size_t windows = 0;
    program.forEachWindow([&](QWidget& top) {
        if (windows < english.size()) {
            EXPECT_EQ(top.size(), english[windows]) << top.objectName().toStdString();
        }
        ++windows;
        for (const Overflow& overflow : overflows(top)) {
            ADD_FAILURE() << overflow.where.toStdString() << ": \"" << overflow.text.toStdString()
                          << "\" needs " << overflow.needed << " pixels, has "
                          << overflow.available;
        }
    });
    EXPECT_EQ(windows, 13u);
}

TEST_P(EveryLanguage, EachMenuHasOneKeyPerEntryAndTheBarFitsTheTable) {
    Program program{QString::fromLatin1(GetParam())};
    QMenuBar* bar = program.windows.form1().menuBar();
    std::vector<QMenu*> menus;
    QMenu entries;
    for (QAction* action : bar->actions()) {
        entries.addAction(action->text());
        if (QMenu* menu = action->menu()) {
            menus.push_back(menu);
        }
    }
    EXPECT_TRUE(sharedMnemonics(entries).isEmpty())
        << sharedMnemonics(entries).join(", ").toStdString();
    for (const QMenu* menu : menus) {
        EXPECT_TRUE(sharedMnemonics(*menu).isEmpty())
            << menu->title().toStdString() << ": "
            << sharedMnemonics(*menu).join(", ").toStdString();
    }
    // The design's table is 1024 pixels wide.
    EXPECT_LE(bar->sizeHint().width(), 1024);
}

// The advice's line under the buttons holds 45 characters; the longest it can be is
// five cards held and values in the hundreds.
TEST_P(EveryLanguage, TheAdviceLineKeepsWithinItsCharacters) {
    Program program{QString::fromLatin1(GetParam())};
    const std::array<engine::CardCode, 5> dealt = {1, 2, 3, 4, 5};
    engine::HoldValues values{};
    for (unsigned mask = 0; mask < 32; ++mask) {
        values[mask] = {mask, 0, 1, {}};
    }
    // 800.00 and 400.00 a coin at five coins: the widest figures the lines show, the
    // hold held back costing the rest.
    values[31] = {31, 400'000, 100, {}};
    values[30] = {30, 200'000, 100, {}};
    const engine::HoldAdvice advice(dealt, 5, values);
    const engine::AnalyzerCache cache(
        []() -> engine::AnalyzerCache::Tables { throw std::runtime_error("not needed"); });
    const table::AdviceLine line(cache);
    const std::string best = line.bestLine(advice);
    const std::string costs = line.costLine(advice, 30);
    const std::string nothing = table::AdviceLine(cache).bestLine(engine::HoldAdvice(dealt, 5, [] {
        engine::HoldValues only{};
        only[0] = {0, 400'000, 100, {}};
        return only;
    }()));
    for (const std::string& text : {best, costs, nothing}) {
        EXPECT_LE(engine::lineLength(text), engine::HoldAdvice::kLineLength) << text;
    }
    EXPECT_NE(best.find("800"), std::string::npos) << best;
}

// English and every language with a catalogue, as the build lists them.
std::vector<const char*> builtLanguages() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> found{"en"};
        std::istringstream list(QUORVEL_BUILT_LANGUAGES);
        for (std::string name; list >> name;) {
            found.push_back(name);
        }
        return found;
    }();
    std::vector<const char*> codes;
    for (const std::string& name : names) {
        codes.push_back(name.c_str());
    }
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, ::testing::ValuesIn(builtLanguages()),
                         [](const auto& row) { return std::string(row.param); });

// Texts that are the same in every language: names, numbers, the machine's face.
bool speaksNoLanguage(const QString& text) {
    static const QRegularExpression plain(QStringLiteral(
        "^[-0-9 .,:%/()+*#]*$|^Quorvel$|^QUORVEL  -  Version .*$|^VERSION .*$|^\\*\\.jpg$"));
    return text.trimmed().isEmpty() || plain.match(text.trimmed()).hasMatch();
}

// Every text a player reads or hears in a window, with where it is.
std::vector<std::pair<QString, QString>> textsOf(QWidget& top) {
    std::vector<std::pair<QString, QString>> texts;
    auto add = [&](const QObject* where, const QString& text) {
        texts.emplace_back(top.objectName() + QLatin1Char('/') + where->objectName(), text);
    };
    add(&top, top.windowTitle());
    add(&top, top.accessibleName());
    add(&top, top.accessibleDescription());
    for (QWidget* control : top.findChildren<QWidget*>()) {
        // What never shows is never read: the table's hidden setting holders.
        if (!control->isVisibleTo(&top) && control->inherits("quorvel::table::PictureButton")) {
            continue;
        }
        // The folders and files of the picture dialog are the disk's own names.
        if (control->objectName().startsWith(QLatin1String("Drive1")) ||
            control->objectName().startsWith(QLatin1String("Dir1")) ||
            control->objectName().startsWith(QLatin1String("File1"))) {
            continue;
        }
        add(control, control->toolTip());
        add(control, control->accessibleName());
        add(control, control->accessibleDescription());
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            add(control, button->text());
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            add(control, label->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            add(control, group->title());
        } else if (auto* table = qobject_cast<QTableWidget*>(control)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                add(control, table->horizontalHeaderItem(column)->text());
            }
        }
        // The table's own controls are read through the screen reader's names.
        if (control->inherits("quorvel::table::ImageWidget") ||
            control->inherits("quorvel::table::LabelWidget") ||
            control->inherits("quorvel::table::PictureButton")) {
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control)) {
                add(control, face->text(QAccessible::Name));
                add(control, face->text(QAccessible::Description));
            }
        }
    }
    for (QAction* action : top.findChildren<QAction*>()) {
        add(action, action->text());
    }
    return texts;
}

// The made-up language: every text the program shows comes from its catalogues,
// bracketed. Controls too small for texts so long are listed, for the translators.
TEST(MadeUpLanguage, EveryTextComesFromTheCatalogues) {
    Program program(QStringLiteral("xx"));
    ASSERT_EQ(program.spoken, QLatin1String("xx")) << "no made-up catalogue built in";
    // A deal, so that the cards, the lines and the screen reader's names have words.
    program.windows.form1().setEnabled(true);
    program.windows.form1().coin1_Click();
    QApplication::processEvents();
    int checked = 0;
    int tooSmall = 0;
    program.forEachWindow([&](QWidget& top) {
        for (const auto& [where, text] : textsOf(top)) {
            // The table's face keeps the machine's words.
            const bool face = where.startsWith(QLatin1String("Form1/")) &&
                              !where.endsWith(QLatin1String("/Signatur")) && text == text.toUpper();
            if (speaksNoLanguage(text) || face) {
                continue;
            }
            ++checked;
            EXPECT_TRUE(text.contains(QLatin1Char('[')))
                << where.toStdString() << ": \"" << text.toStdString() << "\"";
        }
        for (const Overflow& overflow : overflows(top)) {
            ++tooSmall;
            std::printf("too small for a long text: %s \"%s\" (%d of %d pixels)\n",
                        qPrintable(overflow.where), qPrintable(overflow.text), overflow.needed,
                        overflow.available);
        }
    });
    std::printf("%d texts from the catalogues, %d controls too small for them\n", checked,
                tooSmall);
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace quorvel::testing
