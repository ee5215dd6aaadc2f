// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the game's start-up: a bare Qt Widgets program with a menu bar
// and a label, linked against Qt Widgets alone, reporting the same way the game does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "app/startupreport.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Game"));
    menu->addAction(QStringLiteral("&New"));
    menu->addAction(QStringLiteral("&Quit"), &application, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.setCentralWidget(new QLabel(QStringLiteral("A bare Qt window")));
    // Maximized, as the table opens, when asked: filling a whole screen of pixels is a
    // cost of its own, which a small window does not pay.
    if (argc > 1 && QByteArrayView(argv[1]) == "--maximized") {
        window.showMaximized();
    } else {
        window.resize(640, 480);
        window.show();
    }
    quorvel::app::reportStartupWhenPainted();
    return QApplication::exec();
}
