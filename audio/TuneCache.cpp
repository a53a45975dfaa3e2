// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/TuneCache.h"

#include "audio/MixLevels.h"
#include "audio/TuneLoop.h"
#include "storage/CarefulFile.h"
#include "storage/OpenFolder.h"
#include "storage/WholeFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <fluidsynth.h>

#include <sys/stat.h>

#include <array>
#include <bit>
#include <chrono>
#include <cstring>
#include <string_view>
#include <system_error>

namespace tavrix::audio {

namespace {
// Raised whenever the rendering, the limiter or the joining of passes changes what is heard,
// so that a later release never plays a tune kept by an earlier one.
constexpr int ProcessingVersion = 1;

// Eight characters that open the file, so the key begins at byte 8.
constexpr std::string_view Magic = "TavTune1";
constexpr auto HashKind = QCryptographicHash::Blake2b_256;
// Matches the output of HashKind (256 bits are 32 bytes). The key and the closing digest both take
// this size, so a change of hash has to change this number with it.
constexpr size_t DigestBytes = 32;
constexpr size_t CountFields = 5;
// 8 bytes of magic, 32 of key and five counts of 8 bytes make 80.
constexpr size_t HeaderBytes = Magic.size() + DigestBytes + 8 * CountFields;
// A stereo frame is two 16-bit samples, hence 4 bytes.
constexpr uint64_t MaxHeadBytes = 4 * static_cast<uint64_t>(TTuneLoop::DefaultHeadFrames);
constexpr uint64_t MaxEntryBytes = HeaderBytes + 2 * MaxHeadBytes + TTuneLoop::MaxBodyBytes + DigestBytes;
// An interrupted save's leftover, once it is this old, is nobody's save in flight.
constexpr std::chrono::seconds LeftoverAge = std::chrono::minutes(1);

std::string SystemText(int code)
{
    return std::system_category().message(code);
}

std::string Processing()
{
    // All of this goes into the key, so an entry made with another rate, gain or ceiling no longer
    // matches. The byte order belongs here because samples are written as they lie in memory,
    // while the header's counts have a fixed order.
    return "processing " + std::to_string(ProcessingVersion) + "; rate " + std::to_string(TTuneLoop::Rate) + "; head " +
           std::to_string(TTuneLoop::DefaultHeadFrames) + "; gain " + std::to_string(MusicGain) + "; ceiling " +
           std::to_string(MusicCeiling) + "; " + (std::endian::native == std::endian::little ? "little" : "big") +
           " endian";
}

std::string Synthesiser()
{
    int major = 0;
    int minor = 0;
    int micro = 0;
    // Asked of the library as it runs, not taken from its headers, so replacing the shared library
    // changes the key even without a rebuild.
    fluid_version(&major, &minor, &micro);
    return "fluidsynth " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(micro);
}

// The counts that say how the entry's parts are laid out, after the magic and the key.
struct TLayout {
    uint64_t PassFrames = 0;
    uint64_t FirstHeadFrames = 0;
    uint64_t LaterHeadFrames = 0;
    uint64_t BodyFrames = 0;
    uint64_t BodyBytes = 0;

    std::array<uint64_t, CountFields> Fields() const
    {
        // This is the order in the file. ReadLayout fills the struct by position from the same
        // order, so the two change together, along with CountFields.
        return {PassFrames, FirstHeadFrames, LaterHeadFrames, BodyFrames, BodyBytes};
    }

    bool IsPlausible() const
    {
        return PassFrames <= static_cast<uint64_t>(TTuneLoop::MaxFrames) && 4 * FirstHeadFrames <= MaxHeadBytes &&
               4 * LaterHeadFrames <= MaxHeadBytes && BodyFrames <= PassFrames && BodyBytes <= TTuneLoop::MaxBodyBytes;
    }

    uint64_t EntryBytes() const
    {
        // For heads of 1000 and 400 frames and a body of 5000 bytes: 80 + 4 * 1400 + 5000 + 32 =
        // 10712.
        return HeaderBytes + 4 * (FirstHeadFrames + LaterHeadFrames) + BodyBytes + DigestBytes;
    }
};

// Reads an entry, hashing every byte as it goes.
class TEntryReader {
public:
    explicit TEntryReader(const std::string& path) : File(path, storage::TLinks::Follow, MaxEntryBytes), Hash(HashKind)
    {}

    bool IsOpen() const { return File.IsOpen(); }
    uint64_t Size() const { return File.Size(); }

    bool Read(void* out, size_t count)
    {
        if (!File.ReadExactly(out, count))
            return false;
        // Only bytes that were really read are hashed, in file order. The header passes through
        // here too, so the closing digest also covers the magic, the key and the counts.
        Hash.addData(QByteArrayView(static_cast<const char*>(out), static_cast<qsizetype>(count)));
        return true;
    }

