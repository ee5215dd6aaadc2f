// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table played by keys alone: Tab along the live cards and buttons, Space to
// press one, a focus that follows the game from button to button, and the keys that
// stand for a button or card whatever has the focus.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QTest>
#include <string>
#include <vector>

#include "engine/random.h"
#include "machineprobe.h"
#include "table/announcer.h"
#include "table/controlwidgets.h"
#include "table/picturebutton.h"
#include "table/tableaccessibility.h"
#include "table/windowdirectory.h"

#include "cards.h"
#include "tablewindow.h"

namespace quorvel::testing {
namespace {

struct KeyboardTable : TableWindow {
    KeyboardTable() {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QString focused() const {
        const QWidget* widget = QApplication::focusWidget();
        return widget == nullptr ? QStringLiteral("(none)") : widget->objectName();
    }

    void press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : &form, key);
    }
};

TEST(TableKeyboard, TabGoesAlongTheLiveButtonsAsTheyStandLeftToRight) {
    KeyboardTable table;
    table.widget("coin5")->setFocus(Qt::TabFocusReason);
    // At rest only the coins live, so Tab turns round among them.
    QStringList visited;
    for (int i = 0; i < 5; ++i) {
        table.press(Qt::Key_Tab);
        visited << table.focused();
    }
    EXPECT_EQ(visited.join(QLatin1Char(' ')), QStringLiteral("coin4 coin3 coin2 coin1 coin5"));

    // With every button live, Tab visits them all in the order they stand.
    for (toolkit::CommandButton* button : table.form.model().buttons()) {
        button->setEnabled(true);
    }
    table.widget("coin5")->setFocus(Qt::TabFocusReason);
    visited.clear();
    for (int i = 0; i < 10; ++i) {
        table.press(Qt::Key_Tab);
        visited << table.focused();
    }
    EXPECT_EQ(visited.join(QLatin1Char(' ')),
              QStringLiteral("coin4 coin3 coin2 coin1 GIVE red Comm_Gamble Black Comm_Take coin5"));
}

// When the focused button dies, the focus goes to the next live one in Tab order
// once the change is done; when none lives, it waits for the next that comes alive.
TEST(TableKeyboard, FocusLeavesADyingButtonForTheNextLiveOne) {
    struct Row {
        const char* label;
        const char* focused;
        std::vector<const char*> live;  // besides the focused one, before it dies
        std::vector<const char*> comesAlive;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {"next in order", "coin3", {"coin2", "coin1"}, {}, "coin2"},
        {"round the end", "Comm_Take", {"coin5", "coin1"}, {}, "coin5"},
        {"over dead ones", "GIVE", {"Comm_Take"}, {}, "Comm_Take"},
        {"waits for the next alive", "coin1", {}, {"GIVE"}, "GIVE"},
        {"waits, then the next after it", "GIVE", {}, {"coin5", "Comm_Gamble"}, "Comm_Gamble"},
    };
    for (const Row& row : rows) {
        KeyboardTable table;
        toolkit::Form1Model& model = table.form.model();
        for (toolkit::CommandButton* button : model.buttons()) {
            button->setEnabled(false);
        }
        auto control = [&model](const char* name) {
            return static_cast<toolkit::CommandButton*>(model.find(name));
        };
        control(row.focused)->setEnabled(true);
        for (const char* name : row.live) {
            control(name)->setEnabled(true);
        }
        table.widget(row.focused)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(table.focused().toStdString(), row.focused) << row.label;

        control(row.focused)->setEnabled(false);
        QApplication::processEvents();
        for (const char* name : row.comesAlive) {
            control(name)->setEnabled(true);
        }
        QApplication::processEvents();
        EXPECT_EQ(table.focused().toStdString(), row.expected) << row.label;
    }
}

TEST(TableKeyboard, TheFocusMarkShowsAfterTabAndGoesWithTheMouse) {
    KeyboardTable table;
    auto* coin5 = table.widget<table::PictureButton>("coin5");
    auto* coin4 = table.widget<table::PictureButton>("coin4");
    coin5->setFocus(Qt::MouseFocusReason);
    table.press(Qt::Key_Tab);
    ASSERT_EQ(table.focused(), QStringLiteral("coin4"));
    EXPECT_TRUE(coin4->showsFocusMark());

    QTest::mousePress(coin4, Qt::LeftButton);
    QTest::mouseRelease(coin4, Qt::LeftButton);
    EXPECT_FALSE(table.focused() == QStringLiteral("coin4") && coin4->showsFocusMark());
    EXPECT_FALSE(coin5->showsFocusMark());
}

// Space presses the focused button; the focus then stands on what the game offers
// next. Games are played until one was taken and one gambled.
TEST(TableKeyboard, GamesUpToTheHoldsATakeAndAGambleByKeysAlone) {
    KeyboardTable table;
    table.widget("coin5")->setFocus(Qt::TabFocusReason);
    bool taken = false;
    bool gambled = false;
    for (int game = 0; game < 300 && !(taken && gambled); ++game) {
        ASSERT_EQ(table.form.machine().phase(), engine::Phase::Idle);
        ASSERT_TRUE(table.focused().startsWith(QLatin1String("coin")))
            << table.focused().toStdString();
        table.press(Qt::Key_Space);
        ASSERT_EQ(table.form.machine().phase(), engine::Phase::Holding);
        ASSERT_EQ(table.focused(), QStringLiteral("GIVE"));
        table.press(Qt::Key_Space);
        if (table.form.machine().phase() == engine::Phase::Idle) {
            continue;
        }
        ASSERT_EQ(table.form.machine().phase(), engine::Phase::Deciding);
        ASSERT_EQ(table.focused(), QStringLiteral("Comm_Gamble"));
        if (!taken) {
            table.press(Qt::Key_Tab);  // over the dead Black to TAKE WIN
            ASSERT_EQ(table.focused(), QStringLiteral("Comm_Take"));
            table.press(Qt::Key_Space);
            taken = true;
        } else {
            table.press(Qt::Key_Space);
            ASSERT_EQ(table.form.machine().phase(), engine::Phase::Gambling);
            ASSERT_EQ(table.focused(), QStringLiteral("Black"));
            table.press(Qt::Key_Space);
            gambled = true;
            if (table.form.machine().phase() != engine::Phase::Idle) {
                table.press(Qt::Key_Tab);
                ASSERT_EQ(table.focused(), QStringLiteral("Comm_Take"));
                table.press(Qt::Key_Space);
            }
        }
    }
    EXPECT_TRUE(taken && gambled);
}

using engine::Phase;

// A table whose games are the same at every run: two of them given the same input
// deal the same cards.
struct FixedTable : KeyboardTable {
    FixedTable() {
        form.random() = engine::Random(2026, [] { return std::uint64_t{7}; });
        form.setSoundOn(false);
        // Paced motions then end soon; a key sent as one starts still finds it moving.
        form.setGameSpeed(100);
    }

