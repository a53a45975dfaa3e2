#pragma once
// The six windows, created once at start-up in their order and destroyed at the end.

#include <memory>

class TMusicPlayer;

// Each window's creation has finished before the next one is created.
void CreateWindows(std::unique_ptr<TMusicPlayer> muzik);
void DestroyWindows();
