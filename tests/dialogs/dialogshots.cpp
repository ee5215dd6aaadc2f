// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows each settings dialog in front of the table on a real X server and saves
// the whole screen as PNG files into the folder given as the first argument.
#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QElapsedTimer>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include "dialogs/coverbutton.h"
#include "dialogs/dialog.h"
#include "dialogs/dialog2.h"
#include "dialogs/dialog4.h"
#include "dialogs/filelist.h"
#include "dialogs/frmoptions.h"
#include "dialogs/frmoptions1.h"
#include "table/form1.h"

namespace {

// Runs the event loop for at least ms milliseconds, handling events in slices of at most 20 ms and
// sleeping 10 ms between them, so repaints and window placement finish before a grab.
void settle(int ms = 400) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// Window id 0 grabs the whole screen instead of one window; the ".png" suffix selects the file
// format.
void shoot(const QString& folder, const QString& name, int settleMs = 400) {
    settle(settleMs);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name + ".png"));
}

// Opens a dialog the way openDialog in dialogtesting.h does: shown first, then the table disabled
// behind it.
template <typename Dialog>
Dialog* open(quorvel::table::Form1& form) {
    auto* dialog = new Dialog(form);
    dialog->show();
    form.setEnabled(false);
    return dialog;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The folder is made absolute before setCurrent below, so a relative argument is resolved
    // against the folder the program started in.
    const QString shots =
        QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath()).absolutePath();
    QDir().mkpath(shots);
    // The data folder becomes the current one, so picture names such as felt.jpg are found
    // relative to it.
    QDir::setCurrent(QStringLiteral(QUORVEL_DATA_DIR));

    using namespace quorvel::dialogs;
    quorvel::table::Form1 form;
    form.setCover("101");
    form.showMaximized();
    shoot(shots, "table");

    auto* sound = open<Dialog>(form);
    shoot(shots, "dialog-sound");
    sound->Option2_Click();
    sound->Option2()->setChecked(true);
    shoot(shots, "dialog-sound-off");
    sound->Command1_Click();

    auto* speed = open<Dialog2>(form);
    speed->Command3_Click();
    shoot(shots, "dialog2-speed");
    speed->OKButton_Click();

    auto* colour = open<frmOptions>(form);
    colour->setSampleColour(form.backColor());
    colour->Command4_Click();
    shoot(shots, "frmoptions-colour");
    colour->cmdOK_Click();

    auto* cover = open<frmOptions1>(form);
    shoot(shots, "frmoptions1-cover");
    cover->Command2()->setDown(true);
    shoot(shots, "frmoptions1-pressed");
    cover->Command2()->setDown(false);
    // Choosing a back starts the 0.3 s pause; the shot waits only 100 ms so it lands inside the
    // pause, and settle(600) then outlasts it before the next dialog opens.
    cover->Command2_Click();
    shoot(shots, "frmoptions1-pause", 100);
    settle(600);

    auto* picture = open<Dialog4>(form);
    // With no exact match for felt.jpg the list's current item is left as it was.
    const auto found = picture->File1()->findItems(QStringLiteral("felt.jpg"), Qt::MatchExactly);
    if (!found.isEmpty()) {
        picture->File1()->setCurrentItem(found.first());
    }
    picture->Command3_Click();
    shoot(shots, "dialog4-picture");

    // The marker's drag, photographed while it runs and then called off.
    QTimer::singleShot(300, [&shots] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QDir(shots).filePath(QStringLiteral("dialog4-drag.png")));
        QDrag::cancel();
    });
    picture->File1_MouseDown(Qt::LeftButton, {}, QPoint(40, 10));
    picture->Command1_Click();

    form.setBackColor(0x000050);
    shoot(shots, "table-felt");
    // Returns without exec(); settle is what drives the event loop throughout.
    return 0;
}