    void click(const char* name) { QTest::mouseClick(widget(name), Qt::LeftButton); }

    // The dealt hand replaced by one of these cards, all five held and drawn: the
    // draw keeps them, and the game ends as they decide.
    void drawHeld(const char* cards) {
        const auto wanted = hand(cards);
        std::copy(wanted.begin(), wanted.end(),
                  engine::MachineProbe(form.machine()).state().hand.begin());
        for (const char* card : kCards) {
            click(card);
        }
        click("GIVE");
    }

    bool rest() {
        return QTest::qWaitFor([this] { return !form.machine().inMotion(); }, 30000);
    }
};

constexpr const char* kLosing = "2H 5D 9S JC KH";
constexpr const char* kJacks = "JH JD 2S 5C 9H";

// Holds the table as an open settings dialog does, showing nothing; keeps which
// windows it was asked to show.
class DialogsShowNothing : public table::WindowDirectory {
public:
    QWidget* load(Window) override { return nullptr; }
    void show(Window window) override { shown.push_back(window); }
    void unload(Window) override {}
    bool isOpen(Window) const override { return false; }

    std::vector<Window> shown;
};

TEST(TableKeyboard, TheDealtCardsAreFocusStopsLeftToRightBeforeTheCoins) {
    FixedTable table;
    table.click("coin1");
    ASSERT_EQ(table.form.machine().phase(), Phase::Holding);
    table.widget("GIVE")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        table.press(Qt::Key_Tab);
        visited << table.focused();
    }
    EXPECT_EQ(visited.join(QLatin1Char(' ')), QStringLiteral("Bild1 Bild2 Bild3 Bild4 Bild5 GIVE"));
    visited.clear();
    for (int i = 0; i < 2; ++i) {
        table.press(Qt::Key_Backtab);
        visited << table.focused();
    }
    EXPECT_EQ(visited.join(QLatin1Char(' ')), QStringLiteral("Bild5 Bild4"));

