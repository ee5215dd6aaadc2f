// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLocale>
#include <QWidget>

#include "engine/advice.h"
#include "engine/machine.h"

#include "tableaccessibility.h"

namespace quorvel::table {
namespace {

// With gambleCount at 2, three turns are reported as left; at 5 no turns line is added.
constexpr int kGambleTurns = 5;

// Never drawn: it exists to be spoken.
class Notification : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
};

// Reports the widget with the Notification role.
class NotificationInterface : public QAccessibleWidget {
public:
    explicit NotificationInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
};

// Matched by class name, so only Notification widgets get this interface. For any other class,
// returning null lets Qt fall back to its own interfaces.
QAccessibleInterface* notificationInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(Notification::staticMetaObject.className())) {
        return new NotificationInterface(static_cast<QWidget*>(object));
    }
    return nullptr;
}

// Hundredths of a credit as the player's language writes them: "1.47".
QString hundredths(std::int64_t value) {
    // 147 gives "1.47" in English and "1,47" in German.
    return QLocale().toString(static_cast<double>(value) / 100.0, 'f', 2);
}

// The cards of the positions in mask, in order.
QString heldWords(const engine::Hand& dealt, unsigned mask) {
    // Bit k of mask selects position k. For example, mask 6 (bits 1 and 2) names the second and
    // third cards, joined by ", ".
    QStringList cards;
    for (int k = 0; k < 5; ++k) {
        if ((mask & (1u << k)) != 0) {
            cards << cardName(dealt[static_cast<std::size_t>(k)]);
        }
    }
    return cards.join(QStringLiteral(", "));
}

}  // namespace

Announcer::Announcer(engine::Machine& machine, QWidget& table, const std::array<QWidget*, 5>& cards)
    : QObject(&table), machine_(machine), table_(table), cards_(cards) {
    // A static initializer installs the factory once per process, however many announcers are
    // made.
    static const bool installed = [] {
        QAccessible::installFactory(notificationInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // The notes are children of the table, so they go with it.
    for (QWidget*& note : notes_) {
        note = new Notification(&table_);
    }
    // The observer registration is removed in the destructor, so the machine never calls a
    // destroyed announcer.
    machine_.addObserver(this);
}

Announcer::~Announcer() {
    machine_.removeObserver(this);
}

QString Announcer::handWords(const engine::Hand& hand) {
    QStringList cards;
    for (engine::CardCode code : hand) {
        cards << cardName(code);
    }
    return cards.join(QStringLiteral(", "));
}

QString Announcer::creditsWords() const {
    return tr("Credits %1.").arg(machine_.state().credits);
}

// Advice waiting in advice_ is spoken after the dealt cards and is then cleared, so it is said
// only once.
void Announcer::betPlaced(int) {
    const engine::TableState& state = machine_.state();
    news_ << tr("Dealt: %1.").arg(handWords(state.hand));
    if (state.result) {
        news_
            << tr("Already made: %1, worth %2.").arg(handName(*state.result)).arg(state.winAmount);
    }
    if (!advice_.isEmpty()) {
        news_ << advice_;
        advice_.clear();
    }
}

void Announcer::adviceGiven(const engine::HoldAdvice& advice) {
    // A best mask of 0 means holding no card.
    const unsigned best = advice.best();
    const QString worth = hundredths(advice.worthHundredths(best));
    advice_ =
        best == 0
            ? tr("Advice: hold nothing and draw five, worth %1 a coin.").arg(worth)
            : tr("Advice: hold %1, worth %2 a coin.").arg(heldWords(advice.dealt(), best), worth);
}

void Announcer::holdToggled(int position, bool held) {
    // cards_.at throws for a position outside 0 to 4.
    const auto k = static_cast<std::size_t>(position);
    // The card's own name says whether it is held. Orca 43 does not speak a change of
    // the focused card's name as Qt 6.4 reports it (the object, not its new name):
    // the hold is told as every other news is, focused or not.
    if (QWidget* card = cards_.at(k)) {
        cardNameChanged(*card);
    }
    const QString name = cardName(machine_.state().hand[k]);
    news_ << (held ? tr("%1, held").arg(name) : tr("%1, not held").arg(name));
}

void Announcer::drawHeldBack(const engine::HoldAdvice& advice, unsigned heldMask) {
    const std::int64_t cost = advice.costHundredths(heldMask);
    // A cost of 0 stands for under a hundredth and is spoken as "less than 0.01".
    const QString less = cost == 0 ? tr("less than %1").arg(hundredths(1)) : hundredths(cost);
    news_ << tr("DRAW held back: your hold is worth %1 a coin, %2 less than the best. "
                "DRAW again to draw with it.")
                 .arg(hundredths(advice.worthHundredths(heldMask)), less);
}

void Announcer::handDrawn(const std::array<engine::CardCode, 5>&, unsigned,
                          std::optional<engine::Category> category, std::int32_t win) {
    news_ << tr("Drawn: %1.").arg(handWords(machine_.state().hand));
    // No category means the draw made no hand that wins.
    if (category) {
        news_ << tr("%1, win %2.").arg(handName(*category)).arg(win);
        news_ << creditsWords();
    } else {
        news_ << tr("No win, game over.");
    }
}

void Announcer::gambleStarted() {
    news_ << tr("Gamble for %1: red or black?").arg(machine_.state().winAmount);
}

void Announcer::gambleTurnPlayed(bool won, std::int32_t winAfter) {
    const engine::TableState& state = machine_.state();
    const QString card = cardName(state.gambleCard);
    const QString colour = engine::isRed(state.gambleCard) ? tr("red") : tr("black");
    // A wrong guess ends the game, so no turns line follows.
    if (!won) {
        news_ << tr("Gamble card: %1, %2, wrong. The win is lost, game over.").arg(card, colour);
        return;
    }
    news_ << tr("Gamble card: %1, %2, right.").arg(card, colour);
    // After the last turn no turns-left line is added.
    if (state.gambleCount < kGambleTurns) {
        news_ << tr("Win %1, turns left: %2.").arg(winAfter).arg(kGambleTurns - state.gambleCount);
    }
}

void Announcer::gameEnded(std::int32_t collected, std::int32_t) {
    // With nothing collected, only the credits are spoken.
    if (collected > 0) {
        news_ << tr("You win %1.").arg(collected);
    }
    news_ << creditsWords();
}

void Announcer::gameAbandoned(std::int32_t, std::int32_t) {
    // The message that follows says what became of the game.
    news_.clear();
    advice_.clear();
}

void Announcer::stepEnded() {
    // Everything one step queued is spoken as a single text joined by spaces. An empty step says
    // nothing.
    if (news_.isEmpty()) {
        return;
    }
    say(news_.join(QLatin1Char(' ')));
    news_.clear();
}

void Announcer::say(const QString& text) {
    // Kept even while no assistive technology is active; only the event is skipped then.
    lastSaid_ = text;
    if (!QAccessible::isActive()) {
        return;
    }
    QWidget* note = notes_[nextNote_];
    // The notes are used in turn, wrapping back to the first after the last.
    nextNote_ = (nextNote_ + 1) % notes_.size();
    note->setAccessibleName(text);
    // As a notification shown: a reader speaks it at once, and only that.
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace quorvel::table

#include "announcer.moc"
