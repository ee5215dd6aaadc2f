// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's keys. Each stands for a button or a card and calls the handler a click
// on it calls, and only while that button or card is live: whatever refuses a click
// (a step under way, its motions playing, a dialog holding the table) refuses the key
// by the same path. The focused widget passes them on, so they act whatever has the
// focus; Space alone stays with the focused button or card.
#include <QKeyEvent>

#include "form1.h"
#include "tableview.h"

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

bool Form1::isLive(const toolkit::Control& control) const {
    // What a click needs: the widget shown and enabled, the window with it.
    const QWidget* widget = view_->widgetFor(control);
    return widget != nullptr && widget->isVisible() && widget->isEnabled();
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
    auto press = [this](const toolkit::CommandButton& button, void (Form1::*handler)()) {
        if (isLive(button)) {
            (this->*handler)();
        }
    };
    const engine::Phase phase = machine_.phase();
    const int digit = digitOf(key.key());
    if (digit != 0) {
        if (phase == engine::Phase::Idle && isLive(model_.coin(digit))) {
            betCoins(digit);
        } else if (phase == engine::Phase::Holding && isLive(model_.card(digit - 1))) {
            holdCard(digit - 1);
        }
        return true;
    }
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (phase == engine::Phase::Idle) {
                // The last game's bet once more; before the first game there is none.
                const int bet = machine_.state().bet;
                if (bet >= 1 && bet <= 5 && isLive(model_.coin(bet))) {
                    betCoins(bet);
                }
            } else if (phase == engine::Phase::Holding) {
                press(model_.GIVE, &Form1::GIVE_Click);
            } else {
                press(model_.Comm_Take, &Form1::Comm_Take_Click);
            }
            return true;
        case Qt::Key_R:
            press(model_.red, &Form1::red_Click);
            return true;
        case Qt::Key_B:
            press(model_.Black, &Form1::Black_Click);
            return true;
        case Qt::Key_G:
            press(model_.Comm_Gamble, &Form1::Comm_Gamble_Click);
            return true;
        case Qt::Key_T:
            press(model_.Comm_Take, &Form1::Comm_Take_Click);
            return true;
        default:
            return false;
    }
}

}  // namespace quorvel::table
