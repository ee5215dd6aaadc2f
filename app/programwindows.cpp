#include "programwindows.h"

#include "dialogs/dialog.h"
#include "dialogs/dialog2.h"
#include "dialogs/dialog4.h"
#include "dialogs/frmoptions.h"
#include "dialogs/frmoptions1.h"
#include "meters/highscorewindow.h"
#include "meters/statisticswindow.h"
#include "shell/windows.h"
#include "table/form1.h"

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
