// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundplugin.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <future>
#include <system_error>

#include "ui/pluginfolder.h"

namespace quorvel::table {
namespace {

// Mapping the library and what it needs (Qt Multimedia, the sound server's client,
// the codecs) is the costly part, and it may run on any thread; the plugin's object
// is made on the event loop's thread afterwards, where it has to live.
bool mapLibrary(const QString& path) {
    QPluginLoader loader(path);
    return loader.load();
}

std::future<bool>& mapping() {
    static std::future<bool> future;
    return future;
}

// Once the library is mapped, the plugin's object is made on the event loop's
// thread in a moment of its own, so that the first sound played finds it ready.
void makeOutputWhenMapped() {
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    using namespace std::chrono_literals;
    QTimer::singleShot(20ms, QCoreApplication::instance(), [] {
        if (mapping().wait_for(0s) == std::future_status::ready) {
            soundOutput();
        } else {
            makeOutputWhenMapped();
        }
    });
}

}  // namespace

QString soundPluginPath() {
    return pluginFolder() + QStringLiteral("/libquorvel_sound.so");
}

void prepareSoundOutput() {
    std::future<bool>& future = mapping();
    if (future.valid()) {
        return;
    }
    try {
        future = std::async(std::launch::async, mapLibrary, soundPluginPath());
    } catch (const std::system_error&) {
        // No thread to spare: soundOutput() loads it when the first sound plays.
        return;
    }
    makeOutputWhenMapped();
}

SoundOutput* soundOutput() {
    static SoundOutput* const output = []() -> SoundOutput* {
        std::future<bool>& future = mapping();
        if (future.valid()) {
            future.wait();
        }
        QPluginLoader loader(soundPluginPath());
        if (auto* sound = qobject_cast<SoundOutput*>(loader.instance())) {
            return sound;
        }
        std::fprintf(stderr, "quorvel: the game plays without sound: %s\n",
                     qPrintable(loader.errorString()));
        return nullptr;
    }();
    return output;
}

}  // namespace quorvel::table
