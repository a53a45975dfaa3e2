// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/TuneLoop.h"

#include "audio/PeakLimiter.h"

#include <FLAC/stream_encoder.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tavrix::audio {

namespace {
constexpr int FlacLevel = 5;

int16_t ToSample(float value)
{
    return static_cast<int16_t>(std::clamp(std::lround(value * 32768.0f), -32768L, 32767L));
}
}  // namespace

// FLAC's encoder, handing every block it finishes to the loop.
class TTuneLoop::TEncoder {
public:
    explicit TEncoder(TTuneLoop& loop) : Loop(loop), Encoder(FLAC__stream_encoder_new())
    {
        FLAC__stream_encoder_set_channels(Encoder, 2);
        FLAC__stream_encoder_set_bits_per_sample(Encoder, 16);
        FLAC__stream_encoder_set_sample_rate(Encoder, Rate);
        FLAC__stream_encoder_set_compression_level(Encoder, FlacLevel);
        FLAC__stream_encoder_init_stream(Encoder, &TEncoder::OnWrite, nullptr, nullptr, nullptr, this);
    }

    ~TEncoder() { FLAC__stream_encoder_delete(Encoder); }
    TEncoder(const TEncoder&) = delete;
    TEncoder& operator=(const TEncoder&) = delete;

    void Encode(const int16_t* samples, long frames)
    {
        Buffer.assign(samples, samples + 2 * frames);
        FLAC__stream_encoder_process_interleaved(Encoder, Buffer.data(), static_cast<uint32_t>(frames));
    }

    void Finish() { FLAC__stream_encoder_finish(Encoder); }

private:
    static FLAC__StreamEncoderWriteStatus OnWrite(const FLAC__StreamEncoder*, const FLAC__byte bytes[], size_t count,
                                                  uint32_t frames, uint32_t, void* encoder)
    {
        static_cast<TEncoder*>(encoder)->Loop.AppendBytes(bytes, count, frames);
        return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
    }

    TTuneLoop& Loop;
    FLAC__StreamEncoder* Encoder;
    std::vector<FLAC__int32> Buffer;
};

TTuneLoop::TTuneLoop(long headFrames)
    : HeadLength(std::max(headFrames, 1L)), FirstHead(static_cast<size_t>(2 * HeadLength)),
      Pieces(MaxBodyBytes / PieceBytes)
{}

TTuneLoop::~TTuneLoop() = default;

bool TTuneLoop::Append(const float* samples, long frames)
{
    const long kept = std::min(frames, MaxFrames - Written);
    const long head = std::clamp(HeadLength - Written, 0L, kept);
    for (long i = 0; i < 2 * head; ++i)
        FirstHead[static_cast<size_t>(2 * Written + i)] = ToSample(samples[i]);
    Written += head;
    HeadReady.store(Written, std::memory_order_release);
    AppendBody(samples + 2 * head, kept - head);
    return kept == frames;
}

void TTuneLoop::AppendBody(const float* samples, long frames)
{
    if (frames <= 0)
        return;
    if (!Encoder)
        Encoder = std::make_unique<TEncoder>(*this);
    std::vector<int16_t> converted(static_cast<size_t>(2 * frames));
    std::transform(samples, samples + 2 * frames, converted.begin(), ToSample);
    Encoder->Encode(converted.data(), frames);
    Written += frames;
}

void TTuneLoop::AppendBytes(const uint8_t* bytes, size_t count, long frames)
{
    for (size_t done = 0; done < count;) {
        std::unique_ptr<uint8_t[]>& piece = Pieces[BytesWritten / PieceBytes];
        if (!piece)
            piece = std::make_unique_for_overwrite<uint8_t[]>(PieceBytes);
        const size_t at = BytesWritten % PieceBytes;
        const size_t n = std::min(count - done, PieceBytes - at);
        std::memcpy(piece.get() + at, bytes + done, n);
        done += n;
        BytesWritten += n;
    }
    FramesEncoded += frames;
    // Metadata comes with no frames; a block is published whole.
    BodyBytes.store(BytesWritten, std::memory_order_release);
    BodyFrames.store(FramesEncoded, std::memory_order_release);
}

