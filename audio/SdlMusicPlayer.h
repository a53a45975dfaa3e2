#pragma once
// The music player on SDL_mixer's music stream, MIDI through its FluidSynth backend.
// SDL_mixer has one music stream, so one player at a time may be open.

#include "audio/MusicPlayer.h"

#include <atomic>
#include <memory>

namespace tavrix::audio {

class TSdlMusicPlayer final : public TMusicPlayer {
    Q_OBJECT

public:
    static constexpr const char* SoundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    explicit TSdlMusicPlayer(QObject* parent = nullptr);
    ~TSdlMusicPlayer() override;

protected:
    void DoOpen(const QString& fileName) override;
    void DoClose() override;
    bool DoStartFromBeginning(int run) override;
    void DoResume() override;
    void DoPause() override;
    bool RunFinished(int run) const override;

private:
    static void OnMusicFinished();

    struct TImpl;
    std::unique_ptr<TImpl> Impl;
    // Written by SDL_mixer's audio thread when a run ends; read on the GUI thread.
    std::atomic<int> ActiveRun{0};
    std::atomic<int> EndedRun{0};
};

}  // namespace tavrix::audio
