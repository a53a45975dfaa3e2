// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Renders a MIDI tune once with FluidSynth into a TTuneLoop, on a thread of its own that
// runs at a low priority; the synthesiser and its SoundFont are let go as soon as the tune
// is rendered, so nothing synthesises while the game runs. With a cache folder, a tune
// rendered before is read from there instead, and a new rendering is kept there.

#include <QByteArray>

#include <atomic>
#include <string>
#include <thread>

namespace tavrix::audio {

class TTuneLoop;

class TTuneRenderer {
public:
    // An empty `cacheFolder`: no cache, the tune is rendered every time.
    TTuneRenderer(QByteArray midi, std::string soundFont, std::string cacheFolder, TTuneLoop& loop);
    // Stops a rendering still going on and waits for its thread.
    ~TTuneRenderer();
    TTuneRenderer(const TTuneRenderer&) = delete;
    TTuneRenderer& operator=(const TTuneRenderer&) = delete;

    // Whether the thread's work is over: the tune rendered or read, and kept.
    bool Done() const { return Finished.load(std::memory_order_acquire); }

private:
    std::atomic<bool> Cancelled{false};
    std::atomic<bool> Finished{false};
    std::thread Worker;
};

}  // namespace tavrix::audio
