// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The music player on SDL_mixer's music stream. Open reads the MIDI file and has it
// rendered once by FluidSynth on a thread of its own, or read from the cache folder where it
// was kept at an earlier start; SDL_mixer's music hook then plays the rendered tune, and at
// its end goes straight on into the next pass by itself. SDL_mixer has one music stream, so
// one player at a time may be open.
//
// The player holds the sound device from Open for as long as the tune sounds: stopped, or
// ended with nobody to start it again, it lets the device go.

#include "audio/MusicPlayer.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace tavrix::audio {

// The most of a tune file that is read: the shipped tune is 13 KB, and anything in the sound
// folder may stand in its place.
inline constexpr uint64_t MaxTuneBytes = uint64_t{1} << 20;

class TSdlMusicPlayer final : public TMusicPlayer {
    Q_OBJECT

public:
    static constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    // An empty `cacheFolder`: no cache, the tune is rendered at every Open.
    explicit TSdlMusicPlayer(const QString& soundFont = DefaultSoundFont, const QString& cacheFolder = {},
                             QObject* parent = nullptr);
    ~TSdlMusicPlayer() override;

    TMusicError UnplayableError() const override;

    // Whether the tune has been rendered, or read from the cache, and the synthesiser let go.
    bool Rendered() const;
    // Whether the player holds the sound device now.
    bool HoldsDevice() const;

protected:
    void DoOpen(const QString& fileName) override;
    void DoClose() override;
    bool DoStartFromBeginning(int run) override;
    void DoResume() override;
    void DoPause() override;
    bool RunFinished(int run) const override;
    double SoundedSeconds(int run) const override;
    void DoSettleEnd() override;

private:
    static void OnMusic(void* player, unsigned char* stream, int bytes);
    bool HoldDevice();
    void LetDeviceGoUnlessSounding();

    struct TImpl;
    std::unique_ptr<TImpl> Impl;
};

}  // namespace tavrix::audio
