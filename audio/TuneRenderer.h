#pragma once
// Renders a MIDI tune once with FluidSynth into a TTuneLoop, on a thread of its own that
// runs at a low priority; the synthesiser and its SoundFont are let go as soon as the tune
// is rendered, so nothing synthesises while the game runs.

#include <QByteArray>

#include <atomic>
#include <string>
#include <thread>

namespace tavrix::audio {

class TTuneLoop;

class TTuneRenderer {
public:
    TTuneRenderer(QByteArray midi, std::string soundFont, TTuneLoop& loop);
    // Stops a rendering still going on and waits for its thread.
    ~TTuneRenderer();
    TTuneRenderer(const TTuneRenderer&) = delete;
    TTuneRenderer& operator=(const TTuneRenderer&) = delete;

private:
    std::atomic<bool> Cancelled{false};
    std::thread Worker;
};

}  // namespace tavrix::audio
