// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first sound's latency: from the first play request (a winning hand's
// "WInner.wav") to the sound playing, as the sound object reports it. Run from the
// build folder, with or without a sound server:
//   bench/sound_bench
// As in a game, the deal has handed its sound over some time before; that is when
// the sound plugin starts loading.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

#include "table/qtmediaplayer.h"
#include "toolkit/soundnames.h"

#include "benchsupport.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/../data"));
    namespace sounds = quorvel::toolkit::sounds;
    quorvel::table::QtMediaPlayer player(QStringLiteral("MediaPlayer1"),
                                         QString::fromLatin1(sounds::kStandby.data()));
    QElapsedTimer clock;
    clock.start();
    player.setFileName(sounds::kCard);
    const double handOverMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    // The fastest deal and draw before a win: about 0.3 s and 0.5 s.
    quorvel::bench::settle(800);

    player.setFileName(sounds::kWinner);
    clock.restart();
    const bool requested = player.play();
    const double requestMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    while (requested && !player.playing() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const double playingMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("sound handed over by the deal: %.2f ms on the event loop\n", handOverMs);
    std::printf("first play request of %s: returns after %.2f ms, %s after %.1f ms\n",
                sounds::kWinner.data(), requestMs, player.playing() ? "playing" : "NOT playing",
                playingMs);
    return player.playing() ? 0 : 1;
}