    // With every button live too, the cards come between the last button and the coins.
    for (toolkit::CommandButton* button : table.form.model().buttons()) {
        button->setEnabled(true);
    }
    table.widget("Comm_Take")->setFocus(Qt::TabFocusReason);
    visited.clear();
    for (int i = 0; i < 7; ++i) {
        table.press(Qt::Key_Tab);
        visited << table.focused();
    }
    EXPECT_EQ(visited.join(QLatin1Char(' ')),
              QStringLiteral("Bild1 Bild2 Bild3 Bild4 Bild5 coin5 coin4"));
}

// The draw closes the cards; the focus on one goes on to what the game offers next:
// CHANCE after a win, the coin of the bet just lost, which Space bets again.
TEST(TableKeyboard, TheFocusOnACardGoesOnWhenTheDrawClosesTheCards) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    for (const Row& row : {Row{kLosing, "coin1"}, Row{kJacks, "Comm_Gamble"}}) {
        FixedTable table;
        table.click("coin1");
        const auto wanted = hand(row.hand);
        std::copy(wanted.begin(), wanted.end(),
                  engine::MachineProbe(table.form.machine()).state().hand.begin());
        table.widget("Bild2")->setFocus(Qt::TabFocusReason);
        for (Qt::Key key :
             {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_Return}) {
            table.press(key);
        }
        QApplication::processEvents();
        EXPECT_NE(table.form.machine().phase(), Phase::Holding) << row.hand;
        EXPECT_EQ(table.focused().toStdString(), row.expected) << row.hand;
    }
}

TEST(TableKeyboard, ACardShowsTheFocusMarkAfterTabAndNotAfterAClick) {
    FixedTable table;
    table.click("coin1");
    auto* first = table.widget<table::ImageWidget>("Bild1");
    auto* second = table.widget<table::ImageWidget>("Bild2");
    const QImage unmarked = first->grab().toImage();
    table.widget("GIVE")->setFocus(Qt::MouseFocusReason);
    table.press(Qt::Key_Tab);
    ASSERT_EQ(table.focused(), QStringLiteral("Bild1"));
    EXPECT_TRUE(first->showsFocusMark());
    EXPECT_NE(first->grab().toImage(), unmarked) << "no mark painted";

    // A click holds a card and leaves the focus where it was, unmarked.
    table.click("Bild2");
    EXPECT_TRUE(table.form.machine().state().held.test(1));
    EXPECT_EQ(table.focused(), QStringLiteral("Bild1"));
    EXPECT_FALSE(first->showsFocusMark());
    EXPECT_FALSE(second->showsFocusMark());
    EXPECT_EQ(first->grab().toImage(), unmarked);
}

// A player who bet by Space and holds by clicks draws by Space: the clicks leave the
// focus on DRAW.
TEST(TableKeyboard, ClicksOnTheCardsLeaveTheFocusOnDraw) {
    FixedTable table;
    table.widget("coin5")->setFocus(Qt::TabFocusReason);
    table.press(Qt::Key_Space);
    ASSERT_EQ(table.focused(), QStringLiteral("GIVE"));
    table.click("Bild1");
    table.click("Bild3");
    EXPECT_EQ(table.focused(), QStringLiteral("GIVE"));
    table.press(Qt::Key_Space);
    EXPECT_NE(table.form.machine().phase(), Phase::Holding) << "Space did not draw";
    EXPECT_EQ(table.form.machine().state().held.to_string(), "00101");
}

// A screen reader hears the card the focus stands on by its face and its hold, and
// Space holds it.
TEST(TableKeyboard, AFocusedCardReadsByItsFaceAndHold) {
    FixedTable table;
    table.click("coin1");
    table.widget("GIVE")->setFocus(Qt::TabFocusReason);
    table.press(Qt::Key_Tab);
    table.press(Qt::Key_Tab);
    ASSERT_EQ(table.focused(), QStringLiteral("Bild2"));
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(table.widget("Bild2"));
    ASSERT_NE(card, nullptr);
    const QString face = seenCard(table.widget("Bild2")->property("picture").toString());
    EXPECT_EQ(card->role(), QAccessible::Button);
    EXPECT_EQ(card->text(QAccessible::Name), face + ", not held");
    EXPECT_TRUE(card->state().focusable);
    EXPECT_TRUE(card->state().focused);
    table.press(Qt::Key_Space);
    EXPECT_EQ(card->text(QAccessible::Name), face + ", held");
    EXPECT_EQ(table.form.announcer().lastSaid(), face + ", held");
    EXPECT_TRUE(card->state().focused) << "the held card keeps the focus";
}

