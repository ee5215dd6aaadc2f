// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/machine.h"
#include "engine/random.h"
#include "toolkit/components.h"
#include "toolkit/form1model.h"

#include "picturestore.h"
#include "windowdirectory.h"

namespace quorvel::table {

class Announcer;
class QtMediaPlayer;
class TableView;

// The machine's window. It owns the controls as the game sees them (the model),
// the game itself, the sound players and the view that shows it all. Its handlers
// only pass each event on to the game.
//
// Every widget is found by its design name as objectName; the members of the
// control array held1 are "held1(0)" .. "held1(4)".
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    // With another picture loader for the game than the program's own (tests).
    explicit Form1(std::unique_ptr<toolkit::PictureLoader> pictures, QWidget* parent = nullptr);
    // Knowing its windows from the start, the table's load step opens the start screen.
    explicit Form1(WindowDirectory& windows, QWidget* parent = nullptr);
    ~Form1() override;

    toolkit::Form1Model& model() { return model_; }
    engine::Machine& machine() { return machine_; }
    // The game's generator; tests replace it with one on a fixed clock, whose next
    // card a copy predicts.
    engine::Random& random() { return random_; }
    TableView& view() { return *view_; }
    const Announcer& announcer() const { return *announcer_; }
    QtMediaPlayer& mediaPlayer1() { return *mediaPlayer1_; }

    // The player's choices: the machine keeps them; these are its doors, the whole
    // value or one setting at a time. The table colour shows on the view; a background
    // picture that cannot be loaded is a toolkit::PictureError for the caller, and
    // then nothing changes.
    const engine::Settings& settings() const { return machine_.settings(); }
    void setSettings(const engine::Settings& settings);
    bool soundOn() const { return settings().soundOn; }
    void setSoundOn(bool on);
    // The game speed: 1 (slow), 50 (normal) or 100 (fast).
    int gameSpeed() const { return settings().speed; }
    void setGameSpeed(int speed);
    // The cover id, the card backs' resource number: "101", "103", "104" or "105".
    const std::string& cover() const { return settings().cover; }
    void setCover(std::string_view id);
    // The table colour, 0x00BBGGRR; black at start.
    toolkit::Colour backColor() const { return settings().backColour; }
    void setBackColor(toolkit::Colour colour);
    // Image2's picture from a file, loaded anew each time, or none for an empty path.
    void setBackgroundPicture(const std::string& path);

    // The windows the menu opens; without a directory those commands do nothing.
    void setWindowDirectory(WindowDirectory* directory) { windows_ = directory; }

    // Motions played by the view's clock; off for tests and benchmarks, where each
    // game step writes its motions at once and ends before its handler returns.
    void setMotionPacing(bool on);

signals:
    // The table is going, still whole: the windows that work on it go first.
    void unloading();

public slots:
    void Form_Load();

    void coin1_Click();
    void coin2_Click();
    void coin3_Click();
    void coin4_Click();
    void coin5_Click();
    void GIVE_Click();
    void Comm_Take_Click();
    void Comm_Gamble_Click();
    void red_Click();
    void Black_Click();
    void Bild1_MouseDown(Qt::MouseButton button);
    void Bild2_MouseDown(Qt::MouseButton button);
    void Bild3_Click();
    void Bild4_Click();
    void Bild5_Click();

    void EndGame_Click();
    void showhi_Click();
    void showstat_Click();
    void showmistakes_Click();
    void analysehand_Click();
    void backgroundpicture_Click();
    void backcolor_Click();
    void soundconf_Click();
    void deckblatt_Click();
    void gspeed_Click();
    void saveopt_Click();
    void ohelp_Click();
    void Info_Click();

    // The table takes none of the player's input: a game step runs or its motions
    // play, or a failed game is being given up.
    bool busy() const { return stepRunning_ || machine_.inMotion() || recovering_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Input for the table's controls and menu while its cards move is dropped.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The table's keys (form1keys.cpp): the digits, Enter, R, B, G and T, whatever
    // has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Form1(std::unique_ptr<toolkit::PictureLoader> pictures, WindowDirectory* windows,
          QWidget* parent);
    void fillScreenUnlessMaximised();
    void buildMenu();
    // Whether the machine allows a menu command now: none while a game step runs or
    // its motions play, whichever way the command came (a click, a key, a screen
    // reader's action).
    bool commandAllowed() const;
    // Shows a window of the layers above; the table is disabled until it closes.
    void openDialog(WindowDirectory::Window window, bool disableFirst);
    void connectControls();
    // The coins and the cards are five alike: each forwards its number here.
    void betCoins(int bet);
    void holdCard(int position);
    // A key stands for the button or card it names, and acts only where the machine
    // allows that action now; false for a key that is not the table's.
    bool playKey(const QKeyEvent& key);
    // The one way game code is run from an event: one at a time, none while the last
    // one's motions play; a failure that escapes the game is shown, a bet left open
    // goes back and the coins take the next game.
    void runGame(const std::function<void()>& action);
    // A game step has ended with its motions: the table takes input again.
    void endStep();
    // The game step that waited for its motions has ended.
    void stepEnded(const std::exception_ptr& failure);
    // A game step failed: the machine gives up its game; the player is told once the
    // ending has been shown.
    // Told from a motion's frame, the player hears of it once back in the event loop.
    void recoverFromFailure(const QString& reason, bool fromFrame);
    void tellRecovery();

    toolkit::Form1Model model_;
    engine::Random random_;
    PictureStore store_;
    std::unique_ptr<toolkit::PictureLoader> injectedPictures_;
    QtMediaPlayer* mediaPlayer1_;
    QtMediaPlayer* mediaPlayer2_;
    engine::Machine machine_;
    TableView* view_;
    WindowDirectory* windows_ = nullptr;
    bool maximiseChecked_ = false;
    bool stepRunning_ = false;
    bool recovering_ = false;
    QString failureReason_;
    std::int32_t givenBack_ = 0;
    // What a screen reader hears of each step.
    Announcer* announcer_;
};

}  // namespace quorvel::table
