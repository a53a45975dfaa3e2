#include "audio/Effects.h"

#include <utility>

namespace tavrix::audio {

bool SoundOn = true;

namespace {
TEffectOutput* installedOutput = nullptr;
}

TEffectOutput* InstallEffectOutput(TEffectOutput* output)
{
    return std::exchange(installedOutput, output);
}

void PlayEffect(std::string_view stem, TSoundMode mode)
{
    if (!SoundOn || installedOutput == nullptr)
        return;
    installedOutput->Play(stem, mode);
}

} // namespace tavrix::audio