// A key held down acts once, as a button held down does: the card does not flicker
// up and down.
TEST(TableKeyboard, AKeyHeldDownActsOnce) {
    FixedTable table;
    table.click("coin1");
    auto hold = [&table](QWidget* target, Qt::Key key) {
        for (bool repeated : {false, true, true, true}) {
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeated);
            QApplication::sendEvent(target, &down);
        }
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &up);
    };
    hold(table.widget("GIVE"), Qt::Key_2);
    table.widget("Bild4")->setFocus(Qt::TabFocusReason);
    hold(table.widget("Bild4"), Qt::Key_Space);
    EXPECT_EQ(table.form.machine().state().held.to_string(), "01010");
    EXPECT_EQ(table.form.machine().phase(), Phase::Holding);
}

// Where a row's game stands when its key or its click comes.
enum class Stage {
    FirstIdle,       // no game yet
    IdleAfterThree,  // a game of three coins lost
    Holding,
    Deciding,  // a pair of jacks drawn
    Gambling,
    Drawing,        // the draw's cards still move (paced)
    Ending,         // the win taken, its banner still drops (paced)
    DialogIdle,     // a settings dialog holds the table at rest
    DialogHolding,  // ... while the cards wait to be held
};

struct KeyRow {
    Stage stage;
    const char* focus;   // where the focus stands, "" for nowhere in the table
    const char* keys;    // as the player types them
    const char* clicks;  // the same by the mouse, "" for nothing at all
    bool acts;           // whether the click changes the game
};

Qt::Key keyNamed(const QString& name) {
    static const std::pair<const char*, Qt::Key> kKeys[] = {
        {"1", Qt::Key_1},         {"2", Qt::Key_2},         {"3", Qt::Key_3},
        {"4", Qt::Key_4},         {"5", Qt::Key_5},         {"Return", Qt::Key_Return},
        {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}, {"R", Qt::Key_R},
        {"B", Qt::Key_B},         {"G", Qt::Key_G},         {"T", Qt::Key_T},
    };
    for (const auto& [text, key] : kKeys) {
        if (name == QLatin1String(text)) {
            return key;
        }
    }
    ADD_FAILURE() << "no key " << name.toStdString();
    return Qt::Key_unknown;
}

// The game's state and where its cards stand.
std::string seen(table::Form1& form) {
    const engine::TableState& state = form.machine().state();
    std::string text = "phase " + std::to_string(static_cast<int>(state.phase)) + ", credits " +
                       std::to_string(state.credits) + ", bet " + std::to_string(state.bet) +
                       ", win " + std::to_string(state.winAmount) + ", held " +
                       state.held.to_string() + ", hand";
    for (engine::CardCode card : state.hand) {
        text += " " + std::to_string(card);
    }
    text += ", tops";
    for (int position = 0; position < 5; ++position) {
        text += " " + std::to_string(form.model().card(position).Top());
    }
    return text;
}

class KeysByPhase : public ::testing::Test {
protected:
    // Brings the table to the row's stage with the focus where the row puts it.
    void bringTo(FixedTable& table, const KeyRow& row) {
        const bool dialog = row.stage == Stage::DialogIdle || row.stage == Stage::DialogHolding;
        switch (row.stage) {
            case Stage::FirstIdle:
            case Stage::DialogIdle:
                break;
            case Stage::IdleAfterThree:
                table.click("coin3");
                table.drawHeld(kLosing);
                break;
            case Stage::Holding:
            case Stage::Drawing:
            case Stage::DialogHolding:
                table.click("coin1");
                break;
            case Stage::Deciding:
            case Stage::Gambling:
            case Stage::Ending:
                table.click("coin1");
                table.drawHeld(kJacks);
                if (row.stage == Stage::Gambling) {
                    table.click("Comm_Gamble");
                }
                break;
        }
        if (row.stage == Stage::Drawing || row.stage == Stage::Ending) {
            table.form.setMotionPacing(true);
            if (row.stage == Stage::Drawing) {
                table.form.GIVE_Click();
            } else {
                table.form.Comm_Take_Click();
            }
            ASSERT_TRUE(table.form.machine().inMotion());
        }
        if (*row.focus == '\0') {
            if (QWidget* focused = QApplication::focusWidget()) {
                focused->clearFocus();
            }
        } else {
            QWidget* focus = table.widget(row.focus);
            focus->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(focus->hasFocus()) << row.focus << " takes no focus";
        }
        if (dialog) {
            table.form.setWindowDirectory(&dialogs_);
            table.form.findChild<QAction*>(QStringLiteral("gspeed"))->trigger();
            ASSERT_FALSE(table.form.isEnabled());
        }
    }

