// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "engine/paytable.h"

class QAbstractButton;
class QWidget;

namespace quorvel::table {

class ImageWidget;
class LabelWidget;

// What a screen reader hears of the table. The cards and the labels are drawn by
// widgets of our own, which Qt knows only as bare widgets: they get interfaces here
// with a role, a name that says what they show ("Queen of diamonds", "Credits 15"),
// their states (a held card is checked), and the events a reader listens for when
// that changes. What a card is, whether it is held, which line is lit and the gamble
// card's colour are read from the machine's state (TableView::machine), never from
// the pictures and colours that show them. The buttons keep Qt's own button
// interface and get their names here.

// Makes Qt ask us for the interfaces of the table's widgets. Each table widget calls
// it as it is made; only the first call does anything.
void installTableAccessibility();

// A card's name changed with its hold ("Queen of diamonds, held").
void cardNameChanged(QWidget& card);

// A button of the table named by what it does ("Bet 5 coins", "Draw", "Take win").
void nameTableButton(QAbstractButton& button);

// The widgets report what changed; each sends the events that follow from it.
void captionChanged(LabelWidget& label);
void foreColourChanged(LabelWidget& label);
void pictureChanged(ImageWidget& image);

// A card's spoken name: "Queen of diamonds"; empty for a code that is no card.
QString cardName(int code);
// A card while cards are held: "Queen of diamonds, held", "..., not held".
QString heldName(int code);
QString notHeldName(int code);
// A winning hand in words, as the paytable's line says it: "Pair of jacks or better".
QString handName(engine::Category category);

}  // namespace quorvel::table
