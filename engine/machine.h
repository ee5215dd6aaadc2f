// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/components.h"
#include "toolkit/form1model.h"

#include "advice.h"
#include "gameobserver.h"
#include "gamestep.h"
#include "legality.h"
#include "motionplan.h"
#include "paytable.h"
#include "random.h"
#include "settings.h"
#include "tablestate.h"

namespace quorvel::engine {

enum class GambleChoice { Red, Black };

// The game as the table window plays it. It keeps its own state (phase, settings,
// hand, holds, result, win and bet) and shows it on the window's controls, which
// report each change to whatever presents them; it never reads its state back from
// them. The window's event handlers call the player's actions here.
//
// What may be done now is allowed(state()): each action refuses what it excludes,
// without a change, a write to the table or a sound. An action runs until it must
// wait for a motion to be shown, and returns; its rule goes on when the motion player
// has played the motion. Until the action has ended the machine is in motion and
// refuses the next one. Without a motion player every motion is written at once and
// every action ends before it returns.
class Machine {
public:
    Machine(toolkit::Form1Model& form, toolkit::MediaPlayer& player,
            toolkit::PictureLoader& pictures, Random& random);

    // Those who watch the games (the meters, what a screen reader hears), told in the
    // order they came. Whatever one throws stays with it: the others are told, and
    // the game goes on as if nobody watched.
    void addObserver(GameObserver* observer);
    void removeObserver(GameObserver* observer);

    // What the windows read. The phase is set by the rules as they change it, so it
    // reads right inside a handler too.
    Phase phase() const { return state_.phase; }
    const TableState& state() const { return state_; }
    const Settings& settings() const { return settings_; }

    // Where the advice before the draw finds the holds' values; nullptr for none. With
    // the advice on (Settings::advice, read as each deal begins), the deal's end names
    // the best hold on Signatur, and DRAW with a hold worth less is held back once.
    void setAdvice(std::shared_ptr<const Advice> advice) { advice_ = std::move(advice); }

    // Who shows the motions over time; nullptr writes them at once.
    void setMotionPlayer(MotionPlayer* player) { motions_ = player; }
    // An action is under way, or waits for a motion to be shown: the player's next
    // action is refused until it has ended.
    bool inMotion() const { return state_.inMotion; }
    // Told when an action that waited for a motion has ended, with its failure if it
    // failed. An action that ends before it returns throws its failure instead.
    void setStepListener(std::function<void(std::exception_ptr)> listener) {
        stepEnded_ = std::move(listener);
    }

    // The one door for the player's choices. The background picture is loaded when
    // its file changes, or always when asked (a picture assigned anew may have changed
    // on disk). One that cannot be loaded is a toolkit::PictureError for the caller,
    // and then nothing changes.
    enum class PictureLoad { WhenChanged, Always };
    void setSettings(const Settings& settings, PictureLoad load = PictureLoad::WhenChanged);

    // What the player does. A coin bets 1..5 and deals; a card (0..4) is held or let
    // go; DRAW draws; the win is taken, or gambled a turn at a time. Each is refused
    // where allowed() excludes it, during a motion as well.
    void placeBet(int bet);
    void toggleHold(int position);
    void draw();
    void takeWin();
    void startGamble();
    void gambleTurn(GambleChoice choice);

    // An action failed and the game cannot go on: it ends as every game ends, and
    // only the stake left open (TableState::openStake) goes back into the credits.
    // Returns what went back; the ending's banner may still be dropping, as any
    // ending's.
    std::int32_t abandonGame();

private:
    friend class MachineProbe;  // tests: a hand dealt to order, the rules' single steps

    // Runs an action's step if allowed names it: the machine is in motion from
    // before the step's first line to its end. Done at once, its failure is thrown;
    // waiting, it is kept until it ends and then reported.
    template <typename Rule>
    void act(bool allowedNow, Rule rule) {
        if (!allowedNow) {
            return;
        }
        state_.inMotion = true;
        GameStep step;
        try {
            step = rule();
        } catch (...) {
            // Only the step's frame failed to be made: nothing of the rule ran.
            state_.inMotion = false;
            throw;
        }
        start(std::move(step));
    }
    void start(GameStep step);

