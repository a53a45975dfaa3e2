// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/EffectOutput.h"

#include <utility>

namespace tavrix::audio {

bool SoundOn = true;

namespace {
TEffectOutput* InstalledOutput = nullptr;
}  // namespace

TEffectOutput* InstallEffectOutput(TEffectOutput* output)
{
    return std::exchange(InstalledOutput, output);
}

void PlayEffect(std::string_view stem, TSoundMode mode)
{
    if (!SoundOn || InstalledOutput == nullptr)
        return;
    InstalledOutput->Play(stem, mode);
}

void ExpectEffects(bool inGame)
{
    if (InstalledOutput != nullptr)
        InstalledOutput->Expect(inGame && SoundOn);
}

}  // namespace tavrix::audio
