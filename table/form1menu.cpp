// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "engine/legality.h"
#include "saved/settingsstore.h"

#include "coloursample.h"
#include "form1.h"

namespace quorvel::table {

using Window = WindowDirectory::Window;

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
        return action;
    };

    QMenu* Datei = topMenu("Datei", tr("&File"));
    // The two keys every desktop program has, shown beside their entries. They reach
    // the handlers as the entries do, which refuse them while cards move; a window
    // that holds the table has disabled it, and its shortcuts with it.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty()) {
        // A platform without desktop conventions (offscreen, a bare framebuffer).
        quitKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    entry(Datei, "EndGame", tr("&Quit Game"), &Form1::EndGame_Click)->setShortcuts(quitKeys);

    QMenu* statidx = topMenu("statidx", tr("&Statistics"));
    entry(statidx, "showhi", tr("Show &Highscore"), &Form1::showhi_Click);
    entry(statidx, "showstat", tr("Show &Statistics"), &Form1::showstat_Click);
    entry(statidx, "showmistakes", tr("Review &mistakes..."), &Form1::showmistakes_Click);
    //: "Show &Highscore" above takes H: the A marks this entry.
    entry(statidx, "analysehand", tr("&Analyse a hand..."), &Form1::analysehand_Click);

    QMenu* options = topMenu("options", tr("&Options"));
    entry(options, "backgroundpicture", tr("Background &picture..."),
          &Form1::backgroundpicture_Click);
    entry(options, "backcolor", tr("&Background color..."), &Form1::backcolor_Click);
    entry(options, "soundconf", tr("&Sound..."), &Form1::soundconf_Click);
    entry(options, "deckblatt", tr("&Cover..."), &Form1::deckblatt_Click);
    entry(options, "gspeed", tr("&Gamespeed..."), &Form1::gspeed_Click);
    entry(options, "saveopt", tr("Save c&onfiguration..."), &Form1::saveopt_Click);

    QMenu* help = topMenu("help", tr("&?"));
    entry(help, "ohelp", tr("&Help"), &Form1::ohelp_Click)->setShortcut(QKeySequence::HelpContents);
    entry(help, "Info", tr("&Info"), &Form1::Info_Click);
}

void Form1::EndGame_Click() {
    if (!commandAllowed()) {
        return;
    }
    if (windows_ != nullptr) {
        for (Window window : {Window::frmSplash1, Window::frmOptions, Window::frmOptions1,
                              Window::frmSplash, Window::frmSplash1}) {
            windows_->unload(window);
        }
    }
    close();
    // Ending the process closes whatever window is still open, the help browser too.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) {
            window->close();
        }
    }
    QCoreApplication::quit();
}

bool Form1::commandAllowed() const {
    return engine::allowed(machine_.state()).menu;
}

void Form1::openDialog(Window window, bool disableFirst) {
    if (windows_ == nullptr) {
        return;
    }
    if (disableFirst) {
        setEnabled(false);
    }
    windows_->show(window);
    setEnabled(false);
}

void Form1::backgroundpicture_Click() {
    if (!commandAllowed()) {
        return;
    }
    openDialog(Window::Dialog4, false);
}
void Form1::backcolor_Click() {
    if (!commandAllowed()) {
        return;
    }
    setEnabled(false);
    if (windows_ == nullptr) {
        setEnabled(true);
        return;
    }
    // The sample field opens showing the table's colour, when it is one of the four
    // the dialog offers.
    auto* sample = dynamic_cast<ColourSample*>(windows_->load(Window::frmOptions));
    for (toolkit::Colour colour : {0x000000u, 0x0FAC0Fu, 0x800000u, 0x000050u}) {
        if (sample != nullptr && backColor() == colour) {
            sample->setSampleColour(colour);
        }
    }
    windows_->show(Window::frmOptions);
}
void Form1::soundconf_Click() {
    if (!commandAllowed()) {
        return;
    }
    openDialog(Window::Dialog, false);
}
void Form1::deckblatt_Click() {
    if (!commandAllowed()) {
        return;
    }
    openDialog(Window::frmOptions1, false);
}
void Form1::gspeed_Click() {
    if (!commandAllowed()) {
        return;
    }
    openDialog(Window::Dialog2, false);
}
void Form1::Info_Click() {
    if (!commandAllowed()) {
        return;
    }
    openDialog(Window::frmSplash1, true);
}

