// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads passes of a rendered loop in order, for the audio thread: the head as it is kept,
// the rest decoded from FLAC block by block as it is needed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tavrix::audio {

class TTuneLoop;

class TLoopReader {
public:
    // Sets up the decoder: the allocations happen here, not on the audio thread.
    explicit TLoopReader(const TTuneLoop& loop);
    ~TLoopReader();
    TLoopReader(const TLoopReader&) = delete;
    TLoopReader& operator=(const TLoopReader&) = delete;

    // Copies frames of a pass from `frame` on into `out`, at most `count`, never past what is
    // rendered; returns how many. Reads go forward, or back to the beginning of a pass.
    long Read(long frame, bool laterPass, int16_t* out, long count);

private:
    struct TDecoder;

    long ReadBody(long bodyFrame, int16_t* out, long count);
    void Rewind();
    bool DecodeNextBlock();
    size_t FeedDecoder(uint8_t* out, size_t count);
    void TakeBlock(const int32_t* const channels[], long frames);

    const TTuneLoop& Loop;
    std::unique_ptr<TDecoder> Decoder;
    size_t BytesFed = 0;
    bool MetadataRead = false;
    // The last decoded block: body frames [BlockStart, DecodedFrames).
    std::vector<int16_t> Block;
    long BlockStart = 0;
    long DecodedFrames = 0;
};

}  // namespace tavrix::audio
