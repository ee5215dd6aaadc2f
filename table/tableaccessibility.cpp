// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tableaccessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <array>
#include <string_view>

#include "engine/legality.h"
#include "engine/machine.h"

#include "controlwidgets.h"
#include "tableview.h"

namespace quorvel::table {
namespace {

using engine::Category;

// A paytable line: its hand's label, its value's label, the hand in words and the
// category that lights it.
struct PaytableLine {
    std::string_view hand;
    std::string_view value;
    const char* words;
    Category category;
};
constexpr std::array<PaytableLine, 9> kPaytable{{
    {"Label_royalflush", "Wert_rf", "Royal flush", Category::RoyalFlush},
    {"Label_straightflush", "wert_sf", "Straight flush", Category::StraightFlush},
    {"Label_4ofakind", "Wert_4k", "Four of a kind", Category::FourOfAKind},
    {"Label_fullhouse", "Wert_fh", "Full house", Category::FullHouse},
    {"Label_flush", "Wert_fl", "Flush", Category::Flush},
    {"Label_straight", "Wert_st", "Straight", Category::Straight},
    {"Label_3ofakind", "Wert_3k", "Three of a kind", Category::ThreeOfAKind},
    {"Label_twopairs", "Wert_tp", "Two pairs", Category::TwoPairs},
    {"Label_prjorbetter", "Wert_pr", "Pair of jacks or better", Category::JacksOrBetter},
}};

// A display: its caption's label, its value's label and what it counts.
struct Display {
    std::string_view caption;
    std::string_view value;
    const char* words;
};
constexpr std::array<Display, 3> kDisplays{{
    {"Label_credits", "Wert_cr", "Credits"},
    {"Label_win", "Wert_of_win", "Win"},
    {"Label_bet", "Wert_of_bet", "Bet"},
}};

constexpr std::array<const char*, 4> kSuits = {"hearts", "diamonds", "spades", "clubs"};
constexpr std::array<const char*, 13> kRanks = {"Ace", "King", "Queen", "Jack", "10", "9", "8",
                                                "7",   "6",    "5",     "4",    "3",  "2"};

bool named(const QObject& object, std::string_view name) {
    return object.objectName() == QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

const PaytableLine* lineOfValue(const QObject& label) {
    for (const PaytableLine& line : kPaytable) {
        if (named(label, line.value)) {
            return &line;
        }
    }
    return nullptr;
}

const PaytableLine* lineOfHand(const QObject& label) {
    for (const PaytableLine& line : kPaytable) {
        if (named(label, line.hand)) {
            return &line;
        }
    }
    return nullptr;
}

const Display* displayOfValue(const QObject& label) {
    for (const Display& display : kDisplays) {
        if (named(label, display.value)) {
            return &display;
        }
    }
    return nullptr;
}

const Display* displayOfCaption(const QObject& label) {
    for (const Display& display : kDisplays) {
        if (named(label, display.caption)) {
            return &display;
        }
    }
    return nullptr;
}

// Labels that show a number: the displays' and the paytable's values.
bool showsNumber(const QObject& label) {
    return displayOfValue(label) != nullptr || lineOfValue(label) != nullptr;
}

// The state of the game the widget's table shows; none for a table without one.
const engine::TableState* stateOf(const QWidget& widget) {
    for (const QWidget* above = &widget; above != nullptr; above = above->parentWidget()) {
        if (const auto* view = qobject_cast<const TableView*>(above)) {
            return view->machine() != nullptr ? &view->machine()->state() : nullptr;
        }
    }
    return nullptr;
}

// The card's place 0..4 for Bild1 .. Bild5; -1 for any other picture.
int cardPosition(const QObject& image) {
    const QString name = image.objectName();
    if (name.size() == 5 && name.startsWith(QLatin1String("Bild"))) {
        const int digit = name.at(4).digitValue();
        if (digit >= 1 && digit <= 5) {
            return digit - 1;
        }
    }
    return -1;
}

QString labelName(const LabelWidget& label) {
    QString caption = label.text();
    if (const PaytableLine* line = lineOfValue(label)) {
        QString name = QStringLiteral("%1 %2").arg(QLatin1String(line->words), caption);
        const engine::TableState* state = stateOf(label);
        if (state != nullptr && state->result == line->category) {
            // The hand's line stays lit after a lost gamble, showing 0.
            name += state->winAmount != 0 ? QStringLiteral(", winning hand")
                                          : QStringLiteral(", the win gambled away");
        }
        return name;
    }
    if (const Display* display = displayOfValue(label)) {
        return QStringLiteral("%1 %2").arg(QLatin1String(display->words), caption);
    }
    return caption;
}

// A caption the value beside it says in its own name ("Credits" in "Credits 35",
// "Royal flush" in "Royal flush 250"): a reader that reads the table line by line
// would say it twice.
bool namedByItsValue(const QObject& label) {
    return lineOfHand(label) != nullptr || displayOfCaption(label) != nullptr;
}

// A label of the table: the displays and the paytable's values carry their number as
// a value too. The captions their values name are no more than filler.
class LabelInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit LabelInterface(LabelWidget* label)
        : QAccessibleWidget(
              label, namedByItsValue(*label) ? QAccessible::Client : QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (namedByItsValue(label())) {
            return {};
        }
        if (kind == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            return own.isEmpty() ? labelName(label()) : own;
        }
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && showsNumber(label())) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return label().text().toInt(); }
    void setCurrentValue(const QVariant&) override {}  // shown, never set by the player
    QVariant maximumValue() const override { return QVariant(); }
    QVariant minimumValue() const override { return QVariant(); }
    QVariant minimumStepSize() const override { return QVariant(); }

private:
    const LabelWidget& label() const { return *static_cast<const LabelWidget*>(object()); }
};

// One of the five cards: a button named by its face and, while cards are held, by
// its hold ("Queen of diamonds, held"). A reader speaks a check box's hold as
// "checked"; a player says "held".
class CardInterface : public QAccessibleWidget {
public:
    CardInterface(ImageWidget* card, int position)
        : QAccessibleWidget(card, QAccessible::Button), position_(position) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return shownName();
            case QAccessible::Description:
                return QStringLiteral("card %1 of 5").arg(position_ + 1);
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // A card's place is on the table all the time; what lies in it is the name
        // ("no card" while the deal has hidden it). Qt reports a card hidden or slid
        // out of the window as neither visible nor showing, and tells a reader when it
        // shows again but never that it is visible: a reader that read it then would
        // pass all five cards by for the rest of the game.
        state.invisible = false;
        state.offscreen = false;
        return state;
    }

