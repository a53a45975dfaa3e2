// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The readers behind the sound checks must reject what is broken, or the
// checks of the real files could pass on garbage.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SmfReader.h"
#include "WavReader.h"

namespace tavrix::assets {

namespace {

// Casting to a byte keeps the low eight bits of the shifted value, so the lowest byte goes out
// first, as RIFF numbers need: 22050 is 0x5622 and becomes 22 56 00 00 in hex with size 4. A size
// above 4 would shift a 32-bit value by 32 or more, which C++ leaves undefined.
void AppendLittle(TBytes& out, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Writes just the characters, with no length and no closing zero, so a chunk name must bring its
// own padding, as "fmt " does with its space.
void AppendTag(TBytes& out, std::string_view tag)
{
    for (char c : tag)
        out.push_back(static_cast<std::uint8_t>(c));
}

// A mono 16-bit 22050 Hz file holding the given samples.
TBytes TinyWav(const std::vector<std::int16_t>& samples)
{
    // The appends below fix the offsets that RejectsBrokenFiles pokes at: WAVE at 8, the format
    // code at 20, the byte rate at 28, the bits at 34, the data tag at 36 and its size at 40. A
    // field added or moved here shifts those targets.
    TBytes out;
    AppendTag(out, "RIFF");
    // The RIFF size leaves out the first eight bytes, the tag and the size itself. With four
    // samples the file has 52 bytes and this field says 44.
    AppendLittle(out, static_cast<std::uint32_t>(36 + 2 * samples.size()), 4);
    AppendTag(out, "WAVE");
    AppendTag(out, "fmt ");
    AppendLittle(out, 16, 4);
    AppendLittle(out, 1, 2);          // PCM
    AppendLittle(out, 1, 2);          // channels
    AppendLittle(out, 22050, 4);      // rate
    AppendLittle(out, 22050 * 2, 4);  // byte rate
    AppendLittle(out, 2, 2);          // block align
    AppendLittle(out, 16, 2);         // bits
    AppendTag(out, "data");
    AppendLittle(out, static_cast<std::uint32_t>(2 * samples.size()), 4);
    // Going through uint16_t keeps the bit pattern of negative samples: -32768 becomes 0x8000 and
    // is written as 00 80.
    for (std::int16_t s : samples)
        AppendLittle(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

TEST(WavReader, ReadsTheSamplesOfAWellFormedFile)
{
    // Both ends of the 16-bit range are among the samples, so a reader that swapped the bytes or
    // lost the sign would give other values.
    const auto wav = ParseWav(TinyWav({0, 1000, -32768, 32767}));
    EXPECT_EQ(wav.Channels, 1);
    EXPECT_EQ(wav.SampleRate, 22050);
    EXPECT_EQ(wav.Samples, (std::vector<std::int16_t>{0, 1000, -32768, 32767}));
}

TEST(WavReader, RejectsBrokenFiles)
{
    // Each entry changes one thing in an otherwise sound file, so the name printed on failure
    // tells which check let it through. The extra byte of "riff size wrong" leaves the header
    // alone: the file grows to 53 bytes while the size field still accounts for 52.
    const std::vector<std::pair<const char*, std::function<void(TBytes&)>>> breakages = {
        {"not RIFF", [](TBytes& b) { b[0] = 'X'; }},
        {"not WAVE", [](TBytes& b) { b[8] = 'X'; }},
        {"float samples", [](TBytes& b) { b[20] = 3; }},
        {"8-bit samples", [](TBytes& b) { b[34] = 8; }},
        {"wrong byte rate", [](TBytes& b) { b[28] = 0; }},
        {"data runs past the end", [](TBytes& b) { b[40] = 200; }},
        {"riff size wrong", [](TBytes& b) { b.push_back(0); }},
        {"no data chunk", [](TBytes& b) { b[36] = 'X'; }},
    };
    for (const auto& [what, breakIt] : breakages) {
        // Built anew for each entry, since breakIt changes the bytes in place and damage would
        // otherwise pile up.
        TBytes bytes = TinyWav({1, 2, 3, 4});
        breakIt(bytes);
        EXPECT_THROW(ParseWav(bytes), std::runtime_error) << what;
    }
}

// Format 1, 96 ticks a quarter: a conductor track with two tempos and a
// track whose second note-on uses running status.
TBytes TinySmf()
{
    // The header fills bytes 0 to 13. The conductor track starts at 14 with its body at 22, the
    // drum track at 40 with its body at 48. The two length fields, 18 and 16, must match the
    // bodies, and RejectsBrokenFiles relies on these offsets.
    return {
        'M',
        'T',
        'h',
        'd',
        0,
        0,
        0,
        6,
        0,
        1,
        0,
        2,
        0,
        96,
        'M',
        'T',
        'r',
        'k',
        0,
        0,
        0,
        18,
        0x00,
        0xFF,
        0x51,
        3,
        0x07,
        0xA1,
        0x20,  // 500000 us a quarter
        0x60,
        0xFF,
        0x51,
        3,
        0x0F,
        0x42,
        0x40,  // after a quarter: 1000000 us
        0x00,
        0xFF,
        0x2F,
        0,
        'M',
        'T',
        'r',
        'k',
        0,
        0,
        0,
        16,
        0x00,
        0x99,
        36,
        100,  // drum note on
              // channel 10
        0x81,
        0x40,
        38,
        90,  // 192 ticks later, running status
        0x30,
        0x89,
        36,
        64,
        0x00,
        0xFF,
        0x2F,
        0,
    };
}

TEST(SmfReader, ReadsTicksRunningStatusAndTheTempoMap)
{
    const auto file = ParseSmf(TinySmf());
    ASSERT_EQ(file.Tracks.size(), 2u);
    const auto& drums = file.Tracks[1];
    ASSERT_EQ(drums.size(), 4u);
    EXPECT_TRUE(drums[1].IsNoteOn());
    // The delta 0x81 0x40 is 1 * 128 + 64 = 192 ticks. The next delta, 0x30, adds 48, which puts
    // the last events at 240.
    EXPECT_EQ(drums[1].Tick, 192u);
    EXPECT_EQ(drums[1].Channel(), 9);
    EXPECT_EQ(drums[1].Data[0], 38);
    EXPECT_TRUE(drums[2].IsNoteOff());
    EXPECT_EQ(EndTick(file), 240u);
    // One quarter at 0.5 s, then one and a half at 1 s.
    EXPECT_DOUBLE_EQ(SecondsAt(file, 240), 0.5 + 1.5);
}

TEST(SmfReader, RejectsBrokenFiles)
{
    // Byte 49 is the first status byte of the drum track. At 0x40 it becomes a data byte with no
    // earlier status to lean on. Turning the final 0x2F into 0x01 keeps the event readable as an
    // empty meta event, so only the missing End of Track is left to complain about.
    const std::vector<std::pair<const char*, std::function<void(TBytes&)>>> breakages = {
        {"not MThd", [](TBytes& b) { b[0] = 'X'; }},
        {"SMPTE division", [](TBytes& b) { b[12] = 0xE7; }},
        {"track count wrong", [](TBytes& b) { b[11] = 3; }},
        {"track runs past the end", [](TBytes& b) { b[21] = 200; }},
        {"no End of Track", [](TBytes& b) { b[b.size() - 2] = 0x01; }},
        {"data byte without status", [](TBytes& b) { b[49] = 0x40; }},
    };
    for (const auto& [what, breakIt] : breakages) {
        TBytes bytes = TinySmf();
        breakIt(bytes);
        EXPECT_THROW(ParseSmf(bytes), std::runtime_error) << what;
    }
}

}  // namespace

}  // namespace tavrix::assets
