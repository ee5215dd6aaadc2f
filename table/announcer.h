// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "engine/gameobserver.h"
#include "engine/tablestate.h"

class QWidget;

namespace quorvel::engine {
class Machine;
}

namespace quorvel::table {

// What a blind player hears of the game unasked: each step of it told once, as one
// utterance, when the step has ended with its motions ("Dealt: ...", a hold, the drawn
// hand with its outcome and the credits, a gamble turn). A screen reader speaks what
// takes the focus and a notification as it is shown; Qt 6.4 has no announcement of
// its own, so the words go out as a notification that is never drawn. They come from
// the machine's events and state, never from the display.
class Announcer : public QObject, public engine::GameObserver {
    Q_OBJECT

public:
    // Watches the machine, and speaks through notifications made in the table's
    // window; the cards' widgets, by position, hear of their holds.
    Announcer(engine::Machine& machine, QWidget& table, const std::array<QWidget*, 5>& cards);
    ~Announcer() override;
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // The step has ended: what it brought is said now.
    void stepEnded();
    // What was said last, for whoever checks it.
    const QString& lastSaid() const { return lastSaid_; }

    // The five cards of a hand in order, as one phrase.
    static QString handWords(const engine::Hand& hand);

    void betPlaced(int bet) override;
    void adviceGiven(const engine::HoldAdvice& advice) override;
    void holdToggled(int position, bool held) override;
    void drawHeldBack(const engine::HoldAdvice& advice, unsigned heldMask) override;
    void handDrawn(const std::array<engine::CardCode, 5>& dealt, unsigned heldMask,
                   std::optional<engine::Category> category, std::int32_t win) override;
    void gambleStarted() override;
    void gambleTurnPlayed(bool won, std::int32_t winAfter) override;
    void gameEnded(std::int32_t collected, std::int32_t credits) override;
    void gameAbandoned(std::int32_t refunded, std::int32_t credits) override;

private:
    void say(const QString& text);
    QString creditsWords() const;

    engine::Machine& machine_;
    QWidget& table_;
    std::array<QWidget*, 5> cards_;
    // What the step has brought so far, in the order it is to be said.
    QStringList news_;
    // The deal's advice, said after its cards.
    QString advice_;
    QString lastSaid_;
    // The notifications, taken in turn: a reader that asks for one's words a moment
    // late still finds its own, not the next one's.
    std::array<QWidget*, 3> notes_{};
    std::size_t nextNote_ = 0;
};

}  // namespace quorvel::table