    QStringList actionNames() const override { return {toggleAction()}; }

    void doAction(const QString& action) override {
        // The same as a left click, where the machine allows a hold now.
        const engine::TableState* game = stateOf(*widget());
        if (action == toggleAction() && game != nullptr && engine::allowed(*game).hold(position_)) {
            card().click();
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ImageWidget& card() const { return *static_cast<ImageWidget*>(object()); }

    QString shownName() const {
        const engine::TableState* game = stateOf(*widget());
        const auto k = static_cast<std::size_t>(position_);
        switch (game != nullptr ? game->showing[k] : engine::Showing::Nothing) {
            case engine::Showing::Face:
                if (game->phase != engine::Phase::Holding) {
                    return cardName(game->hand[k]);
                }
                return game->held.test(k)
                           ? QStringLiteral("%1, held").arg(cardName(game->hand[k]))
                           : QStringLiteral("%1, not held").arg(cardName(game->hand[k]));
            case engine::Showing::Back:
                return QStringLiteral("card back");
            case engine::Showing::Nothing:
                break;
        }
        return QStringLiteral("no card");
    }

    int position_;
};

// Any other picture: the gamble card by its face and colour, the HELD marks, the
// background.
class PictureInterface : public QAccessibleWidget {
public:
    explicit PictureInterface(ImageWidget* image)
        : QAccessibleWidget(image, QAccessible::Graphic) {}

    // A picture control without a picture shows nothing: a reader passes it by.
    QAccessible::Role role() const override {
        return static_cast<const ImageWidget*>(object())->picture().isEmpty()
                   ? QAccessible::Client
                   : QAccessible::Graphic;
    }

    QString text(QAccessible::Text kind) const override {
        QString own = QAccessibleWidget::text(kind);
        if (!own.isEmpty()) {
            return own;
        }
        const ImageWidget& image = *static_cast<const ImageWidget*>(object());
        const QString name = image.objectName();
        if (name == QLatin1String("gamble")) {
            const engine::TableState* game = stateOf(image);
            const engine::Showing showing =
                game != nullptr ? game->gambleShowing : engine::Showing::Nothing;
            const bool face = showing == engine::Showing::Face;
            if (kind == QAccessible::Name) {
                if (face) {
                    return cardName(game->gambleCard);
                }
                return showing == engine::Showing::Back ? QStringLiteral("card back") : QString();
            }
            if (kind == QAccessible::Description) {
                if (!face) {
                    return QStringLiteral("gamble card");
                }
                return engine::isRed(game->gambleCard) ? QStringLiteral("gamble card, red")
                                                       : QStringLiteral("gamble card, black");
            }
        }
        if (name.startsWith(QLatin1String("held1(")) && kind == QAccessible::Name) {
            return QStringLiteral("Held");
        }
        if (name == QLatin1String("Image2") && kind == QAccessible::Name &&
            !image.picture().isEmpty()) {
            return QStringLiteral("Background picture");
        }
        return own;
    }
};

QAccessibleInterface* tableInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(LabelWidget::staticMetaObject.className())) {
        return new LabelInterface(static_cast<LabelWidget*>(object));
    }
    if (className == QLatin1String(ImageWidget::staticMetaObject.className())) {
        auto* image = static_cast<ImageWidget*>(object);
        const int position = cardPosition(*image);
        if (position >= 0) {
            return new CardInterface(image, position);
        }
        return new PictureInterface(image);
    }
    return nullptr;
}

