// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tune rendered once, shared by the thread that renders it and the audio thread that
// plays it. The first pass sounds as the tune does from silence; every later pass begins
// with the tail of the pass before it (the last notes and the reverb dying away) folded
// in, so that one pass runs into the next without a seam.
//
// The beginning of a pass, where the tail is folded in, is kept as samples twice over (for
// the first pass and for the later ones); the rest is kept once, losslessly compressed with
// FLAC, which holds this music in about half the memory and decodes for a few hundredths of
// a percent of a core.

#include "audio/AudioDevice.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tavrix::audio {

class TPeakLimiter;

class TTuneLoop {
public:
    static constexpr int Rate = TAudioDevice::Frequency;
    // A longer tune is cut here.
    static constexpr long MaxFrames = 10L * 60 * Rate;
    // The tail of a pass is folded into this much of the next one at most.
    static constexpr long DefaultHeadFrames = 3L * Rate;

    // The compressed rest is kept in pieces of this size, and takes at most this much: room
    // for the longest tune even stored uncompressed by FLAC.
    static constexpr size_t PieceBytes = 65536;
    static constexpr size_t MaxBodyBytes = static_cast<size_t>(MaxFrames) * 4 * 102 / 100 + 4 * PieceBytes;

    enum class TFailure { None, SoundFont, Tune };

    // A complete loop as the tune cache keeps it.
    struct TParts {
        // The beginning of the first pass, as far as the tune reaches into the head.
        std::vector<int16_t> FirstHead;
        std::vector<int16_t> LaterHead;
        // The compressed rest in pieces of PieceBytes, the last one filled as far as BodyBytes.
        std::vector<std::unique_ptr<uint8_t[]>> Body;
        size_t BodyBytes = 0;
        long BodyFrames = 0;
        long PassFrames = 0;
    };

    explicit TTuneLoop(long headFrames = DefaultHeadFrames);
    ~TTuneLoop();
    TTuneLoop(const TTuneLoop&) = delete;
    TTuneLoop& operator=(const TTuneLoop&) = delete;

    // The renderer's side, from one thread.
    // Appends `frames` stereo frames of the first pass, under full scale; false once full.
    bool Append(const float* samples, long frames);
    // The first pass is all there: `tail` (stereo) sounds after its end. `limiter` goes on
    // from the end of the first pass into the beginning of the next.
    void Finish(const std::vector<float>& tail, TPeakLimiter& limiter);
    void Fail(TFailure failure, std::string libraryText);
    long FramesWritten() const { return Written; }
    // In place of Append and Finish, on a loop nothing was appended to: a loop rendered before
    // is complete at once. False, leaving the loop as it was, when the parts do not fit.
    bool Adopt(TParts parts);

    // The player's side, from any thread.
    bool Complete() const { return Done.load(std::memory_order_acquire); }
    // Frames in one pass; known once Complete.
    long Length() const { return Complete() ? PassFrames : -1; }
    long HeadFrames() const { return HeadLength; }
    // Copies the beginning of the first pass or of a later one from `frame` on, up to `count`
    // frames and never past the head or what is rendered of it; returns how many.
    long ReadHead(long frame, bool laterPass, int16_t* out, long count) const;
    // The compressed rest of a pass, as far as it is published: whole FLAC blocks only.
    long BodyFramesPublished() const { return BodyFrames.load(std::memory_order_acquire); }
    size_t BodyBytesPublished() const { return BodyBytes.load(std::memory_order_acquire); }
    // Copies published bytes of the compressed rest from `offset` on; returns how many.
    size_t ReadBody(size_t offset, uint8_t* out, size_t count) const;
    // Why nothing could be rendered, once Complete.
    TFailure Failure() const { return Complete() ? Failed : TFailure::None; }
    const std::string& FailureText() const { return FailedText; }
    // The heads of a complete loop, for the tune cache.
    std::span<const int16_t> FirstHeadSamples() const;
    std::span<const int16_t> LaterHeadSamples() const { return LaterHead; }

private:
    class TEncoder;

    void AppendBody(const float* samples, long frames);
    void AppendBytes(const uint8_t* bytes, size_t count, long frames);

    const long HeadLength;
    long Written = 0;
    std::vector<int16_t> FirstHead;
    std::atomic<long> HeadReady{0};
    // The compressed rest lies in pieces allocated as it is rendered, after the synthesiser's
    // own memory, so that memory can go back to the system once the synthesiser is gone.
    std::vector<std::unique_ptr<uint8_t[]>> Pieces;
    size_t BytesWritten = 0;
    long FramesEncoded = 0;
    std::atomic<size_t> BodyBytes{0};
    std::atomic<long> BodyFrames{0};
    std::unique_ptr<TEncoder> Encoder;
    // Set before Done is.
    std::vector<int16_t> LaterHead;
    long PassFrames = 0;
    TFailure Failed = TFailure::None;
    std::string FailedText;
    std::atomic<bool> Done{false};
};

}  // namespace tavrix::audio
