#pragma once
#include "audio/RecordingEffectOutput.h"

namespace tavrix::screens {

// Every effect the windows start during a test, in order.
extern audio::TRecordingEffectOutput* RecordedEffects;

}  // namespace tavrix::screens
