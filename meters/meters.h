// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "engine/analyzercache.h"
#include "engine/gameobserver.h"
#include "engine/sessionstatistics.h"
#include "saved/records.h"

namespace quorvel::engine {
class Machine;
}

namespace quorvel::meters {

// The meters of this run: the statistics of every game and the strategy analysis
// behind them, and the records of every session. They live as long as the program,
// watch the machine of the table that is open, save each game as it ends (once the
// game has settled: no motion plays then) and tell their windows.
class Meters : public QObject {
    Q_OBJECT

public:
    explicit Meters(QObject* parent = nullptr);
    // With another way to build the strategy tables than the analyser's own (tests).
    explicit Meters(engine::AnalyzerCache::Builder buildTables, QObject* parent = nullptr);
    ~Meters() override;
    Meters(const Meters&) = delete;
    Meters& operator=(const Meters&) = delete;

    // Watches the machine's games from now on, as its one observer.
    void watch(engine::Machine& machine);
    // Stops watching; the machine goes on without an observer.
    void stopWatching();
    // The machine is gone: there is nothing left to tell it.
    void machineGone() { machine_ = nullptr; }

    // Keeps the records of every session in the folder from now on: reads what
    // earlier sessions saved, and saves each game as it ends. Until then, and without
    // it, the records are this session's, in memory.
    void keepRecordsIn(const QString& folder);
    const saved::Records& records() const { return records_; }
    // Writes what a game's save could not, waiting longer for another program's save:
    // as the program ends.
    void saveNow();

    const engine::SessionStatistics& statistics() const { return *statistics_; }
    const engine::AnalyzerCache& analysis() const { return analysis_; }
    // Every session's figures, biggest wins and costly holds, this one's included.
    saved::LifetimeStatistics allStatistics() const { return records_.statistics(); }
    saved::HighscoreTable allHighscores() const { return records_.highscores(); }
    saved::MistakeList allMistakes() const { return records_.mistakes(); }
    // This run's name among the sessions of the review of mistakes: its costly holds
    // are kept with it.
    const QString& sessionId() const { return sessionId_; }

    // Clears the statistics of every session, this one's too, the high scores or the
    // review of mistakes; each leaves the others alone. False with the reason when the
    // saved file could not be cleared: then nothing changes.
    bool clearStatistics(QString* problem = nullptr);
    bool clearHighscores(QString* problem = nullptr);
    bool clearMistakes(QString* problem = nullptr);

signals:
    void gameEnded();
    // The statistics, the high scores or the review of mistakes were cleared.
    void cleared();
    // Something the player should know about the saved records; each is said once.
    void notice(const QString& text);

private:
    // The machine's observer: the session's statistics see every game through it, and
    // the meters save each as it ends.
    class Observer : public engine::GameObserver {
    public:
        explicit Observer(Meters& meters) : meters_(meters) {}
        void betPlaced(int bet) override;
        void handDrawn(const std::array<engine::CardCode, 5>& dealt, unsigned heldMask,
                       std::optional<engine::Category> category, std::int32_t win) override;
        void holdAdvised(bool corrected) override;
        void gambleTurnPlayed(bool won, std::int32_t winAfter) override;
        void gameEnded(std::int32_t collected, std::int32_t credits) override;
        void gameAbandoned(std::int32_t refunded, std::int32_t credits) override;

    private:
        Meters& meters_;
    };

    std::unique_ptr<engine::SessionStatistics> newStatistics();
    // The ended game's share of the session's figures, saved with its win.
    void saveGame(std::int32_t collected, std::int32_t credits);
    void passOnNotices();

    engine::Machine* machine_ = nullptr;
    engine::AnalyzerCache analysis_;
    std::unique_ptr<engine::SessionStatistics> statistics_;
    saved::Records records_;
    // The session's figures as far as the records have them.
    saved::LifetimeStatistics recorded_;
    // How many of the session statistics' costly holds the records have: a count, as
    // the statistics keep only their newest.
    long mistakesRecorded_ = 0;
    const QString sessionId_;

    // The game under way, from its bet to its end: its win's entry in the high scores,
    // and what a session started afresh in its middle takes over.
    struct OpenGame {
        int bet = 0;
        struct Drawn {
            std::array<engine::CardCode, 5> dealt{};
            unsigned heldMask = 0;
            std::optional<engine::Category> category;
            std::int32_t win = 0;
        };
        // Whether a held-back draw was then made with a hold worth the best.
        std::optional<bool> advised;
        std::optional<Drawn> drawn;
        int doublings = 0;
    };
    std::optional<OpenGame> open_;
    Observer observer_{*this};
};

}  // namespace quorvel::meters
