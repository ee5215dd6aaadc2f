// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include "table/soundoutput.h"

namespace quorvel::table {
namespace {

class QtSoundEffect final : public SoundEffect {
public:
    explicit QtSoundEffect(const QString& path) { effect_.setSource(QUrl::fromLocalFile(path)); }
    ~QtSoundEffect() override { effect_.stop(); }
    QtSoundEffect(const QtSoundEffect&) = delete;
    QtSoundEffect& operator=(const QtSoundEffect&) = delete;

    void play() override { effect_.play(); }
    void stop() override { effect_.stop(); }
    bool failed() const override { return effect_.status() == QSoundEffect::Error; }
    bool playing() const override { return effect_.isPlaying(); }

private:
    QSoundEffect effect_;
};

}  // namespace

// The plugin the game loads when the first sound is handed to a player.
class QtSoundOutput : public QObject, public SoundOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuorvelSoundOutput_iid)
    Q_INTERFACES(quorvel::table::SoundOutput)

public:
    std::unique_ptr<SoundEffect> effect(const QString& path) override {
        return std::make_unique<QtSoundEffect>(path);
    }
};

}  // namespace quorvel::table

#include "qtsoundoutput.moc"
