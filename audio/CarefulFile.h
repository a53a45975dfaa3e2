#pragma once
// A file of the sound folder or the cache read with care: whoever can write there may put a
// pipe, a device or a huge file in a sound's place, and at worst that sound does not play.
// The file is opened without waiting for a writer or a device, kept only when the open
// descriptor is a regular file (a link to one is fine: packages link shared data), and never
// read past a bound.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrix::audio {

enum class TReadFailure { None, Open, NotRegular, TooLarge, Read };

// The shipped tune is 13 KB and the longest effect under 200 KB: room to spare.
inline constexpr uint64_t MaxTuneBytes = uint64_t{1} << 20;
inline constexpr uint64_t MaxEffectBytes = uint64_t{4} << 20;

class TCarefulFile {
public:
    TCarefulFile(const std::string& path, uint64_t maxBytes);
    ~TCarefulFile();
    TCarefulFile(const TCarefulFile&) = delete;
    TCarefulFile& operator=(const TCarefulFile&) = delete;

    bool IsOpen() const { return Failed == TReadFailure::None; }
    TReadFailure Failure() const { return Failed; }
    // The system's words for the failure, in English as the sound libraries give theirs.
    const std::string& ErrorText() const { return Text; }
    // The size of the file when it was opened.
    uint64_t Size() const { return Bytes; }

    // Reads exactly `count` bytes; false, with the failure set, at an error or an early end.
    bool ReadExactly(void* out, size_t count);
    // After the whole file has been read: false, with the failure set, if it has grown since.
    bool AtEnd();

private:
    void Fail(TReadFailure failure, std::string text);

    int Fd = -1;
    uint64_t Bytes = 0;
    uint64_t Limit;
    TReadFailure Failed = TReadFailure::None;
    std::string Text;
};

struct TFileBytes {
    QByteArray Bytes;
    TReadFailure Failure = TReadFailure::None;
    std::string ErrorText;

    bool IsRead() const { return Failure == TReadFailure::None; }
};

// The whole file, if it is a regular file of at most `maxBytes`.
TFileBytes ReadCarefully(const std::string& path, uint64_t maxBytes);

}  // namespace tavrix::audio
