// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table window on whatever display it is started on (an X server, a Wayland
// compositor), playing one game at normal speed by clicks on its buttons: a deal,
// then a draw of five new cards. For each it prints a line
//   <motion> <frames held> <milliseconds from the click until the table rests>
// and exits 0, or says on standard error why it could not.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdio>

#include "engine/random.h"
#include "table/form1.h"
#include "table/tableview.h"

namespace {

using quorvel::table::Form1;

// Clicks a button of the table and waits until the step it starts has ended.
bool clickAndTime(Form1& table, const char* button, const char* motion) {
    auto* widget = table.findChild<QAbstractButton*>(QLatin1String(button));
    if (widget == nullptr || !widget->isEnabled()) {
        std::fprintf(stderr, "%s cannot be clicked\n", button);
        return false;
    }
    const long held = table.view().heldFrames();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(widget, Qt::LeftButton);
    if (!QTest::qWaitFor([&table] { return !table.machine().inMotion(); }, 30000)) {
        std::fprintf(stderr, "the %s never ended\n", motion);
        return false;
    }
    std::printf("%s %ld %lld\n", motion, table.view().heldFrames() - held,
                static_cast<long long>(clock.elapsed()));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Form1 table;
    table.random() =
        quorvel::engine::Random(2026, [t = std::uint64_t{0}]() mutable { return t += 1'000'000; });
    table.setCover("101");
    table.setSoundOn(false);
    table.setGameSpeed(50);
    table.showMaximized();
    // Shown and painted once before the game, as the start screen leaves it.
    if (!QTest::qWaitForWindowExposed(&table, 20000)) {
        std::fprintf(stderr, "the table was never shown on %s\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    QTest::qWait(500);
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    const bool played = clickAndTime(table, "coin1", "deal") && clickAndTime(table, "GIVE", "draw");
    std::fflush(stdout);
    return played ? 0 : 1;
}
