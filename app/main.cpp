#include <QApplication>

#include "dialog.h"
#include "dialog2.h"
#include "dialog4.h"
#include "form1.h"
#include "frmoptions.h"
#include "frmoptions1.h"
#include "highscorewindow.h"
#include "statisticswindow.h"
#include "windows.h"

namespace {

template <typename SettingsWindow>
QWidget* settingsWindow(quorvel::table::Form1& table) {
    return new SettingsWindow(table);
}

}  // namespace

int main(int argc, char* argv[]) {
    // No Qt::AA_ShareOpenGLContexts here: the help's web engine sets up its shared
    // drawing context itself when its plugin is first loaded, so that a game that
    // never opens its help does not pay for one.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));

    using Window = quorvel::shell::Windows::Window;
    namespace dialogs = quorvel::dialogs;
    quorvel::shell::Windows windows;
    windows.registerWindow(Window::Dialog, settingsWindow<dialogs::Dialog>);
    windows.registerWindow(Window::Dialog2, settingsWindow<dialogs::Dialog2>);
    windows.registerWindow(Window::Dialog4, settingsWindow<dialogs::Dialog4>);
    windows.registerWindow(Window::frmOptions, settingsWindow<dialogs::frmOptions>);
    windows.registerWindow(Window::frmOptions1, settingsWindow<dialogs::frmOptions1>);
    windows.registerWindow(Window::Statistics, [](quorvel::table::Form1& table) -> QWidget* {
        return new quorvel::meters::StatisticsWindow(table.meters());
    });
    windows.registerWindow(Window::Highscore, [](quorvel::table::Form1& table) -> QWidget* {
        return new quorvel::meters::HighscoreWindow(table.meters());
    });

    windows.start();
    return QApplication::exec();
}
