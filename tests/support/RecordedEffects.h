// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "audio/RecordingEffectOutput.h"

namespace tavrix::screens {

// Every effect the windows start during a test, in order.
extern audio::TRecordingEffectOutput* RecordedEffects;

}  // namespace tavrix::screens