void TTuneLoop::Finish(const std::vector<float>& tail, TPeakLimiter& limiter)
{
    if (Encoder) {
        Encoder->Finish();
        Encoder.reset();
    }
    const long headFrames = std::min({static_cast<long>(tail.size() / 2), Written, HeadLength});
    std::vector<float> head(static_cast<size_t>(2 * headFrames));
    for (size_t i = 0; i < head.size(); ++i)
        head[i] = FirstHead[i] / 32768.0f + tail[i];
    limiter.Process(head.data(), static_cast<int>(headFrames));
    LaterHead.resize(head.size());
    std::transform(head.begin(), head.end(), LaterHead.begin(), ToSample);
    PassFrames = Written;
    Done.store(true, std::memory_order_release);
}

void TTuneLoop::Fail(TFailure failure, std::string libraryText)
{
    Encoder.reset();
    Failed = failure;
    FailedText = std::move(libraryText);
    PassFrames = 0;
    Done.store(true, std::memory_order_release);
}

bool TTuneLoop::Adopt(TParts parts)
{
    const auto headFrames = static_cast<long>(parts.FirstHead.size() / 2);
    const size_t pieces = (parts.BodyBytes + PieceBytes - 1) / PieceBytes;
    const bool fits =
        Written == 0 && !Complete() && parts.PassFrames > 0 && parts.PassFrames <= MaxFrames &&
        parts.FirstHead.size() % 2 == 0 && parts.LaterHead.size() % 2 == 0 &&
        headFrames == std::min(parts.PassFrames, HeadLength) &&
        static_cast<long>(parts.LaterHead.size() / 2) <= headFrames &&
        parts.BodyFrames == parts.PassFrames - headFrames && (parts.BodyFrames == 0) == (pieces == 0) &&
        parts.Body.size() == pieces && pieces <= Pieces.size() &&
        std::all_of(parts.Body.begin(), parts.Body.end(), [](const auto& piece) { return piece != nullptr; });
    if (!fits)
        return false;
    std::copy(parts.FirstHead.begin(), parts.FirstHead.end(), FirstHead.begin());
    std::move(parts.Body.begin(), parts.Body.end(), Pieces.begin());
    Written = parts.PassFrames;
    BytesWritten = parts.BodyBytes;
    FramesEncoded = parts.BodyFrames;
    LaterHead = std::move(parts.LaterHead);
    PassFrames = parts.PassFrames;
    HeadReady.store(headFrames, std::memory_order_release);
    BodyBytes.store(BytesWritten, std::memory_order_release);
    BodyFrames.store(FramesEncoded, std::memory_order_release);
    Done.store(true, std::memory_order_release);
    return true;
}

std::span<const int16_t> TTuneLoop::FirstHeadSamples() const
{
    const long frames = std::min(HeadReady.load(std::memory_order_acquire), HeadLength);
    return std::span(FirstHead).first(static_cast<size_t>(2 * frames));
}

long TTuneLoop::ReadHead(long frame, bool laterPass, int16_t* out, long count) const
{
    const bool complete = Complete();
    const long folded = complete && laterPass ? static_cast<long>(LaterHead.size() / 2) : 0;
    const std::vector<int16_t>& head = frame < folded ? LaterHead : FirstHead;
    const long end = frame < folded ? folded : HeadReady.load(std::memory_order_acquire);
    const long n = std::min(count, end - frame);
    if (n <= 0)
        return 0;
    std::memcpy(out, head.data() + 2 * frame, static_cast<size_t>(n) * 2 * sizeof(int16_t));
    return n;
}

size_t TTuneLoop::ReadBody(size_t offset, uint8_t* out, size_t count) const
{
    const size_t end = std::min(offset + count, BodyBytesPublished());
    size_t done = 0;
    while (offset + done < end) {
        const size_t at = (offset + done) % PieceBytes;
        const size_t n = std::min(end - offset - done, PieceBytes - at);
        std::memcpy(out + done, Pieces[(offset + done) / PieceBytes].get() + at, n);
        done += n;
    }
    return done;
}

}  // namespace tavrix::audio
