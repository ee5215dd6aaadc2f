// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tableaccessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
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
    {"Label_royalflush", "Wert_rf", QT_TRANSLATE_NOOP("Table", "Royal flush"),
     Category::RoyalFlush},
    {"Label_straightflush", "wert_sf", QT_TRANSLATE_NOOP("Table", "Straight flush"),
     Category::StraightFlush},
    {"Label_4ofakind", "Wert_4k", QT_TRANSLATE_NOOP("Table", "Four of a kind"),
     Category::FourOfAKind},
    {"Label_fullhouse", "Wert_fh", QT_TRANSLATE_NOOP("Table", "Full house"), Category::FullHouse},
    {"Label_flush", "Wert_fl", QT_TRANSLATE_NOOP("Table", "Flush"), Category::Flush},
    {"Label_straight", "Wert_st", QT_TRANSLATE_NOOP("Table", "Straight"), Category::Straight},
    {"Label_3ofakind", "Wert_3k", QT_TRANSLATE_NOOP("Table", "Three of a kind"),
     Category::ThreeOfAKind},
    {"Label_twopairs", "Wert_tp", QT_TRANSLATE_NOOP("Table", "Two pairs"), Category::TwoPairs},
    {"Label_prjorbetter", "Wert_pr", QT_TRANSLATE_NOOP("Table", "Pair of jacks or better"),
     Category::JacksOrBetter},
}};

// A display: its caption's label, its value's label and what it counts.
struct Display {
    std::string_view caption;
    std::string_view value;
    const char* words;
};
constexpr std::array<Display, 3> kDisplays{{
    {"Label_credits", "Wert_cr", QT_TRANSLATE_NOOP("Table", "Credits")},
    {"Label_win", "Wert_of_win", QT_TRANSLATE_NOOP("Table", "Win")},
    {"Label_bet", "Wert_of_bet", QT_TRANSLATE_NOOP("Table", "Bet")},
}};

// The suits in the order of the codes, and the ranks from the ace down.
constexpr std::array<const char*, 4> kSuits = {
    QT_TRANSLATE_NOOP("Table", "hearts"), QT_TRANSLATE_NOOP("Table", "diamonds"),
    QT_TRANSLATE_NOOP("Table", "spades"), QT_TRANSLATE_NOOP("Table", "clubs")};
constexpr std::array<const char*, 13> kRanks = {
    QT_TRANSLATE_NOOP("Table", "Ace"),   QT_TRANSLATE_NOOP("Table", "King"),
    QT_TRANSLATE_NOOP("Table", "Queen"), QT_TRANSLATE_NOOP("Table", "Jack"),
    QT_TRANSLATE_NOOP("Table", "10"),    QT_TRANSLATE_NOOP("Table", "9"),
    QT_TRANSLATE_NOOP("Table", "8"),     QT_TRANSLATE_NOOP("Table", "7"),
    QT_TRANSLATE_NOOP("Table", "6"),     QT_TRANSLATE_NOOP("Table", "5"),
    QT_TRANSLATE_NOOP("Table", "4"),     QT_TRANSLATE_NOOP("Table", "3"),
    QT_TRANSLATE_NOOP("Table", "2")};