    bool ReadSamples(std::vector<int16_t>& samples, uint64_t frames)
    {
        // Sized from a count in the header, so it is called only after ReadLayout has accepted the
        // layout.
        samples.resize(static_cast<size_t>(2 * frames));
        return Read(samples.data(), samples.size() * sizeof(int16_t));
    }

    // The digest kept at the end matches what was read, and nothing follows it.
    bool EndsWhole()
    {
        // The hash is taken before the stored digest is read, and that digest is read straight
        // from File, since going through Read would add it to the hash it is compared with.
        const QByteArray expected = Hash.result();
        std::array<char, DigestBytes> kept{};
        return File.ReadExactly(kept.data(), kept.size()) && File.AtEnd() &&
               QByteArrayView(kept.data(), kept.size()) == expected;
    }

private:
    storage::TCarefulFile File;
    QCryptographicHash Hash;
};

bool ReadLayout(TEntryReader& reader, const QByteArray& key, TLayout& layout)
{
    std::array<char, HeaderBytes> header{};
    if (!reader.Read(header.data(), header.size()))
        return false;
    // An entry with another key is not an error, only one made from other things: the caller
    // passes it over and renders.
    if (std::string_view(header.data(), Magic.size()) != Magic ||
        QByteArrayView(header.data() + Magic.size(), DigestBytes) != key)
        return false;
    std::array<uint64_t, CountFields> fields{};
    // The counts lie at bytes 40, 48, 56, 64 and 72.
    for (size_t i = 0; i < CountFields; ++i)
        fields[i] = qFromLittleEndian<uint64_t>(header.data() + Magic.size() + DigestBytes + 8 * i);
    layout = {fields[0], fields[1], fields[2], fields[3], fields[4]};
    // The counts must add up to the file's real size, so an entry cut short is refused before its
    // samples are read.
    return layout.IsPlausible() && layout.EntryBytes() == reader.Size();
}

bool ReadBody(TEntryReader& reader, TTuneLoop::TParts& parts)
{
    // A body of 150000 bytes comes in as 65536, 65536 and 18928. An empty body leaves the list of
    // pieces empty, as TTuneLoop::Adopt expects.
    for (size_t done = 0; done < parts.BodyBytes;) {
        const size_t n = std::min(parts.BodyBytes - done, TTuneLoop::PieceBytes);
        // The last piece is allocated in full as well, like those AppendBytes makes. Its unfilled
        // end stays uninitialised, and BodyBytes keeps readers away from it.
        parts.Body.push_back(std::make_unique_for_overwrite<uint8_t[]>(TTuneLoop::PieceBytes));
        if (!reader.Read(parts.Body.back().get(), n))
            return false;
        done += n;
    }
    return true;
}

// The entry's temporaries end in six letters or digits.
storage::TWholeFile EntryFile()
{
    return storage::TWholeFile(QLatin1String(TuneCacheFileName),
                               QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), 6);
}

std::string FailureText(const storage::TReplaceResult& failed)
{
    const std::string why = SystemText(failed.Error);
    switch (failed.Failed) {
    case storage::TReplaceStep::None: break;
    case storage::TReplaceStep::Create: return "cannot create " + failed.Temporary.toStdString() + ": " + why;
    case storage::TReplaceStep::Write: return "cannot write: " + why;
    case storage::TReplaceStep::SyncFile: return "cannot bring it onto the disk: " + why;
    case storage::TReplaceStep::Rename: return "cannot put it in place: " + why;
    case storage::TReplaceStep::SyncFolder: return "cannot bring the folder onto the disk: " + why;
    }
    return {};
}

// Writes an entry, hashing every byte as it goes.
class TEntryWriter {
public:
    explicit TEntryWriter(storage::TFileOutput& out) : Out(out), Hash(HashKind) {}

    bool Write(const void* bytes, size_t count)
    {
        const QByteArrayView piece(static_cast<const char*>(bytes), static_cast<qsizetype>(count));
        Hash.addData(piece);
        return Out.Write(piece);
    }

