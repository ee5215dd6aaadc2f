// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's keys. Each stands for a button or a card and calls the handler a click
// on it calls, and only where the machine allows that action now: what refuses a
// click (a step under way, its motions playing) refuses the key by the same path, and
// a window holding the table takes the keys itself. The focused widget passes them
// on, so they act whatever has the focus; Space alone stays with the focused button
// or card.
#include <QKeyEvent>

#include "engine/legality.h"

#include "form1.h"

namespace quorvel::table {
namespace {

// 1..5 for the digit keys, on the main keyboard or the keypad; 0 for any other key.
int digitOf(int key) {
    return key >= Qt::Key_1 && key <= Qt::Key_5 ? key - Qt::Key_0 : 0;
}

bool isTableKey(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_R:
        case Qt::Key_B:
        case Qt::Key_G:
        case Qt::Key_T:
            return true;
        default:
            return digitOf(key) != 0;
    }
}

}  // namespace

void Form1::keyPressEvent(QKeyEvent* event) {
    if (!playKey(*event)) {
        QMainWindow::keyPressEvent(event);
    }
}

bool Form1::playKey(const QKeyEvent& key) {
    // With Ctrl, Alt or Meta a key belongs to the menu or the desktop.
    if (!isTableKey(key.key()) ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return false;
    }
    // A key held down acts once, as a button held down does.
    if (key.isAutoRepeat()) {
        return true;
    }
    const engine::Allowed can = engine::allowed(machine_.state());
    const int digit = digitOf(key.key());
    if (digit != 0) {
        if (can.bet(digit)) {
            betCoins(digit);
        } else if (can.hold(digit - 1)) {
            holdCard(digit - 1);
        }
        return true;
    }
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Between games the last game's bet once more (before the first game
            // there is none); then DRAW, then TAKE WIN.
            if (can.bet(machine_.state().bet)) {
                betCoins(machine_.state().bet);
            } else if (can.draw) {
                GIVE_Click();
            } else if (can.takeWin) {
                Comm_Take_Click();
            }
            return true;
        case Qt::Key_R:
            if (can.gambleTurn) {
                red_Click();
            }
            return true;
        case Qt::Key_B:
            if (can.gambleTurn) {
                Black_Click();
            }
            return true;
        case Qt::Key_G:
            if (can.gamble) {
                Comm_Gamble_Click();
            }
            return true;
        case Qt::Key_T:
            if (can.takeWin) {
                Comm_Take_Click();
            }
            return true;
        default:
            return false;
    }
}

}  // namespace quorvel::table