// A text of the tables above in the player's language.
QString translated(const char* marked) {
    return QCoreApplication::translate("Table", marked);
}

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
        //: A paytable line as a screen reader says it: the hand, then what it pays now.
        QString name =
            QCoreApplication::translate("Table", "%1 %2").arg(translated(line->words), caption);
        const engine::TableState* state = stateOf(label);
        if (state != nullptr && state->result == line->category) {
            // The hand's line stays lit after a lost gamble, showing 0.
            name += state->winAmount != 0
                        ? QCoreApplication::translate("Table", ", winning hand")
                        : QCoreApplication::translate("Table", ", the win gambled away");
        }
        return name;
    }
    if (const Display* display = displayOfValue(label)) {
        return QCoreApplication::translate("Table", "%1 %2")
            .arg(translated(display->words), caption);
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
                return QCoreApplication::translate("Table", "card %1 of 5").arg(position_ + 1);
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
                return game->held.test(k) ? heldName(game->hand[k]) : notHeldName(game->hand[k]);
            case engine::Showing::Back:
                return QCoreApplication::translate("Table", "card back");
            case engine::Showing::Nothing:
                break;
        }
        return QCoreApplication::translate("Table", "no card");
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
                return showing == engine::Showing::Back
                           ? QCoreApplication::translate("Table", "card back")
                           : QString();
            }
            if (kind == QAccessible::Description) {
                if (!face) {
                    return QCoreApplication::translate("Table", "gamble card");
                }
                return engine::isRed(game->gambleCard)
                           ? QCoreApplication::translate("Table", "gamble card, red")
                           : QCoreApplication::translate("Table", "gamble card, black");
            }
        }
        if (name.startsWith(QLatin1String("held1(")) && kind == QAccessible::Name) {
            //: The yellow HELD mark over a card.
            return QCoreApplication::translate("Table", "Held");
        }
        if (name == QLatin1String("Image2") && kind == QAccessible::Name &&
            !image.picture().isEmpty()) {
            return QCoreApplication::translate("Table", "Background picture");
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
        {"coin1", QT_TRANSLATE_NOOP("Table", "Bet 1 coin"),
         QT_TRANSLATE_NOOP("Table", "Deals a hand for 1 coin")},
        {"coin2", QT_TRANSLATE_NOOP("Table", "Bet 2 coins"),
         QT_TRANSLATE_NOOP("Table", "Deals a hand for 2 coins")},
        {"coin3", QT_TRANSLATE_NOOP("Table", "Bet 3 coins"),
         QT_TRANSLATE_NOOP("Table", "Deals a hand for 3 coins")},
        {"coin4", QT_TRANSLATE_NOOP("Table", "Bet 4 coins"),
         QT_TRANSLATE_NOOP("Table", "Deals a hand for 4 coins")},
        {"coin5", QT_TRANSLATE_NOOP("Table", "Bet 5 coins"),
         QT_TRANSLATE_NOOP("Table", "Deals a hand for 5 coins")},
        {"GIVE", QT_TRANSLATE_NOOP("Table", "Draw"),
         QT_TRANSLATE_NOOP("Table", "Replaces the cards not held")},
        {"red", QT_TRANSLATE_NOOP("Table", "Red"),
         QT_TRANSLATE_NOOP("Table", "Guesses that the gamble card is red")},
        {"Comm_Gamble", QT_TRANSLATE_NOOP("Table", "Gamble"),
         QT_TRANSLATE_NOOP("Table", "Stakes the win on red or black: a right guess doubles it")},
        {"Black", QT_TRANSLATE_NOOP("Table", "Black"),
         QT_TRANSLATE_NOOP("Table", "Guesses that the gamble card is black")},
        {"Comm_Take", QT_TRANSLATE_NOOP("Table", "Take win"),
         QT_TRANSLATE_NOOP("Table", "Adds the win to the credits")},
    }};
    for (const Naming& naming : kButtons) {
        if (button.objectName() == QLatin1String(naming.object)) {
            button.setAccessibleName(translated(naming.name));
            button.setAccessibleDescription(translated(naming.description));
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

QString heldName(int code) {
    //: A card while cards are held: %1 is the card, "Queen of diamonds".
    return QCoreApplication::translate("Table", "%1, held").arg(cardName(code));
}

QString notHeldName(int code) {
    //: A card while cards are held: %1 is the card, "Queen of diamonds".
    return QCoreApplication::translate("Table", "%1, not held").arg(cardName(code));
}

QString handName(Category category) {
    for (const PaytableLine& line : kPaytable) {
        if (line.category == category) {
            return translated(line.words);
        }
    }
    return {};
}

QString cardName(int code) {
    if (!engine::isCard(code)) {
        return {};
    }
    const auto index = static_cast<std::size_t>(code - 1);
    //: A card by its rank (%1: "Queen") and suit (%2: "diamonds"): "Queen of diamonds".
    return QCoreApplication::translate("Table", "%1 of %2")
        .arg(translated(kRanks[index % 13]), translated(kSuits[index / 13]));
}

}  // namespace quorvel::table