void send(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void installTableAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(tableInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void cardNameChanged(QWidget& card) {
    if (QAccessible::isActive()) {
        send(&card, QAccessible::NameChanged);
    }
}

void nameTableButton(QAbstractButton& button) {
    struct Naming {
        const char* object;
        const char* name;
        const char* description;
    };
    static constexpr std::array<Naming, 10> kButtons{{
        {"coin1", "Bet 1 coin", "Deals a hand for 1 coin"},
        {"coin2", "Bet 2 coins", "Deals a hand for 2 coins"},
        {"coin3", "Bet 3 coins", "Deals a hand for 3 coins"},
        {"coin4", "Bet 4 coins", "Deals a hand for 4 coins"},
        {"coin5", "Bet 5 coins", "Deals a hand for 5 coins"},
        {"GIVE", "Draw", "Replaces the cards not held"},
        {"red", "Red", "Guesses that the gamble card is red"},
        {"Comm_Gamble", "Gamble", "Stakes the win on red or black: a right guess doubles it"},
        {"Black", "Black", "Guesses that the gamble card is black"},
        {"Comm_Take", "Take win", "Adds the win to the credits"},
    }};
    for (const Naming& naming : kButtons) {
        if (button.objectName() == QLatin1String(naming.object)) {
            button.setAccessibleName(QLatin1String(naming.name));
            button.setAccessibleDescription(QLatin1String(naming.description));
            return;
        }
    }
}

void captionChanged(LabelWidget& label) {
    if (!QAccessible::isActive()) {
        return;
    }
    send(&label, QAccessible::NameChanged);
    if (showsNumber(label)) {
        QAccessibleValueChangeEvent event(&label, label.text().toInt());
        QAccessible::updateAccessibility(&event);
    }
}

void foreColourChanged(LabelWidget& label) {
    // A paytable value changes colour as its line is lit or goes out: its name says
    // whether it is the winning hand.
    if (QAccessible::isActive() && lineOfValue(label) != nullptr) {
        send(&label, QAccessible::NameChanged);
    }
}

void pictureChanged(ImageWidget& image) {
    if (!QAccessible::isActive()) {
        return;
    }
    send(&image, QAccessible::NameChanged);
    if (image.objectName() == QLatin1String("gamble")) {
        send(&image, QAccessible::DescriptionChanged);
    }
}

QString handName(Category category) {
    for (const PaytableLine& line : kPaytable) {
        if (line.category == category) {
            return QLatin1String(line.words);
        }
    }
    return {};
}

QString cardName(int code) {
    if (!engine::isCard(code)) {
        return {};
    }
    const auto index = static_cast<std::size_t>(code - 1);
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(kRanks[index % 13]), QLatin1String(kSuits[index / 13]));
}

}  // namespace quorvel::table
