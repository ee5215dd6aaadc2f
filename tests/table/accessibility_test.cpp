// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table as a screen reader reads it, through Qt's accessibility: every control's
// role, name and states, and the events sent while games are played by clicks.
#include <gtest/gtest.h>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QTest>
#include <functional>
#include <vector>

#include "engine/random.h"
#include "table/announcer.h"
#include "table/tableaccessibility.h"

#include "tablewindow.h"

namespace quorvel::testing {
namespace {

// Where a dealt card rests, and a held one 500 twips above it.
constexpr int kDealtTop = 5000;
constexpr int kHeldTop = kDealtTop - 500;

struct Recorded {
    QString object;
    QAccessible::Event type = QAccessible::InvalidEvent;
    QVariant value;
};

// Every event the table sends while accessibility is active, as a reader would get it.
std::vector<Recorded>& recorded() {
    static std::vector<Recorded> events;
    return events;
}

void record(QAccessibleEvent* event) {
    Recorded entry;
    entry.object = event->object() != nullptr ? event->object()->objectName() : QString();
    entry.type = event->type();
    if (event->type() == QAccessible::ValueChanged) {
        entry.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    }
    recorded().push_back(entry);
}

// As a screen reader switches it on: the platform's accessibility, which the
// offscreen platform has too, becomes active and events flow.
void setAccessibilityActive(bool active) {
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->setActive(active);
    }
}

class AccessibleTable : public ::testing::Test {
protected:
    AccessibleTable() {
        previous_ = QAccessible::installUpdateHandler(record);
        setAccessibilityActive(true);
        // On a fixed clock the games below are the same at every run.
        table.form.random() = engine::Random(2026, [] { return std::uint64_t{7}; });
        table.form.setGameSpeed(100);
        table.form.setSoundOn(false);
        recorded().clear();
        EXPECT_TRUE(QAccessible::isActive());
    }
    ~AccessibleTable() override {
        setAccessibilityActive(false);
        QAccessible::installUpdateHandler(previous_);
        recorded().clear();
    }