    // The row's keys, each to whatever has the focus (the window when nothing has).
    static void type(FixedTable& table, const KeyRow& row) {
        for (const QString& name : QString::fromLatin1(row.keys).split(QLatin1Char(' '))) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused != nullptr ? focused : &table.form, keyNamed(name),
                            name == QLatin1String("Enter") ? Qt::KeypadModifier : Qt::NoModifier);
        }
    }

    static void click(FixedTable& table, const KeyRow& row) {
        for (const QString& name :
             QString::fromLatin1(row.clicks).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            table.click(name.toLatin1().constData());
        }
    }

    // What each way leaves once the cards rest: by the keys, by the clicks, by nothing.
    struct Outcomes {
        std::string keyed, clicked, untouched;
    };
    Outcomes play(const KeyRow& row) {
        Outcomes outcomes;
        for (std::string* outcome : {&outcomes.keyed, &outcomes.clicked, &outcomes.untouched}) {
            FixedTable table;
            bringTo(table, row);
            if (outcome == &outcomes.keyed) {
                type(table, row);
            } else if (outcome == &outcomes.clicked) {
                click(table, row);
            }
            EXPECT_TRUE(table.rest()) << "the cards never came to rest";
            *outcome = seen(table.form);
        }
        return outcomes;
    }

    void check(const std::vector<KeyRow>& rows) {
        for (const KeyRow& row : rows) {
            const Outcomes outcomes = play(row);
            const std::string label = std::string(row.keys) + " at stage " +
                                      std::to_string(static_cast<int>(row.stage)) +
                                      ", focus on \"" + row.focus + "\"";
            EXPECT_EQ(outcomes.keyed, outcomes.clicked) << label;
            EXPECT_EQ(outcomes.clicked != outcomes.untouched, row.acts) << label;
        }
    }

protected:
    DialogsShowNothing dialogs_;
};

// Each key does what a click on the button or card it stands for does, whatever has
// the focus: the digits bet at rest and hold while the cards wait, Enter bets the
// last bet again, draws, then takes the win; R, B, G and T play the gamble.
TEST_F(KeysByPhase, AKeyDoesWhatTheClickItStandsForDoes) {
    check({
        {Stage::FirstIdle, "coin5", "1", "coin1", true},
        {Stage::FirstIdle, "coin5", "3", "coin3", true},
        {Stage::FirstIdle, "coin5", "5", "coin5", true},
        {Stage::FirstIdle, "", "2", "coin2", true},
        {Stage::FirstIdle, "coin5", "Return", "", false},  // no last bet yet
        {Stage::FirstIdle, "coin5", "R", "", false},
        {Stage::FirstIdle, "coin5", "B", "", false},
        {Stage::FirstIdle, "coin5", "G", "", false},
        {Stage::FirstIdle, "coin5", "T", "", false},
        {Stage::FirstIdle, "coin4", "Space", "coin4", true},

        {Stage::IdleAfterThree, "coin1", "Return", "coin3", true},
        {Stage::IdleAfterThree, "coin1", "Enter", "coin3", true},
        {Stage::IdleAfterThree, "", "Return", "coin3", true},
        {Stage::IdleAfterThree, "coin1", "4", "coin4", true},

        {Stage::Holding, "GIVE", "1", "Bild1", true},
        {Stage::Holding, "GIVE", "2", "Bild2", true},
        {Stage::Holding, "GIVE", "3", "Bild3", true},
        {Stage::Holding, "GIVE", "4", "Bild4", true},
        {Stage::Holding, "GIVE", "5", "Bild5", true},
        {Stage::Holding, "GIVE", "2 4", "Bild2 Bild4", true},
        {Stage::Holding, "GIVE", "3 3", "Bild3 Bild3", false},  // held and let go
        {Stage::Holding, "GIVE", "Return", "GIVE", true},
        {Stage::Holding, "GIVE", "Enter", "GIVE", true},
        {Stage::Holding, "GIVE", "2 5 Return", "Bild2 Bild5 GIVE", true},
        {Stage::Holding, "GIVE", "Space", "GIVE", true},
        {Stage::Holding, "GIVE", "R", "", false},
        {Stage::Holding, "GIVE", "B", "", false},
        {Stage::Holding, "GIVE", "G", "", false},
        {Stage::Holding, "GIVE", "T", "", false},
        {Stage::Holding, "Bild3", "Space", "Bild3", true},
        {Stage::Holding, "Bild3", "4", "Bild4", true},
        {Stage::Holding, "Bild3", "Return", "GIVE", true},
        {Stage::Holding, "", "5", "Bild5", true},

        // After a winning draw the focus stands on CHANCE: Space gambles, Enter takes.
        {Stage::Deciding, "Comm_Gamble", "Return", "Comm_Take", true},
        {Stage::Deciding, "Comm_Gamble", "Space", "Comm_Gamble", true},
        {Stage::Deciding, "Comm_Gamble", "G", "Comm_Gamble", true},
        {Stage::Deciding, "Comm_Gamble", "T", "Comm_Take", true},
        {Stage::Deciding, "Comm_Take", "G", "Comm_Gamble", true},
        {Stage::Deciding, "Comm_Gamble", "R", "", false},
        {Stage::Deciding, "Comm_Gamble", "B", "", false},
        {Stage::Deciding, "Comm_Gamble", "3", "", false},

        {Stage::Gambling, "Black", "R", "red", true},
        {Stage::Gambling, "Black", "B", "Black", true},
        {Stage::Gambling, "", "R", "red", true},
        {Stage::Gambling, "Comm_Take", "B", "Black", true},
        {Stage::Gambling, "Black", "Return", "Comm_Take", true},
        {Stage::Gambling, "Black", "T", "Comm_Take", true},
        {Stage::Gambling, "Black", "Space", "Black", true},
        {Stage::Gambling, "Black", "G", "", false},
        {Stage::Gambling, "Black", "2", "", false},
    });
}

