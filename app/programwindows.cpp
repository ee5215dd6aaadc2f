// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programwindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <memory>

#include "dialogs/dialog.h"
#include "dialogs/dialog2.h"
#include "dialogs/dialog4.h"
#include "dialogs/frmoptions.h"
#include "dialogs/frmoptions1.h"
#include "engine/advice.h"
#include "languages/languages.h"
#include "meters/highscorewindow.h"
#include "meters/meters.h"
#include "meters/statisticswindow.h"
#include "review/analysewindow.h"
#include "review/handanalysis.h"
#include "review/reviewwindow.h"
#include "shell/windows.h"
#include "table/adviceline.h"
#include "table/form1.h"
#include "tools/toolwords.h"

namespace quorvel::app {

using Window = shell::Windows::Window;

namespace {

template <typename SettingsWindow>
QWidget* settingsWindow(table::Form1& table) {
    return new SettingsWindow(table);
}

// The statistics window's advice switch is the table's setting, through its door; a
// table that has gone advises nobody.
meters::AdviceSwitch adviceSwitch(table::Form1& table) {
    QPointer<table::Form1> door(&table);
    return {[door] { return door && door->settings().advice; },
            [door](bool on) {
                if (door) {
                    engine::Settings settings = door->settings();
                    settings.advice = on;
                    door->setSettings(settings);
                }
            }};
}

// The strategy chart the help's build laid beside the help pages: in the current
// folder where the game is played from its own folder, else where it is installed.
QString chartPath() {
    QString here = review::strategyChartPath(QDir::currentPath());
    if (QFileInfo::exists(here)) {
        return here;
    }
    return review::strategyChartPath(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                     QStringLiteral("/../share/quorvel")));
}

}  // namespace

void registerProgramWindows(shell::Windows& windows, meters::Meters& meters) {
    windows.registerWindow(Window::Dialog, settingsWindow<dialogs::Dialog>);
    windows.registerWindow(Window::Dialog2, settingsWindow<dialogs::Dialog2>);
    windows.registerWindow(Window::Dialog4, settingsWindow<dialogs::Dialog4>);
    windows.registerWindow(Window::frmOptions, settingsWindow<dialogs::frmOptions>);
    windows.registerWindow(Window::frmOptions1, settingsWindow<dialogs::frmOptions1>);
    windows.registerWindow(Window::Statistics, [&meters](table::Form1& table) -> QWidget* {
        return new meters::StatisticsWindow(meters, adviceSwitch(table));
    });
    windows.registerWindow(Window::Highscore, [&meters](table::Form1&) -> QWidget* {
        return new meters::HighscoreWindow(meters);
    });
    // The chart's lines are named in the tools' words: in the table's language too.
    tools::useLanguage(languages::current().toStdString());
    static const review::ChartSource chart(chartPath());
    windows.registerWindow(Window::AnalyseHand, [&meters](table::Form1&) -> QWidget* {
        return new review::AnalyseWindow(meters.analysis(), chart);
    });
    windows.registerWindow(Window::ReviewMistakes, [&meters, &windows](table::Form1&) -> QWidget* {
        auto* review = new review::ReviewWindow(meters, chart);
        // A row's hand goes to the analyser, opened or brought up.
        QObject::connect(review, &review::ReviewWindow::analyseRequested, review,
                         [&windows](const std::array<engine::CardCode, 5>& dealt, int bet) {
                             windows.show(Window::AnalyseHand);
                             if (auto* analyser = qobject_cast<review::AnalyseWindow*>(
                                     windows.load(Window::AnalyseHand))) {
                                 analyser->setHand(dealt, bet);
                             }
                         });
        return review;
    });
    windows.whenTableLoaded([&meters](table::Form1& table) {
        meters.watch(table.machine());
        // The advice before the draw asks the same analyser the meters keep, and its line
        // speaks the player's language.
        table.machine().setAdvice(std::make_shared<table::AdviceLine>(meters.analysis()));
        QObject::connect(&table, &QObject::destroyed, &meters, [&meters] { meters.machineGone(); });
    });
}

}  // namespace quorvel::app