    QAccessibleInterface* face(const char* name) {
        QWidget* widget = table.widget(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget == nullptr ? nullptr : QAccessible::queryAccessibleInterface(widget);
    }
    QString name(const char* object) { return face(object)->text(QAccessible::Name); }
    QString description(const char* object) { return face(object)->text(QAccessible::Description); }

    void click(const char* name) { QTest::mouseClick(table.widget(name), Qt::LeftButton); }

    int count(const char* object, QAccessible::Event type) {
        int found = 0;
        for (const Recorded& event : recorded()) {
            found += event.object == QLatin1String(object) && event.type == type ? 1 : 0;
        }
        return found;
    }
    // What the table said last, unasked.
    QString said() { return table.form.announcer().lastSaid(); }
    QVariant lastValue(const char* object) {
        QVariant value;
        for (const Recorded& event : recorded()) {
            if (event.object == QLatin1String(object) && event.type == QAccessible::ValueChanged) {
                value = event.value;
            }
        }
        return value;
    }

    const char* litValueLabel() {
        for (const char* label : kValueLabels) {
            if (table.widget(label)->property("foreColor").toInt() == 0xFFFFFF) {
                return label;
            }
        }
        return nullptr;
    }

    // Plays games by clicks, holding nothing, until one ends as wanted.
    bool playUntil(bool won) {
        for (int game = 0; game < 200; ++game) {
            click("coin1");
            click("GIVE");
            if (table.widget("Comm_Take")->isEnabled() == won) {
                return true;
            }
            if (table.widget("Comm_Take")->isEnabled()) {
                click("Comm_Take");
            }
        }
        return false;
    }

    TableWindow table;

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

struct NameRow {
    const char* object;
    QAccessible::Role role;
    const char* name;
};

TEST_F(AccessibleTable, EveryControlAPlayerNeedsHasItsRoleAndName) {
    const NameRow rows[] = {
        {"coin5", QAccessible::Button, "Bet 5 coins"},
        {"coin4", QAccessible::Button, "Bet 4 coins"},
        {"coin3", QAccessible::Button, "Bet 3 coins"},
        {"coin2", QAccessible::Button, "Bet 2 coins"},
        {"coin1", QAccessible::Button, "Bet 1 coin"},
        {"GIVE", QAccessible::Button, "Draw"},
        {"red", QAccessible::Button, "Red"},
        {"Comm_Gamble", QAccessible::Button, "Gamble"},
        {"Black", QAccessible::Button, "Black"},
        {"Comm_Take", QAccessible::Button, "Take win"},
        // A caption its value names would be read twice: it is a mere filler.
        {"Label_credits", QAccessible::Client, ""},
        {"Wert_cr", QAccessible::StaticText, "Credits 0"},
        {"Label_win", QAccessible::Client, ""},
        {"Wert_of_win", QAccessible::StaticText, "Win 0"},
        {"Label_bet", QAccessible::Client, ""},
        {"Wert_of_bet", QAccessible::StaticText, "Bet 0"},
        {"Label_royalflush", QAccessible::Client, ""},
        {"Wert_rf", QAccessible::StaticText, "Royal flush 250"},
        {"Label_straightflush", QAccessible::Client, ""},
        {"wert_sf", QAccessible::StaticText, "Straight flush 50"},
        {"Label_4ofakind", QAccessible::Client, ""},
        {"Wert_4k", QAccessible::StaticText, "Four of a kind 25"},
        {"Label_fullhouse", QAccessible::Client, ""},
        {"Wert_fh", QAccessible::StaticText, "Full house 8"},
        {"Label_flush", QAccessible::Client, ""},
        {"Wert_fl", QAccessible::StaticText, "Flush 5"},
        {"Label_straight", QAccessible::Client, ""},
        {"Wert_st", QAccessible::StaticText, "Straight 4"},
        {"Label_3ofakind", QAccessible::Client, ""},
        {"Wert_3k", QAccessible::StaticText, "Three of a kind 3"},
        {"Label_twopairs", QAccessible::Client, ""},
        {"Wert_tp", QAccessible::StaticText, "Two pairs 2"},
        {"Label_prjorbetter", QAccessible::Client, ""},
        {"Wert_pr", QAccessible::StaticText, "Pair of jacks or better 1"},
        // The banners are said within each step's own words, not by themselves.
        {"GameOver", QAccessible::StaticText, "GAME OVER"},
        {"YOUWIN", QAccessible::StaticText, "YOU WIN!"},
        {"Signatur", QAccessible::StaticText, "Quorvel draw poker - play credits only"},
    };
    for (const NameRow& row : rows) {
        SCOPED_TRACE(row.object);
        QAccessibleInterface* interface = face(row.object);
        ASSERT_NE(interface, nullptr);
        EXPECT_EQ(interface->role(), row.role);
        EXPECT_EQ(interface->text(QAccessible::Name), QLatin1String(row.name));
    }
    // The buttons say what they do beyond their name; the coins no longer share one
    // tooltip as their only words.
    EXPECT_EQ(description("coin3"), "Deals a hand for 3 coins");
    EXPECT_EQ(description("red"), "Guesses that the gamble card is red");
    EXPECT_EQ(description("Black"), "Guesses that the gamble card is black");
    for (int position = 0; position < 5; ++position) {
        SCOPED_TRACE(kCards[position]);
        QAccessibleInterface* card = face(kCards[position]);
        EXPECT_EQ(card->role(), QAccessible::Button);
        EXPECT_FALSE(card->state().checkable);
        EXPECT_EQ(card->text(QAccessible::Name), "no card");
        EXPECT_EQ(card->text(QAccessible::Description),
                  QStringLiteral("card %1 of 5").arg(position + 1));
        EXPECT_EQ(card->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::toggleAction()});
    }
    // Numbers are values too.
    ASSERT_NE(face("Wert_cr")->valueInterface(), nullptr);
    EXPECT_EQ(face("Wert_rf")->valueInterface()->currentValue().toInt(), 250);
    EXPECT_EQ(face("Label_credits")->valueInterface(), nullptr);
}

struct FaceRow {
    int code;
    const char* name;
};

TEST(CardNames, EveryCardIsSpokenByItsFace) {
    const FaceRow rows[] = {
        {engine::cardCode(0, 0), "Ace of hearts"},
        {engine::cardCode(1, 2), "Queen of diamonds"},
        {engine::cardCode(2, 3), "Jack of spades"},
        {engine::cardCode(3, 1), "King of clubs"},
        {engine::cardCode(1, 4), "10 of diamonds"},
        {engine::cardCode(3, 12), "2 of clubs"},
        {0, ""},
        {53, ""},
    };
    for (const FaceRow& row : rows) {
        EXPECT_EQ(table::cardName(row.code), QLatin1String(row.name)) << row.code;
    }
}

TEST_F(AccessibleTable, ADealNamesTheCardsAndReportsTheCreditsAndTheBet) {
    click("coin5");
    QStringList faces;
    for (const char* card : kCards) {
        SCOPED_TRACE(card);
        const QString spoken = name(card);
        // Dealt and not yet held, as each card says while cards are held.
        EXPECT_EQ(spoken, seenCard(table.widget(card)->property("picture").toString()) +
                              QStringLiteral(", not held"));
        EXPECT_TRUE(spoken.contains(QLatin1String(" of "))) << spoken.toStdString();
        faces << spoken;
        // Turned from its back to its face, and heard so.
        EXPECT_GE(count(card, QAccessible::NameChanged), 2);
    }
    faces.removeDuplicates();
    EXPECT_EQ(faces.size(), 5);

    EXPECT_EQ(name("Wert_cr"), "Credits -5");
    EXPECT_EQ(name("Wert_of_bet"), "Bet 5");
    EXPECT_EQ(name("Wert_rf"), "Royal flush 4000");
    EXPECT_GE(count("Wert_cr", QAccessible::NameChanged), 1);
    EXPECT_EQ(lastValue("Wert_cr"), QVariant(-5));
    EXPECT_EQ(lastValue("Wert_of_bet"), QVariant(5));
    EXPECT_EQ(face("Wert_cr")->valueInterface()->currentValue().toInt(), -5);
    // And the whole deal said at once, the cards in order.
    QStringList dealt;
    for (const char* card : kCards) {
        dealt << seenCard(table.widget(card)->property("picture").toString());
    }
    EXPECT_TRUE(said().startsWith(QStringLiteral("Dealt: %1.").arg(dealt.join(", "))))
        << said().toStdString();
}

// Played by the view's clock, as the player sees it: at every frame each card, and the
// gamble card, reads what its picture shows. The draw puts its new cards into the
// hand before their backs have dropped in, and a card back must not read as them.
TEST_F(AccessibleTable, EveryCardReadsWhatItShowsAtEveryFrame) {
    table.form.setMotionPacing(true);
    int frames = 0;
    int backsSeen = 0;
    auto readsAsShown = [&] {
        ++frames;
        for (const char* const& card : kCards) {
            // A hidden card (the deal's, before its back falls in) is no card.
            const QString picture = table.widget(card)->isVisible()
                                        ? table.widget(card)->property("picture").toString()
                                        : QString();
            QString seen = seenCard(picture);
            // While cards are held, a face says whether it is.
            const engine::TableState& state = table.form.machine().state();
            const int position = static_cast<int>(&card - kCards);
            if (state.phase == engine::Phase::Holding && seen.contains(QLatin1String(" of "))) {
                seen += state.held.test(static_cast<std::size_t>(position))
                            ? QStringLiteral(", held")
                            : QStringLiteral(", not held");
            }
            EXPECT_EQ(name(card), seen) << card << " at frame " << frames;
            backsSeen += seen == QLatin1String("card back") ? 1 : 0;
        }
        const QString gamble = table.widget("gamble")->property("picture").toString();
        if (table.widget("gamble")->isVisible() && !gamble.isEmpty()) {
            EXPECT_EQ(name("gamble"), seenCard(gamble)) << "at frame " << frames;
        }
        return !table.form.machine().inMotion();
    };
    auto play = [&](const char* control) {
        click(control);
        ASSERT_TRUE(QTest::qWaitFor(readsAsShown, 30000)) << control;
    };
    for (int game = 0; game < 40 && !HasFailure(); ++game) {
        play("coin1");
        play("Bild2");
        play("GIVE");
        if (table.form.machine().phase() == engine::Phase::Deciding) {
            play("Comm_Gamble");
            play("red");
            if (table.form.machine().phase() == engine::Phase::Gambling) {
                play("Comm_Take");
            }
            break;
        }
    }
    EXPECT_EQ(table.form.machine().phase(), engine::Phase::Idle) << "no game was won";
    EXPECT_GT(backsSeen, 0);
}

TEST_F(AccessibleTable, HoldingACardNamesItHeldAndSaysSo) {
    click("coin1");
    const QString first = seenCard(table.widget("Bild1")->property("picture").toString());
    const QString third = seenCard(table.widget("Bild3")->property("picture").toString());
    recorded().clear();

    click("Bild1");
    EXPECT_EQ(said(), first + ", held");
    click("Bild3");
    EXPECT_EQ(said(), third + ", held");
    EXPECT_EQ(name("Bild1"), first + ", held");
    EXPECT_TRUE(name("Bild2").endsWith(QLatin1String(", not held")));
    EXPECT_EQ(name("Bild3"), third + ", held");
    EXPECT_EQ(count("Bild1", QAccessible::NameChanged), 1);
    EXPECT_EQ(count("Bild2", QAccessible::NameChanged), 0);
    EXPECT_EQ(count("Bild3", QAccessible::NameChanged), 1);

    click("Bild3");
    EXPECT_EQ(said(), third + ", not held");
    EXPECT_EQ(name("Bild3"), third + ", not held");

    // A reader's own action holds a card as a click does.
    QAccessibleInterface* second = face("Bild2");
    second->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(table.form.model().Bild2.Top(), kHeldTop);
    EXPECT_TRUE(name("Bild2").endsWith(QLatin1String(", held")));

    // Once drawn, a card is its face alone: there is nothing more to hold.
    click("GIVE");
    for (const char* card : kCards) {
        EXPECT_EQ(name(card), seenCard(table.widget(card)->property("picture").toString())) << card;
    }
    // And the reader's action no longer holds it.
    const int top = table.form.model().Bild2.Top();
    second->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(table.form.model().Bild2.Top(), top);
}

TEST_F(AccessibleTable, ALostGameSaysGameOver) {
    ASSERT_TRUE(playUntil(false));
    recorded().clear();
    // The next lost game, from its deal: the banner goes, and comes back announced.
    ASSERT_TRUE(playUntil(false));
    EXPECT_TRUE(table.widget("GameOver")->isVisible());
    EXPECT_TRUE(said().contains(QLatin1String("No win, game over. Credits ")))
        << said().toStdString();
    EXPECT_EQ(litValueLabel(), nullptr);
    for (const char* label : kValueLabels) {
        EXPECT_FALSE(name(label).contains(QLatin1String("winning"))) << label;
    }
}

TEST_F(AccessibleTable, AWinMarksItsLineAndTakingItAnnouncesTheCredits) {
    ASSERT_TRUE(playUntil(true));
    const char* lit = litValueLabel();
    ASSERT_NE(lit, nullptr);
    for (const char* label : kValueLabels) {
        EXPECT_EQ(name(label).endsWith(QLatin1String(", winning hand")), label == lit) << label;
    }
    EXPECT_GE(count(lit, QAccessible::NameChanged), 1);
    const int win = table.widget(lit)->property("text").toInt();
    const int credits = table.widget("Wert_cr")->property("text").toInt();

    recorded().clear();
    click("Comm_Take");
    EXPECT_EQ(name("Wert_of_win"), QStringLiteral("Win %1").arg(win));
    EXPECT_EQ(name("Wert_cr"), QStringLiteral("Credits %1").arg(credits + win));
    EXPECT_EQ(lastValue("Wert_cr"), QVariant(credits + win));
    EXPECT_EQ(said(), QStringLiteral("You win %1. Credits %2.").arg(win).arg(credits + win));

    // The next deal greys the line, and the reader hears it is no longer the winner.
    recorded().clear();
    click("coin1");
    if (litValueLabel() != lit) {
        EXPECT_FALSE(name(lit).contains(QLatin1String("winning")));
        EXPECT_GE(count(lit, QAccessible::NameChanged), 1);
    }
}

TEST_F(AccessibleTable, TheGambleCardIsNamedByItsSuitAndColour) {
    ASSERT_TRUE(playUntil(true));
    click("Comm_Gamble");
    EXPECT_EQ(name("gamble"), "card back");
    EXPECT_EQ(description("gamble"), "gamble card");
    EXPECT_EQ(face("gamble")->role(), QAccessible::Graphic);

    recorded().clear();
    click("red");
    const QString picture = table.widget("gamble")->property("picture").toString();
    const bool red =
        picture.startsWith(QLatin1String("HERZ")) || picture.startsWith(QLatin1String("KARO"));
    const QString spoken = name("gamble");
    EXPECT_EQ(spoken, seenCard(picture));
    EXPECT_EQ(spoken.endsWith(QLatin1String(" of hearts")) ||
                  spoken.endsWith(QLatin1String(" of diamonds")),
              red)
        << spoken.toStdString();
    EXPECT_EQ(description("gamble"), red ? "gamble card, red" : "gamble card, black");
    EXPECT_GE(count("gamble", QAccessible::NameChanged), 1);
    EXPECT_GE(count("gamble", QAccessible::DescriptionChanged), 1);

    // A wrong guess leaves the line lit at 0, and says the win is gone.
    const char* lit = litValueLabel();
    ASSERT_NE(lit, nullptr);
    const bool lost = table.widget("GameOver")->isVisible();
    EXPECT_EQ(name(lit).endsWith(QLatin1String(", the win gambled away")), lost)
        << name(lit).toStdString();
    EXPECT_EQ(name(lit).endsWith(QLatin1String(", winning hand")), !lost);
    if (lost) {
        EXPECT_GE(count(lit, QAccessible::NameChanged), 1);
    }
}

}  // namespace
}  // namespace quorvel::testing
