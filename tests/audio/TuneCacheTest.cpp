// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rendered tune kept in a cache folder: a start from the cache sounds exactly as a fresh
// rendering, any entry that is not whole or not made from the same things is passed over and
// replaced, and an entry is written whole or not at all.

#include "audio/TuneCache.h"
#include "SoundFixtures.h"
#include "audio/LoopReader.h"
#include "audio/SdlMusicPlayer.h"
#include "audio/TuneLoop.h"
#include "audio/TuneRenderer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tavrix::audio {

namespace {
namespace fs = std::filesystem;

// Made renders with this SoundFont and the tests hand the same path to TuneKey, so a key worked
// out here matches the one stored in an entry that the renderer kept.
const std::string SoundFont = TSdlMusicPlayer::DefaultSoundFont;

// Reads the whole file in binary mode. A file that can't be opened gives an empty array, because
// the stream iterator then equals the end iterator at once.
QByteArray TuneBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first argument keep this line from being parsed as the
    // declaration of a function.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return QByteArray::fromStdString(bytes);
}

// The same bytes as a std::string, the form in which entries are compared, cut and handed to
// WriteBytes.
std::string FileBytes(const fs::path& path)
{
    return TuneBytes(path).toStdString();
}

// Every sample a loop plays: its first pass, then a later one with the tail folded in.
std::vector<int16_t> Heard(const TTuneLoop& loop)
{
    TLoopReader reader(loop);
    std::vector<int16_t> samples;
    for (const bool laterPass : {false, true}) {
        // Two samples a frame, so the block holds 4096 stereo frames.
        std::vector<int16_t> block(2 * 4096);
        for (long frame = 0; frame < loop.Length();) {
            // A read may give fewer frames than asked for, so the position moves on by what came.
            // Zero ends the pass: without that check a loop that stops short of its length would
            // keep this running forever. The result is then shorter than the reference and fails
            // the comparison.
            const long n = reader.Read(frame, laterPass, block.data(), 4096);
            if (n == 0)
                break;
            samples.insert(samples.end(), block.begin(), block.begin() + 2 * n);
            frame += n;
        }
    }
    return samples;
}

// A loop made as the player makes one, with the cache in `folder`, once the work is over.
std::unique_ptr<TTuneLoop> Made(const QByteArray& midi, const fs::path& folder)
{
    // The loop lives on the heap, so its address stays the same while the renderer fills it and
    // when ownership goes to the caller.
    auto loop = std::make_unique<TTuneLoop>();
    TTuneRenderer renderer(midi, SoundFont, folder.string(), *loop);
    // The wait polls every 5 ms for at most 60 seconds. Running out of time fails the expectation
    // below, but EXPECT does not leave the function, so the loop is still returned and the
    // caller's own checks run on it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!renderer.Done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(renderer.Done());
    return loop;
}

