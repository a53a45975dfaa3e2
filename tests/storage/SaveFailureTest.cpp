#include "storage/RecordRule.h"
#include "storage/RecordsFile.h"

#include "RecordsTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tavrix::storage {

namespace {

const TRecordTable OldTable{"abc", 3, 150, "abc", 3, 150};
const TRecordTable NewTable{"Новичок", 9, 900, "Новичок", 9, 900};

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

// Files may grow only to a few bytes, as on a full disk; root cannot write past it either.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Old);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = Old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &Old);
        std::signal(SIGXFSZ, OldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit Old{};
    void (*OldHandler)(int) = SIG_DFL;
};

class TSaveFailureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(SaveRecords(OldTable, Path));
        OldBytes = ReadBytes(Path);
    }

    void ExpectOldFileKept()
    {
        EXPECT_EQ(ReadBytes(Path), OldBytes);
        EXPECT_EQ(Entries(Dir.path()), QStringList{"rec.dat"});
    }

    QTemporaryDir Dir;
    QString Path = Dir.filePath("rec.dat");
    QByteArray OldBytes;
};

TEST_F(TSaveFailureTest, AWriteThatFailsMidwayKeepsTheOldFile)
{
    bool saved = true;
    {
        TFileSizeLimit limit(10);
        saved = SaveRecords(NewTable, Path);
    }
    EXPECT_FALSE(saved);
    ExpectOldFileKept();
}

TEST_F(TSaveFailureTest, AFolderThatCannotBeWrittenKeepsTheOldFile)
{
    ASSERT_EQ(chmod(QFile::encodeName(Dir.path()).constData(), 0555), 0);
    const bool writableAnyway = access(QFile::encodeName(Dir.path()).constData(), W_OK) == 0;
    bool saved = true;
    if (!writableAnyway)
        saved = SaveRecords(NewTable, Path);
    chmod(QFile::encodeName(Dir.path()).constData(), 0755);
    if (writableAnyway)
        GTEST_SKIP() << "this process writes into read-only folders";
    EXPECT_FALSE(saved);
    ExpectOldFileKept();
}

TEST_F(TSaveFailureTest, APathUnderARegularFileFails)
{
    const QString notAFolder = Dir.filePath("rec.dat");
    EXPECT_FALSE(SaveRecords(NewTable, notAFolder + "/rec.dat"));
    ExpectOldFileKept();
}

TEST_F(TSaveFailureTest, RecordsTakenWhileSavesFailStayInMemory)
{
    TRecordTable table = OldTable;
    int failedSaves = 0;
    {
        TFileSizeLimit limit(10);
        TakeRecord(table, "Новичок", 8, 900,
                   [&](const TRecordTable& t) { failedSaves += SaveRecords(t, Path) ? 0 : 1; });
    }
    EXPECT_EQ(failedSaves, 2);
    EXPECT_EQ(table, NewTable);
    ExpectOldFileKept();

    // Once the disk has room again the next save writes everything held in memory.
    ASSERT_TRUE(SaveRecords(table, Path));
    TRecordTable loaded;
    LoadRecords(loaded, Path);
    EXPECT_EQ(loaded, NewTable);
}

}  // namespace

}  // namespace tavrix::storage