    // Waits for a motion to be played: by the player over time, or written at once.
    class Played {
    public:
        Played(MotionPlayer* player, Motion motion) : player_(player), motion_(std::move(motion)) {}
        bool await_ready() {
            if (player_ == nullptr || motion_.empty()) {
                motion_.applyAll();
                return true;
            }
            return false;
        }
        void await_suspend(std::coroutine_handle<> step) {
            player_->play(std::move(motion_), [this, step](std::exception_ptr failure) {
                failure_ = std::move(failure);
                step.resume();
            });
        }
        void await_resume() const {
            if (failure_) {
                std::rethrow_exception(failure_);
            }
        }

    private:
        MotionPlayer* player_;
        Motion motion_;
        std::exception_ptr failure_;
    };
    Played play(Motion motion) { return Played(motions_, std::move(motion)); }

    // The actions' steps.
    GameStep placeBetStep(int bet);
    GameStep drawStep();
    GameStep takeWinStep();
    GameStep startGambleStep();
    GameStep gambleTurnStep(GambleChoice choice);

    // The deal: the second half of every bet, its block run once more on a failure.
    GameStep deal();
    GameStep dealBlock();
    void drawFiveCards();

    // Card pictures, each loaded anew. A picture the resources lack is a
    // toolkit::PictureError that reaches the caller.
    void showCardFace(int position, int code);
    void showGambleFace(int code);
    void showCardBack(toolkit::Image& image);
    // What the picture control shows, for the card places and the gamble card.
    Showing* showingOf(const toolkit::Image& image);

    // Motions and banners: counted steps of speedStep twips (motions.h).
    GameStep flyInBacks();
    GameStep showGameOverBanner();
    GameStep showYouWinBanner();
    // How a game's ending leaves the banners: YOU WIN! or GAME OVER, and the signature.
    GameStep showWonEnding();
    GameStep showLostEnding();
    // The end of a gamble, won or lost: Comm_Take off and red and Black at rest.
    void closeGamble();
    // red and Black between gambles: off, in their idle colours.
    void restRedAndBlack();

    // The advice before the draw: given as a deal ends, ended as the draw begins or
    // the game is given up, when Signatur shows its own words again.
    void adviseDeal();
    void endAdvice();
    // The advice's line for the deal on the table, in the words of the advice given.
    std::string bestLine() const;
    std::string costLine(unsigned held) const;

    // Lights and pays the first winning category of the hand.
    void evaluateHand();
    // The start of a game and of a draw: no card held, no HELD mark shown.
    void clearHolds();

    // Sounds, each played only with the sound on.
    void playSound(toolkit::MediaPlayer& player, std::string_view name);
    void pickTakeSound();
    void pickLoseSound();
    void pickGambleWinSound();

    // speedStep := the game speed, never below one twip.
    void readSpeedStep();
    // The window's hidden holders show the settings for the windows that read them.
    void showSettings(const Settings* previous);

    // The one way the observers are called. An observer only watches (meters, a
    // strategy analyser on a thread of its own), so its failure must never stop a
    // game half-way: a win unpaid, a finished deal voided.
    template <typename Call>
    void tellObserver(Call call) noexcept {
        // A copy: an observer may come or go while it is told.
        const std::vector<GameObserver*> told = observers_;
        for (GameObserver* observer : told) {
            try {
                call(*observer);
            } catch (...) {
                // Its own affair; the game owes it nothing.
            }
        }
    }

    toolkit::Form1Model& form_;
    toolkit::MediaPlayer& player_;
    toolkit::PictureLoader& pictures_;
    Random& random_;
    std::vector<GameObserver*> observers_;
    MotionPlayer* motions_ = nullptr;
    std::function<void(std::exception_ptr)> stepEnded_;
    Settings settings_;
    TableState state_;
    std::shared_ptr<const Advice> advice_;
    // The advice of the deal on the table, from its end to its draw.
    std::optional<HoldAdvice> dealAdvice_;
    // Signatur's own words, which the advice borrows the line from.
    std::string signature_;
    // The action under way while it waits for its motions.
    GameStep running_;
};

}  // namespace quorvel::engine
