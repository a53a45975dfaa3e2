// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/LoopReader.h"

#include "audio/TuneLoop.h"

#include <FLAC/stream_decoder.h>

#include <algorithm>
#include <cstring>

namespace tavrix::audio {

namespace {
// FLAC's largest block at the encoder's level: decoding then never allocates.
constexpr size_t UsualBlockFrames = 4608;
}  // namespace

struct TLoopReader::TDecoder {
    explicit TDecoder(TLoopReader& reader) : Handle(FLAC__stream_decoder_new())
    {
        FLAC__stream_decoder_init_stream(Handle, OnRead, nullptr, nullptr, nullptr, nullptr, OnWrite, nullptr, OnError,
                                         &reader);
    }
    ~TDecoder() { FLAC__stream_decoder_delete(Handle); }
    TDecoder(const TDecoder&) = delete;
    TDecoder& operator=(const TDecoder&) = delete;

    static FLAC__StreamDecoderReadStatus OnRead(const FLAC__StreamDecoder*, FLAC__byte bytes[], size_t* count,
                                                void* reader)
    {
        *count = static_cast<TLoopReader*>(reader)->FeedDecoder(bytes, *count);
        // Only whole published blocks are ever asked for, so nothing left means the end.
        return *count == 0 ? FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM : FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
    }

    static FLAC__StreamDecoderWriteStatus OnWrite(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                  const FLAC__int32* const channels[], void* reader)
    {
        static_cast<TLoopReader*>(reader)->TakeBlock(channels, static_cast<long>(frame->header.blocksize));
        return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    }

    static void OnError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

    FLAC__StreamDecoder* Handle;
};

TLoopReader::TLoopReader(const TTuneLoop& loop) : Loop(loop), Decoder(std::make_unique<TDecoder>(*this))
{
    Block.reserve(2 * UsualBlockFrames);
}

TLoopReader::~TLoopReader() = default;

long TLoopReader::Read(long frame, bool laterPass, int16_t* out, long count)
{
    const long head = Loop.HeadFrames();
    if (frame < head)
        return Loop.ReadHead(frame, laterPass, out, std::min(count, head - frame));
    return ReadBody(frame - head, out, count);
}

long TLoopReader::ReadBody(long bodyFrame, int16_t* out, long count)
{
    if (bodyFrame < BlockStart)
        Rewind();
    while (bodyFrame >= DecodedFrames)
        if (!DecodeNextBlock())
            return 0;
    const long n = std::min(count, DecodedFrames - bodyFrame);
    std::memcpy(out, Block.data() + 2 * (bodyFrame - BlockStart), static_cast<size_t>(n) * 2 * sizeof(int16_t));
    return n;
}

void TLoopReader::Rewind()
{
    FLAC__stream_decoder_reset(Decoder->Handle);
    BytesFed = 0;
    MetadataRead = false;
    Block.clear();
    BlockStart = 0;
    DecodedFrames = 0;
}

bool TLoopReader::DecodeNextBlock()
{
    // The encoder publishes whole blocks: one not decoded yet is there entirely.
    if (DecodedFrames >= Loop.BodyFramesPublished())
        return false;
    if (!MetadataRead) {
        if (!FLAC__stream_decoder_process_until_end_of_metadata(Decoder->Handle))
            return false;
        MetadataRead = true;
    }
    const long before = DecodedFrames;
    if (!FLAC__stream_decoder_process_single(Decoder->Handle) ||
        FLAC__stream_decoder_get_state(Decoder->Handle) == FLAC__STREAM_DECODER_END_OF_STREAM) {
        Rewind();
        return false;
    }
    return DecodedFrames > before;
}

size_t TLoopReader::FeedDecoder(uint8_t* out, size_t count)
{
    const size_t n = Loop.ReadBody(BytesFed, out, count);
    BytesFed += n;
    return n;
}

void TLoopReader::TakeBlock(const int32_t* const channels[], long frames)
{
    Block.resize(static_cast<size_t>(2 * frames));
    for (long i = 0; i < frames; ++i) {
        Block[static_cast<size_t>(2 * i)] = static_cast<int16_t>(channels[0][i]);
        Block[static_cast<size_t>(2 * i + 1)] = static_cast<int16_t>(channels[1][i]);
    }
    BlockStart = DecodedFrames;
    DecodedFrames += frames;
}

}  // namespace tavrix::audio
