#include "programwindows.h"

#include "dialog.h"
#include "dialog2.h"
#include "dialog4.h"
#include "form1.h"
#include "frmoptions.h"
#include "frmoptions1.h"
#include "highscorewindow.h"
#include "statisticswindow.h"
#include "windows.h"

namespace quorvel::app {
namespace {

template <typename SettingsWindow>
QWidget* settingsWindow(table::Form1& table) {
    return new SettingsWindow(table);
}

}  // namespace

void registerProgramWindows(shell::Windows& windows) {
    using Window = shell::Windows::Window;
    windows.registerWindow(Window::Dialog, settingsWindow<dialogs::Dialog>);
    windows.registerWindow(Window::Dialog2, settingsWindow<dialogs::Dialog2>);
    windows.registerWindow(Window::Dialog4, settingsWindow<dialogs::Dialog4>);
    windows.registerWindow(Window::frmOptions, settingsWindow<dialogs::frmOptions>);
    windows.registerWindow(Window::frmOptions1, settingsWindow<dialogs::frmOptions1>);
    windows.registerWindow(Window::Statistics, [](table::Form1& table) -> QWidget* {
        return new meters::StatisticsWindow(table.meters());
    });
    windows.registerWindow(Window::Highscore, [](table::Form1& table) -> QWidget* {
        return new meters::HighscoreWindow(table.meters());
    });
}

}  // namespace quorvel::app
