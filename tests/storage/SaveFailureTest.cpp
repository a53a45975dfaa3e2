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
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

class TSaveFailureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(SaveRecords(OldTable, path));
        oldBytes = ReadBytes(path);
    }

    void ExpectOldFileKept()
    {
        EXPECT_EQ(ReadBytes(path), oldBytes);
        EXPECT_EQ(Entries(dir.path()), QStringList{"rec.dat"});
    }

    QTemporaryDir dir;
    QString path = dir.filePath("rec.dat");
    QByteArray oldBytes;
};

TEST_F(TSaveFailureTest, AWriteThatFailsMidwayKeepsTheOldFile)
{
    bool saved = true;
    {
        TFileSizeLimit limit(10);
        saved = SaveRecords(NewTable, path);
    }
    EXPECT_FALSE(saved);
    ExpectOldFileKept();
}

TEST_F(TSaveFailureTest, AFolderThatCannotBeWrittenKeepsTheOldFile)
{
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    const bool writableAnyway = access(QFile::encodeName(dir.path()).constData(), W_OK) == 0;
    bool saved = true;
    if (!writableAnyway)
        saved = SaveRecords(NewTable, path);
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    if (writableAnyway)
        GTEST_SKIP() << "this process writes into read-only folders";
    EXPECT_FALSE(saved);
    ExpectOldFileKept();
}

TEST_F(TSaveFailureTest, APathUnderARegularFileFails)
{
    const QString notAFolder = dir.filePath("rec.dat");
    EXPECT_FALSE(SaveRecords(NewTable, notAFolder + "/rec.dat"));
    ExpectOldFileKept();
}

TEST_F(TSaveFailureTest, RecordsTakenWhileSavesFailStayInMemory)
{
    TRecordTable table = OldTable;
    int failedSaves = 0;
    {
        TFileSizeLimit limit(10);
        TakeRecord(table, "Новичок", 8, 900, [&](const TRecordTable& t) {
            failedSaves += SaveRecords(t, path) ? 0 : 1;
        });
    }
    EXPECT_EQ(failedSaves, 2);
    EXPECT_EQ(table, NewTable);
    ExpectOldFileKept();

    // Once the disk has room again the next save writes everything held in memory.
    ASSERT_TRUE(SaveRecords(table, path));
    TRecordTable loaded;
    LoadRecords(loaded, path);
    EXPECT_EQ(loaded, NewTable);
}

} // namespace

} // namespace tavrix::storage