    // Goes past Write, so that the digest covers exactly what stands before it, as EndsWhole
    // checks.
    bool WriteDigest() { return Out.Write(Hash.result()); }

private:
    storage::TFileOutput& Out;
    QCryptographicHash Hash;
};

// The parts go out in the order LoadKeptTune reads them: header, first head, later head, body,
// digest. A change of order or format here needs the same change there, and a new Magic or
// ProcessingVersion so that entries already kept are passed over.
bool WriteEntry(storage::TFileOutput& out, const QByteArray& key, const TTuneLoop& loop)
{
    TEntryWriter writer(out);
    const std::span<const int16_t> firstHead = loop.FirstHeadSamples();
    const std::span<const int16_t> laterHead = loop.LaterHeadSamples();
    // Needs a complete loop, which KeepTune has checked: before that Length is -1 and the later
    // head may still be changing. Spans count single samples, so halving gives frames.
    const TLayout layout{static_cast<uint64_t>(loop.Length()), firstHead.size() / 2, laterHead.size() / 2,
                         static_cast<uint64_t>(loop.BodyFramesPublished()), loop.BodyBytesPublished()};
    std::array<char, HeaderBytes> header{};
    std::memcpy(header.data(), Magic.data(), Magic.size());
    std::memcpy(header.data() + Magic.size(), key.constData(), DigestBytes);
    const std::array<uint64_t, CountFields> fields = layout.Fields();
    for (size_t i = 0; i < CountFields; ++i)
        qToLittleEndian<uint64_t>(fields[i], header.data() + Magic.size() + DigestBytes + 8 * i);
    if (!writer.Write(header.data(), header.size()) || !writer.Write(firstHead.data(), firstHead.size_bytes()) ||
        !writer.Write(laterHead.data(), laterHead.size_bytes()))
        return false;
    std::vector<uint8_t> piece(TTuneLoop::PieceBytes);
    // A complete loop no longer grows, and BodyBytes is its published size, so ReadBody has
    // something to give on every round until the end.
    for (size_t done = 0; done < layout.BodyBytes;) {
        const size_t n = loop.ReadBody(done, piece.data(), piece.size());
        if (!writer.Write(piece.data(), n))
            return false;
        done += n;
    }
    return writer.WriteDigest();
}
}  // namespace

QByteArray TuneKey(const QByteArray& midi, const std::string& soundFont)
{
    // With no file to look at there is no key, and the empty array is refused by both LoadKeptTune
    // and KeepTune because of its length.
    struct stat font {};
    if (::stat(soundFont.c_str(), &font) != 0)
        return {};
    QCryptographicHash hash(HashKind);
    // The line end keeps neighbouring texts apart: without it "ab" then "c" would hash the same as
    // "a" then "bc".
    const auto line = [&hash](const std::string& text) {
        hash.addData(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
        hash.addData(QByteArrayView("\n", 1));
    };
    line(Processing());
    line(Synthesiser());
    line("soundfont " + soundFont);
    // The SoundFont's contents are not read: a rewritten or replaced file is noticed by these
    // attributes. A mere change of its permissions also moves the change time, which costs one
    // more rendering.
    line("size " + std::to_string(font.st_size) + "; changed " + std::to_string(font.st_ctim.tv_sec) + "." +
         std::to_string(font.st_ctim.tv_nsec) + "; inode " + std::to_string(font.st_ino) + " on " +
         std::to_string(font.st_dev));
    // The length comes first and the raw bytes last, so they need no line end of their own.
    line("tune " + std::to_string(midi.size()));
    hash.addData(midi);
    return hash.result();
}

bool LoadKeptTune(const std::string& folder, const QByteArray& key, TTuneLoop& loop)
{
    if (key.size() != static_cast<qsizetype>(DigestBytes))
        return false;
    TEntryReader reader(folder + "/" + TuneCacheFileName);
    TLayout layout;
    if (!reader.IsOpen() || !ReadLayout(reader, key, layout))
        return false;
    // Everything is gathered here first, and the loop is touched only by Adopt, after the digest
    // has matched. A damaged entry therefore leaves the loop ready for rendering.
    TTuneLoop::TParts parts;
    parts.PassFrames = static_cast<long>(layout.PassFrames);
    parts.BodyFrames = static_cast<long>(layout.BodyFrames);
    parts.BodyBytes = static_cast<size_t>(layout.BodyBytes);
    if (!reader.ReadSamples(parts.FirstHead, layout.FirstHeadFrames) ||
        !reader.ReadSamples(parts.LaterHead, layout.LaterHeadFrames) || !ReadBody(reader, parts) || !reader.EndsWhole())
        return false;
    // A whole entry can still be refused here, for instance when this loop was made with another
    // head length.
    return loop.Adopt(std::move(parts));
}

std::string KeepTune(const std::string& folder, const QByteArray& key, const TTuneLoop& loop)
{
    // A failed loop counts as Complete too, so Failure has to be asked separately.
    if (key.size() != static_cast<qsizetype>(DigestBytes) || !loop.Complete() ||
        loop.Failure() != TTuneLoop::TFailure::None)
        return "nothing to keep";
    // The folder's missing parts are made as the XDG rules ask, for the user alone.
    const storage::TOpenFolder dir = storage::TOpenFolder::Open(QFile::decodeName(folder.c_str()), true, 0700);
    if (!dir.IsOpen())
        return "cannot make or open " + folder + ": " + SystemText(dir.Error());
    // No lock keeps two starts apart here: a temporary is another start's in flight until it is old.
    const storage::TWholeFile entry = EntryFile();
    // Takes the same description of names as the save below, so it looks for what an earlier
    // ReplaceFile would have left behind.
    storage::RemoveLeftovers(dir, entry, LeftoverAge);
    // Written piece by piece from the loop, never held whole in memory.
    const storage::TReplaceResult kept =
        storage::ReplaceFile(dir, entry, [&](storage::TFileOutput& out) { return WriteEntry(out, key, loop); });
    return kept.IsDone() ? std::string() : FailureText(kept);
}

}  // namespace tavrix::audio
