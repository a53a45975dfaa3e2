// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sound effects by stem: the switch, the output in use and the one call the game makes.

#include <string_view>

namespace tavrix::audio {

enum class TSoundMode { Async, Sync };

// Effects sound only while this is true; the settings dialog's "Звук" box writes it.
extern bool SoundOn;

// Where effects go: the SDL mixer in the game, a recorder in tests.
class TEffectOutput {
public:
    virtual ~TEffectOutput() = default;
    virtual void Play(std::string_view stem, TSoundMode mode) = 0;
    // Whether effects may come now. While none can, an output may let its device go.
    virtual void Expect(bool expected) { static_cast<void>(expected); }
};

// Makes `output` (may be null: silence) the one PlayEffect uses; returns the one it replaces.
TEffectOutput* InstallEffectOutput(TEffectOutput* output);

// Plays "Muzik/<stem>.wav" through the installed output, unless SoundOn is false.
void PlayEffect(std::string_view stem, TSoundMode mode);

// Effects come only in a game, from "старт" until the menu is back, and only with SoundOn, which
// cannot change meanwhile: the installed output hears when one begins and ends.
void ExpectEffects(bool inGame);

// Installs an output for the life of a scope and puts the previous one back.
class TEffectOutputScope {
public:
    explicit TEffectOutputScope(TEffectOutput& output) : Previous(InstallEffectOutput(&output)) {}
    ~TEffectOutputScope() { InstallEffectOutput(Previous); }
    TEffectOutputScope(const TEffectOutputScope&) = delete;
    TEffectOutputScope& operator=(const TEffectOutputScope&) = delete;

private:
    TEffectOutput* Previous;
};

}  // namespace tavrix::audio
