// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Effects through SDL_mixer: one mixer channel kept for them, so a new effect cuts off
// the one still sounding, and the music, which has a stream of its own, is never touched.
//
// The output holds the sound device only while effects are expected (a game is played with
// sound on) or one is sounding; otherwise it lets the device go, and with the music off too
// SDL's audio thread stops. An effect played while none is expected opens the device itself.

#include "audio/EffectOutput.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tavrix::audio {

// The most of an effect's file that is read: the longest shipped effect is under 200 KB.
inline constexpr uint64_t MaxEffectBytes = uint64_t{4} << 20;

class TSdlEffectOutput final : public TEffectOutput {
public:
    // Effects are read from "<folder>/<stem>.wav", relative to the working directory.
    explicit TSdlEffectOutput(std::string folder = "Muzik");
    ~TSdlEffectOutput() override;
    TSdlEffectOutput(const TSdlEffectOutput&) = delete;
    TSdlEffectOutput& operator=(const TSdlEffectOutput&) = delete;

    // Whether the output holds the sound device now. Where there is none, every effect is
    // silent and Sync returns at once.
    bool IsOpen() const;

    // Sync returns when the effect has ended: the game uses it as a pause. A file that cannot
    // be read as a sound plays the default beep.
    void Play(std::string_view stem, TSoundMode mode) override;
    // Expected: the device opens now, ahead of the first effect. Not: it closes once the last
    // effect has ended.
    void Expect(bool expected) override;

private:
    struct TImpl;
    std::unique_ptr<TImpl> Impl;
};

}  // namespace tavrix::audio
