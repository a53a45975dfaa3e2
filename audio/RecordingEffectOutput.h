// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An effect output for tests: it plays nothing and remembers every effect it was given, and
// whether effects are expected.

#include "audio/EffectOutput.h"

#include <string>
#include <vector>

namespace tavrix::audio {

struct TPlayedEffect {
    std::string Stem;
    TSoundMode Mode;
    bool operator==(const TPlayedEffect&) const = default;
};

class TRecordingEffectOutput final : public TEffectOutput {
public:
    void Play(std::string_view stem, TSoundMode mode) override { PlayedEffects.push_back({std::string(stem), mode}); }
    void Expect(bool expected) override { Expecting = expected; }

    const std::vector<TPlayedEffect>& Played() const { return PlayedEffects; }
    bool Expected() const { return Expecting; }
    void Clear()
    {
        PlayedEffects.clear();
        Expecting = false;
    }

private:
    std::vector<TPlayedEffect> PlayedEffects;
    bool Expecting = false;
};

}  // namespace tavrix::audio