// Tells whether the entry was replaced: a new file renamed into place brings another inode number,
// even with equal bytes. lstat looks at the entry itself and not at what a link points to; 0 means
// that nothing could be read there.
ino_t InodeOf(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Lists hidden files too, so a temporary whose name begins with a dot shows up. The order of a
// directory walk is unspecified, hence the sorting before lists are compared.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The tunes, the reference samples and one good entry are made once for the suite, since each
// needs a full rendering. Every case then works in a temporary folder of its own, so that what it
// does to its entry can't reach another case.
class TTuneCacheTest : public testing::Test {
protected:
    // TBadEntryTest inherits this together with the tear-down and is a suite of its own, so the
    // shared set is built again for it.
    static void SetUpTestSuite()
    {
        Temp = new QTemporaryDir;
        const fs::path root = Temp->path().toStdString();
        // Longer than the head of a pass, so that every part of an entry is there.
        WriteTinyTune(root / "tune.mid", 4, 1.0);
        // A shorter tune with different bytes, and so with a different key: 0.9 seconds of notes
        // against 4.
        WriteTinyTune(root / "other.mid", 3, 0.3);
        Tune = new QByteArray(TuneBytes(root / "tune.mid"));
        Other = new QByteArray(TuneBytes(root / "other.mid"));
        // The reference: rendered with no cache at all.
        auto fresh = Made(*Tune, {});
        // Heard copies the samples out, so the loop itself may go when the set-up ends.
        Fresh = new std::vector<int16_t>(Heard(*fresh));
        // One good entry, copied into each case's folder.
        Made(*Tune, root / "good");
        // The entry must be on disk by the time Made returns. If nothing was kept, this string is
        // empty and the cases built on it lose their meaning.
        GoodEntry = new std::string(FileBytes(root / "good" / TuneCacheFileName));
    }

    // Deleting the QTemporaryDir also removes the folder with everything in it.
    static void TearDownTestSuite()
    {
        delete GoodEntry;
        delete Fresh;
        delete Other;
        delete Tune;
        delete Temp;
    }

    // Neither "cache" nor "Tavrix" is created here, so a case that calls Made straight away also
    // shows that saving creates the missing folders.
    TTuneCacheTest() : Folder(fs::path(Case.path().toStdString()) / "cache" / "Tavrix") {}

    fs::path Entry() const { return Folder / TuneCacheFileName; }

    void PutGoodEntry()
    {
        fs::create_directories(Folder);
        WriteBytes(Entry(), *GoodEntry);
    }

    // Whether the entry now in the folder is one a start would use for the tune.
    bool EntryIsGood() const
    {
        // The entry is loaded directly, because Made would render the tune when the entry is
        // refused and so hide a bad one. The samples are compared only after a successful load.
        TTuneLoop loop;
        return LoadKeptTune(Folder.string(), TuneKey(*Tune, SoundFont), loop) && Heard(loop) == *Fresh;
    }

    static inline QTemporaryDir* Temp = nullptr;
    static inline QByteArray* Tune = nullptr;
    static inline QByteArray* Other = nullptr;
    static inline std::vector<int16_t>* Fresh = nullptr;
    static inline std::string* GoodEntry = nullptr;

    // Must stay declared before Folder: members are initialized in this order, and the constructor
    // builds Folder from the path of Case.
    QTemporaryDir Case;
    const fs::path Folder;
};

TEST_F(TTuneCacheTest, AStartFromTheCacheSoundsAsAFreshRendering)
{
    // Two empty results would compare equal, so the reference has to hold samples before the
    // checks below mean anything.
    ASSERT_FALSE(Fresh->empty());
    const auto first = Made(*Tune, Folder);
    EXPECT_EQ(Heard(*first), *Fresh) << "the rendering is not the same every time";
    ASSERT_TRUE(fs::is_regular_file(Entry())) << "nothing was kept";
    EXPECT_EQ(fs::status(Folder).permissions(), fs::perms::owner_all) << "the cache folder is for the user alone";
    const ino_t kept = InodeOf(Entry());

    // The entry from the first run matches now, so this run has to load it. Equal samples alone
    // would not prove that, as a new rendering gives them too; the inode check below does.
    const auto second = Made(*Tune, Folder);
    EXPECT_EQ(second->Length(), first->Length());
    EXPECT_EQ(Heard(*second), *Fresh);
    EXPECT_EQ(InodeOf(Entry()), kept) << "a matching entry was rendered and written again";
    EXPECT_EQ(Names(Folder), std::vector<std::string>{TuneCacheFileName}) << "a temporary was left behind";
}

// The struct below names this class in its function type, and the class takes the struct as its
// parameter type. A declaration is enough to break the circle, as only a reference is used.
class TBadEntryTest;

struct TBadEntry {
    const char* Name;
    std::function<void(TBadEntryTest&)> Make;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it, it
// would dump the raw bytes of the struct.
void PrintTo(const TBadEntry& entry, std::ostream* out)
{
    *out << entry.Name;
}

// The helpers are public because the lambdas in the table of cases call them from outside the
// class.
class TBadEntryTest : public TTuneCacheTest, public testing::WithParamInterface<TBadEntry> {
public:
    void Replace(const std::string& bytes)
    {
        fs::create_directories(Folder);
        WriteBytes(Entry(), bytes);
    }
    // The exclusive or turns over one bit, so the byte is sure to differ: 0x78 becomes 0x68. The
    // size stays the same and only the content gives the damage away. The position must lie inside
    // the entry.
    void Flip(size_t at)
    {
        std::string bytes = *GoodEntry;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        Replace(bytes);
    }
    void Cut(size_t size) { Replace(GoodEntry->substr(0, size)); }
    void Lengthen() { Replace(*GoodEntry + "x"); }
    size_t GoodSize() const { return GoodEntry->size(); }
    // Leaves an entry that is whole and has a correct digest, so only its key can tell that it
    // belongs to another tune.
    void MadeForTheOtherTune() { Made(*Other, Folder); }
    // Keeps the good bytes at the front and extends the file with zeros to 2^31 bytes, which is 2
    // GiB.
    void Grow()
    {
        PutGoodEntry();
        fs::resize_file(Entry(), uintmax_t{1} << 31);
    }
    // Only the folder is created beforehand; the entry's own name stays free for the fifo or the
    // link that the callback makes.
    void Place(const std::function<void(const fs::path&)>& make)
    {
        fs::create_directories(Folder);
        make(Entry());
    }
};

// Opening a fifo to read normally blocks until a writer comes, and /dev/zero never ends, so those
// entries have to be turned down without being read through. In each case the player's sound must
// equal the reference, and the entry must afterwards load by itself.
TEST_P(TBadEntryTest, IsPassedOverAndReplacedByAGoodOne)
{
    GetParam().Make(*this);
    const auto loop = Made(*Tune, Folder);
    EXPECT_EQ(Heard(*loop), *Fresh);
    EXPECT_TRUE(EntryIsGood()) << "the tune was not kept anew";
    EXPECT_EQ(Names(Folder), std::vector<std::string>{TuneCacheFileName});
}

// The layout of an entry: 80 bytes of magic, key and counts, the heads, the compressed rest,
// a 32-byte digest of everything before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TBadEntryTest,
    testing::Values(
        TBadEntry{"Missing", [](TBadEntryTest&) {}}, TBadEntry{"Empty", [](TBadEntryTest& t) { t.Replace({}); }},
        TBadEntry{"CutInItsHeader", [](TBadEntryTest& t) { t.Cut(40); }},
        TBadEntry{"CutInItsBody", [](TBadEntryTest& t) { t.Cut(t.GoodSize() / 2); }},
        TBadEntry{"WithoutItsDigest", [](TBadEntryTest& t) { t.Cut(t.GoodSize() - 32); }},
        TBadEntry{"WithBytesAfterIt", [](TBadEntryTest& t) { t.Lengthen(); }},
        TBadEntry{"ChangedInItsCounts", [](TBadEntryTest& t) { t.Flip(41); }},
        TBadEntry{"ChangedInItsHead", [](TBadEntryTest& t) { t.Flip(80 + 1000); }},
        TBadEntry{"ChangedInItsBody", [](TBadEntryTest& t) { t.Flip(t.GoodSize() - 500); }},
        TBadEntry{"ChangedInItsDigest", [](TBadEntryTest& t) { t.Flip(t.GoodSize() - 1); }},
        TBadEntry{"Foreign", [](TBadEntryTest& t) { t.Replace(std::string(5000, 'x')); }},
        TBadEntry{"MadeForAnotherTune", [](TBadEntryTest& t) { t.MadeForTheOtherTune(); }},
        TBadEntry{"Fifo", [](TBadEntryTest& t) { t.Place([](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }); }},
        TBadEntry{"LinkToZeros",
                  [](TBadEntryTest& t) { t.Place([](const fs::path& p) { fs::create_symlink("/dev/zero", p); }); }},
        TBadEntry{"HugeFile", [](TBadEntryTest& t) { t.Grow(); }}),
    [](const testing::TestParamInfo<TBadEntry>& info) { return std::string(info.param.Name); });

TEST_F(TTuneCacheTest, AnEntryIsWrittenWholeOrNotAtAll)
{
    PutGoodEntry();
    // Rendered without a cache and before the limit is set, so the limit affects only the save
    // under test.
    const auto other = Made(*Other, {});
    // Writes past this size fail with EFBIG instead of the signal.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. With the hard limit kept, the process may raise the soft one
    // again without special rights.
    const rlimit small{4096, limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The limit covers the whole process, so the result is stored here and checked only after the
    // limit is lifted; test output going to a file could otherwise fail as well.
    const std::string failed = KeepTune(Folder.string(), TuneKey(*Other, SoundFont), *other);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    EXPECT_NE(failed, "");
    // Compared inside EXPECT_TRUE, so a failure does not print two whole binary entries.
    EXPECT_TRUE(FileBytes(Entry()) == *GoodEntry) << "the entry in place was touched";
    EXPECT_EQ(Names(Folder), std::vector<std::string>{TuneCacheFileName}) << "the torn temporary was left";

    fs::remove(Entry());
    // A file can't be renamed over a directory, so this save fails at its last step, after the
    // writing. The directory must stay, and the temporary must be gone.
    fs::create_directory(Entry());
    EXPECT_NE(KeepTune(Folder.string(), TuneKey(*Other, SoundFont), *other), "") << "a folder was replaced";
    EXPECT_EQ(Names(Folder), std::vector<std::string>{TuneCacheFileName});
}

TEST_F(TTuneCacheTest, LeftoversOfInterruptedSavesGoAndNothingElse)
{
    PutGoodEntry();
    // The first name has five characters after its last dot where the real leftover has six, and
    // the second lacks the leading dot and the number. The third has the full pattern but keeps
    // its fresh time, as the temporary of a save still going on would.
    const std::vector<std::string> kept = {".music.cache.12.AbCdE", "music.cache.backup", ".music.cache.99.Fresh1"};
    for (const std::string& name : kept)
        WriteBytes(Folder / name, "theirs");
    WriteBytes(Folder / ".music.cache.12.AbCdEf", "left over");
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    // The two near misses are aged along with the real leftover, so only their names can save
    // them.
    for (const char* name : {".music.cache.12.AbCdE", "music.cache.backup", ".music.cache.12.AbCdEf"})
        fs::last_write_time(Folder / name, old);

    // The entry in place belongs to the first tune, so asking for the other one misses the cache
    // and forces a save.
    const auto loop = Made(*Other, Folder);
    std::vector<std::string> expected = kept;
    expected.push_back(TuneCacheFileName);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(Folder), expected);
}

TEST_F(TTuneCacheTest, TheKeyChangesWithWhatTheTuneIsMadeFrom)
{
    // A private copy, because the test changes the file's mode and later puts another file in its
    // place.
    const fs::path font = fs::path(Case.path().toStdString()) / "font.sf2";
    fs::copy_file(SoundFont, font);
    const QByteArray key = TuneKey(*Tune, font.string());
    ASSERT_EQ(key.size(), 32);
    EXPECT_EQ(TuneKey(*Tune, font.string()), key);
    EXPECT_NE(TuneKey(*Other, font.string()), key);
    // The copy holds the same bytes as the default SoundFont, so the difference shows that the key
    // does not rest on the content alone.
    EXPECT_NE(TuneKey(*Tune, SoundFont), key) << "another SoundFont file";
    // The change time moves on at the kernel's tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Changing the mode leaves bytes, size and modification time as they were and moves only the
    // change time, so the key has to take that into account.
    fs::permissions(font, fs::perms::owner_read, fs::perm_options::replace);
    const QByteArray changed = TuneKey(*Tune, font.string());
    EXPECT_NE(changed, key) << "the SoundFont's file was changed";
    const fs::path copy = font.string() + ".new";
    fs::copy_file(font, copy);
    // The rename puts a different file with the same bytes under the old path.
    fs::rename(copy, font);
    EXPECT_NE(TuneKey(*Tune, font.string()), changed) << "another file in the SoundFont's place";
    // A SoundFont that can't be found gives an empty key in place of the 32 bytes.
    EXPECT_TRUE(TuneKey(*Tune, (font.string() + ".missing")).isEmpty());
}
}  // namespace

}  // namespace tavrix::audio
