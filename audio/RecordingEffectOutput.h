#pragma once
// An effect output for tests: it plays nothing and remembers every effect it was given.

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

    const std::vector<TPlayedEffect>& Played() const { return PlayedEffects; }
    void Clear() { PlayedEffects.clear(); }

private:
    std::vector<TPlayedEffect> PlayedEffects;
};

}  // namespace tavrix::audio
