#pragma once
#include "audio/RecordingEffectOutput.h"

// Every effect the windows start during a test, in order.
extern TRecordingEffectOutput* RecordedEffects;
