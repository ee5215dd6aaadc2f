// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The background picture dialog's drag as a player makes it with the mouse: a file
// name pressed, carried over the folder list and the dialog, and let go.
#include <QElapsedTimer>
#include <QThread>

#include "scenario.h"

namespace quorvel::testing {
namespace {

constexpr Twips kFolderList{240, 600, 3255, 1440};  // Dir1
constexpr Twips kNameField{3720, 120, 2535, 285};   // Text1
constexpr Twips kFileList{3720, 600, 2535, 3210};   // File1
constexpr Twips kPreview{240, 2280, 1575, 1215};    // Picture2
constexpr Twips kBack{2280, 3480, 1215, 375};       // Command1, "Back >>"

using BackgroundPicture = Scenario;

// On a loaded machine the dialog may still be drawing its lists and its preview when
// its window appears; what it shows counts once it has held still for a second and
// a half.
QImage settledGrab(const Desktop& desktop, QRect area) {
    QImage last = desktop.grab(area);
    QElapsedTimer clock;
    clock.start();
    for (int still = 0; still < 6 && clock.elapsed() < 15000;) {
        QThread::msleep(250);
        const QImage now = desktop.grab(area);
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return last;
}

TEST_F(BackgroundPicture, ANameDraggedOverTheDialogLandsInTheNameFieldAlone) {
    startPlaying();
    typeKeys("alt+o p");
    const QString title = QStringLiteral("Background picture");
    const QPoint inside = desktop.clientRect(window(title)).topLeft();
    auto area = [&inside](Twips place) {
        const QPoint corner = centre({place.left, place.top, 0, 0}, 1.0);
        return QRect(inside + corner, QSize(place.width / 15, place.height / 15));
    };
    const QImage folders = settledGrab(desktop, area(kFolderList));
    const QImage preview = settledGrab(desktop, area(kPreview));
    const QImage emptyName = desktop.grab(area(kNameField));

    // The game folder holds the sample pictures; the first name stands at the top.
    const QPoint firstName = area(kFileList).topLeft() + QPoint(30, 8);
    const QPoint overFolders = area(kFolderList).center();
    const QPoint overDialog = area(kPreview).bottomRight() + QPoint(40, 20);
    desktop.tool(
        QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(firstName.x()),
         QString::number(firstName.y()), QStringLiteral("mousedown"), QStringLiteral("1"),
         QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousemove"),
         QString::number(overFolders.x()), QString::number(overFolders.y()),
         QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousemove"),
         QString::number(overDialog.x()), QString::number(overDialog.y()), QStringLiteral("sleep"),
         QStringLiteral("0.2"), QStringLiteral("mouseup"), QStringLiteral("1")});

    EXPECT_TRUE(waitFor([&] { return desktop.grab(area(kNameField)) != emptyName; }, 5000))
        << "the name field stayed empty";
    EXPECT_EQ(desktop.grab(area(kFolderList)), folders) << "the folder list changed";
    EXPECT_EQ(desktop.grab(area(kPreview)), preview) << "the preview changed";

    // Nothing hangs: the dialog leaves by its button and the table plays on.
    desktop.click(area(kBack).center());
    EXPECT_TRUE(desktop.waitUntilGone(game->pid(), title));
    EXPECT_TRUE(tableTakesACoin());
    closeTableAndExpectTheEnd();
}

}  // namespace
}  // namespace quorvel::testing
