// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;

namespace quorvel::table {

class ImageWidget;
class LabelWidget;

// What a screen reader hears of the table. The cards and the labels are drawn by
// widgets of our own, which Qt knows only as bare widgets: they get interfaces here
// with a role, a name that says what they show ("Queen of diamonds", "Credits 15"),
// their states (a held card is checked), and the events a reader listens for when
// that changes. The buttons keep Qt's own button interface and get their names here.

// Whether the card at a position (0..4) is held, as the machine keeps it.
using HeldCards = std::function<bool(int position)>;

// Makes Qt ask us for the interfaces of the table's widgets. Each table widget calls
// it as it is made; only the first call does anything.
void installTableAccessibility();

// The holds the cards read as their checked state, for the table window (or any
// widget above the cards). Until they are given no card reads as held.
void setHeldCards(QWidget& table, HeldCards held);
// Sends a checked-state change for every card whose hold differs from what was last
// reported: after a card was held or let go, or a deal or draw cleared the holds.
void announceHolds(QWidget& table);

// A button of the table named by what it does ("Bet 5 coins", "Draw", "Take win").
void nameTableButton(QAbstractButton& button);

// The widgets report what changed; each sends the events that follow from it.
void captionChanged(LabelWidget& label);
void foreColourChanged(LabelWidget& label, int before);
void labelShown(LabelWidget& label);
void pictureChanged(ImageWidget& image);
void cardMoved(ImageWidget& image);

// A card's spoken name from its picture: "Queen of diamonds", "card back" for a
// cover, empty for no picture.
QString cardName(const QString& picture);

}  // namespace quorvel::table
