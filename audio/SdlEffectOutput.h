#pragma once
// Effects through SDL_mixer: one mixer channel kept for them, so a new effect cuts off
// the one still sounding, and the music, which has a stream of its own, is never touched.

#include "audio/EffectOutput.h"

#include <memory>
#include <string>

namespace tavrix::audio {

class TSdlEffectOutput final : public TEffectOutput {
public:
    // Effects are read from "<folder>/<stem>.wav", relative to the working directory.
    explicit TSdlEffectOutput(std::string folder = "Muzik");
    ~TSdlEffectOutput() override;
    TSdlEffectOutput(const TSdlEffectOutput&) = delete;
    TSdlEffectOutput& operator=(const TSdlEffectOutput&) = delete;

    // False on a machine with no sound device: every effect is then silent and Sync
    // returns at once.
    bool IsOpen() const;

    // Sync returns when the effect has ended: the game uses it as a pause.
    void Play(std::string_view stem, TSoundMode mode) override;

private:
    struct TImpl;
    std::unique_ptr<TImpl> Impl;
};

}  // namespace tavrix::audio
