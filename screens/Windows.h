#pragma once
// The six windows, created once at start-up in their order and destroyed at the end.

#include <memory>

namespace tavrix::audio {
class TMusicPlayer;
}  // namespace tavrix::audio

namespace tavrix::screens {

// Each window's creation has finished before the next one is created.
void CreateWindows(std::unique_ptr<audio::TMusicPlayer> muzik);
void DestroyWindows();

}  // namespace tavrix::screens