void Form1::ohelp_Click() {
    if (!commandAllowed()) {
        return;
    }
    // The help browser may stay open beside a game: the table stays enabled.
    if (windows_ != nullptr) {
        windows_->show(Window::frmBrowser);
    }
}

// The statistics and high scores stand beside the game, like the help.
void Form1::showhi_Click() {
    if (!commandAllowed()) {
        return;
    }
    if (windows_ != nullptr) {
        windows_->show(Window::Highscore);
    }
}

void Form1::showstat_Click() {
    if (!commandAllowed()) {
        return;
    }
    if (windows_ != nullptr) {
        windows_->show(Window::Statistics);
    }
}

void Form1::showmistakes_Click() {
    if (!commandAllowed()) {
        return;
    }
    if (windows_ != nullptr) {
        windows_->show(Window::ReviewMistakes);
    }
}

void Form1::analysehand_Click() {
    if (!commandAllowed()) {
        return;
    }
    if (windows_ != nullptr) {
        windows_->show(Window::AnalyseHand);
    }
}

namespace {

QString colourName(toolkit::Colour colour) {
    switch (colour) {
        case 0x000000:
            return Form1::tr("black");
        case 0x0FAC0F:
            return Form1::tr("green");
        case 0x800000:
            return Form1::tr("navy");
        case 0x000050:
            return Form1::tr("dark red");
        default:
            return saved::SettingsStore::colourText(colour);
    }
}

QString speedName(int speed) {
    switch (speed) {
        case engine::Settings::kSlow:
            return Form1::tr("slow (1)");
        case engine::Settings::kNormal:
            return Form1::tr("normal (50)");
        case engine::Settings::kFast:
            return Form1::tr("fast (100)");
        default:
            return QString::number(speed);
    }
}

QString onOff(bool on) {
    return on ? Form1::tr("on") : Form1::tr("off");
}

}  // namespace

// The settings as they stand, saved for the next start, or the saved ones removed and
// the designed start's settings set now. Nothing is written before the player says so.
void Form1::saveopt_Click() {
    if (!commandAllowed()) {
        return;
    }
    const saved::SettingsStore store;
    const engine::Settings now = settings();
    const QString picture =
        now.backgroundPicture.empty() ? tr("none") : QString::fromStdString(now.backgroundPicture);
    const QString text =
        tr("Save these settings for the next start of Quorvel?\n\n"
           "Sound: %1\nGame speed: %2\nCover: %3\nBackground color: %4\n"
           "Background picture: %5\nAdvice before each draw: %6\n\n"
           "They are saved in %7. Restore defaults removes that file and sets the table "
           "as a first start has it.")
            .arg(onOff(now.soundOn), speedName(now.speed), QString::fromStdString(now.cover),
                 colourName(now.backColour), picture, onOff(now.advice), store.path());
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quorvel"), text, QMessageBox::NoButton,
                    this);
    QPushButton* save = box.addButton(QMessageBox::Save);
    save->setObjectName(QStringLiteral("save"));
    QPushButton* restore = box.addButton(tr("&Restore defaults"), QMessageBox::ResetRole);
    restore->setObjectName(QStringLiteral("restoreDefaults"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancel"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();

    QString problem;
    if (box.clickedButton() == save) {
        if (store.save(now, &problem)) {
            return;
        }
    } else if (box.clickedButton() == restore) {
        // The designed start: every setting at its default, whether or not the file
        // could go.
        setSettings(engine::Settings{});
        if (store.remove(&problem)) {
            return;
        }
    } else {
        return;
    }
    QMessageBox failed(QMessageBox::Warning, QStringLiteral("Quorvel"),
                       tr("Quorvel could not change the saved settings: %1.").arg(problem),
                       QMessageBox::Ok, this);
    failed.exec();
}

}  // namespace quorvel::table
