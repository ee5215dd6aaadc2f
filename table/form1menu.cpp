#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "form1.h"

namespace quorvel::table {

void Form1::buildMenu() {
    QMenuBar* bar = menuBar();
    auto topMenu = [bar](const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    auto entry = [this](QMenu* menu, const char* name, const QString& caption, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };

    QMenu* Datei = topMenu("Datei", tr("&File"));
    entry(Datei, "EndGame", tr("&Quit Game"), &Form1::EndGame_Click);

    QMenu* statidx = topMenu("statidx", tr("&Statistics"));
    entry(statidx, "showhi", tr("Show &Highscore"), &Form1::showhi_Click);
    entry(statidx, "showstat", tr("Show &Statistics"), &Form1::showstat_Click);

    QMenu* options = topMenu("options", tr("&Options"));
    entry(options, "backgroundpicture", tr("Background &picture..."),
          &Form1::backgroundpicture_Click);
    entry(options, "backcolor", tr("&Background color..."), &Form1::backcolor_Click);
    entry(options, "soundconf", tr("&Sound..."), &Form1::soundconf_Click);
    entry(options, "deckblatt", tr("&Cover..."), &Form1::deckblatt_Click);
    entry(options, "gspeed", tr("&Gamespeed..."), &Form1::gspeed_Click);
    entry(options, "saveopt", tr("Save c&onfiguration..."), &Form1::saveopt_Click);

    QMenu* help = topMenu("help", tr("&?"));
    entry(help, "ohelp", tr("&Help"), &Form1::ohelp_Click);
    entry(help, "Info", tr("&Info"), &Form1::Info_Click);
}

void Form1::EndGame_Click() {
    // The other windows first and the table last; then the process ends, whatever
    // window may still be open.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) {
            window->close();
        }
    }
    close();
    QCoreApplication::quit();
}

// The windows behind these commands come with the dialogs, the info box and the
// help browser; until they are wired the commands do nothing.
void Form1::showhi_Click() {}
void Form1::showstat_Click() {}
void Form1::backgroundpicture_Click() {}
void Form1::backcolor_Click() {}
void Form1::soundconf_Click() {}
void Form1::deckblatt_Click() {}
void Form1::gspeed_Click() {}
void Form1::saveopt_Click() {}
void Form1::ohelp_Click() {}
void Form1::Info_Click() {}

}  // namespace quorvel::table