// While the cards move, or a dialog holds the table, a key is refused as the click
// it stands for is.
TEST_F(KeysByPhase, AKeyIsRefusedWhereItsClickIs) {
    check({
        {Stage::Drawing, "GIVE", "2", "Bild2", false},
        {Stage::Drawing, "GIVE", "Return", "GIVE", false},
        {Stage::Drawing, "GIVE", "Space", "GIVE", false},
        {Stage::Drawing, "", "4", "Bild4", false},
        {Stage::Ending, "", "5", "coin5", false},
        {Stage::Ending, "", "Return", "coin1", false},
        {Stage::Ending, "coin2", "Space", "coin2", false},
        {Stage::DialogIdle, "coin5", "5", "coin5", false},
        {Stage::DialogIdle, "coin5", "Space", "coin5", false},
        {Stage::DialogHolding, "GIVE", "2", "Bild2", false},
        {Stage::DialogHolding, "Bild2", "Space", "Bild2", false},
        {Stage::DialogHolding, "GIVE", "Return", "GIVE", false},
    });
}

// F1 and Ctrl+Q, the desktop's keys for the help and for quitting, act as their menu
// entries do: between games and in one, never while the cards move or a dialog holds
// the table.
TEST_F(KeysByPhase, TheDesktopsKeysActOnlyWhereTheirEntriesWould) {
    using Window = table::WindowDirectory::Window;
    const std::pair<Stage, bool> moments[] = {
        {Stage::FirstIdle, true},      {Stage::Holding, true}, {Stage::Deciding, true},
        {Stage::Drawing, false},       {Stage::Ending, false}, {Stage::DialogIdle, false},
        {Stage::DialogHolding, false},
    };
    for (const auto& [stage, acts] : moments) {
        for (const char* key : {"F1", "Ctrl+Q"}) {
            FixedTable table;
            bringTo(table, KeyRow{stage, "", "", "", acts});
            table.form.setWindowDirectory(&dialogs_);
            dialogs_.shown.clear();
            QTest::keySequence(&table.form, QKeySequence::fromString(QLatin1String(key)));
            const bool helped = dialogs_.shown == std::vector<Window>{Window::frmBrowser};
            const bool quit = !table.form.isVisible();
            const std::string moment =
                "stage " + std::to_string(static_cast<int>(stage)) + ", key " + key;
            EXPECT_EQ(helped, acts && std::string_view(key) == "F1") << moment;
            EXPECT_EQ(quit, acts && std::string_view(key) == "Ctrl+Q") << moment;
            ASSERT_TRUE(table.rest());
        }
    }
}

}  // namespace
}  // namespace quorvel::testing
