#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "storage/RecordsFile.h"
#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

namespace {

// Ends the game in progress with the given result, as the last life lost would.
void EndGameWith(int32_t levelsPassed, int32_t score)
{
    Form3->Game().Arrange([=](core::TGameState& s) {
        s.LevelsPassed = levelsPassed;
        s.Score = score;
        s.Lives = 0;
    });
    Form3->Game().OnPlayerDeath();
}

QByteArray RecordsOnDisk()
{
    QFile file(QString::fromLatin1(storage::RecordsFileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types text the way a keyboard would, one character at a time, whatever its alphabet.
void Type(QWidget* box, const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const int length = text[i].isHighSurrogate() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
        QApplication::sendEvent(box, &press);
        i += length - 1;
    }
}

// Clicks "рекорды" and reads the two lines the dialog showed.
std::pair<QString, QString> ShownRecordLines()
{
    QTimer::singleShot(0, FRek.get(), [] { FRek->reject(); });
    Form2->BRekordClick();
    return {Child<QLabel>(FRek, "S1")->text(), Child<QLabel>(FRek, "S2")->text()};
}

using TRecordsUiTest = TWindowsTest;

}  // namespace

TEST_F(TRecordsUiTest, ANewRecordAsksForTheNameAndStoresIt)
{
    StartGame();
    EndGameWith(2, 150);
    ASSERT_TRUE(Child<QWidget>(Form3, "PRek")->isVisible());
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_EQ(Child<QLineEdit>(Form3, "EName")->text(), QStringLiteral("???"));
    EXPECT_NE(QApplication::focusWidget(), Child<QLineEdit>(Form3, "EName"));  // showing the panel moves no focus
    Child<QLineEdit>(Form3, "EName")->clear();
    QTest::keyClicks(Child<QLineEdit>(Form3, "EName"), QStringLiteral("abc"));
    Child<QPushButton>(Form3, "Button1")->click();
    EXPECT_FALSE(Child<QWidget>(Form3, "PRek")->isVisible());
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Child<QLabel>(Form3, "LLive")->text(), QStringLiteral("хана"));
    const QByteArray expected = QByteArray::fromHex("04000000"
                                                    "61626300"
                                                    "03000000"
                                                    "96000000"
                                                    "04000000"
                                                    "61626300"
                                                    "03000000"
                                                    "96000000");
    EXPECT_EQ(RecordsOnDisk(), expected);
}

TEST_F(TRecordsUiTest, RecordsDialogShowsTheTableAsItIsAtEachClick)
{
    const auto [level, score] = ShownRecordLines();
    EXPECT_EQ(level, QStringLiteral("Имя:      Уровень 0     Счет 0"));
    EXPECT_EQ(score, QStringLiteral("Имя:      Уровень 0     Счет 0"));
    StartGame();
    EndGameWith(4, 321);
    Child<QLineEdit>(Form3, "EName")->setText(QStringLiteral("Вася"));
    Child<QPushButton>(Form3, "Button1")->click();
    const auto [level2, score2] = ShownRecordLines();
    EXPECT_EQ(level2, QStringLiteral("Имя: Вася     Уровень 5     Счет 321"));
    EXPECT_EQ(score2, QStringLiteral("Имя: Вася     Уровень 5     Счет 321"));
}

// The level shown on screen is what beats the level record.
TEST_F(TRecordsUiTest, OneShownLevelAboveTheRecordIsARecord)
{
    storage::TRecordTable records;
    records.BestLevel = 5;
    records.BestScore = 1000;
    StartWithRecords(records);
    StartGame();
    EndGameWith(5, 10);
    EXPECT_TRUE(Child<QWidget>(Form3, "PRek")->isVisible());
    Child<QPushButton>(Form3, "Button1")->click();
    EXPECT_EQ(Form3->Records().BestLevel, 6);
    EXPECT_EQ(Form3->Records().BestScore, 1000);
}

TEST_F(TRecordsUiTest, TheLastTypedNameIsOfferedAgain)
{
    StartGame();
    EndGameWith(1, 10);
    Child<QLineEdit>(Form3, "EName")->setText(QStringLiteral("Петя"));
    Child<QPushButton>(Form3, "Button1")->click();
    StartGame();
    EndGameWith(3, 20);
    ASSERT_TRUE(Child<QWidget>(Form3, "PRek")->isVisible());
    EXPECT_EQ(Child<QLineEdit>(Form3, "EName")->text(), QStringLiteral("Петя"));
}

// The box takes only what the records file can hold, at most 18 characters.
TEST_F(TRecordsUiTest, NameBoxTakesOnlyStorableCharacters)
{
    StartGame();
    EndGameWith(1, 10);
    Child<QLineEdit>(Form3, "EName")->clear();
    Type(Child<QLineEdit>(Form3, "EName"), QString::fromUtf8("Ж\u4e2d€x\U0001F600ё"));
    EXPECT_EQ(Child<QLineEdit>(Form3, "EName")->text(), QString::fromUtf8("Ж€xё"));
    Child<QLineEdit>(Form3, "EName")->clear();
    Type(Child<QLineEdit>(Form3, "EName"), QString(25, u'я'));
    EXPECT_EQ(Child<QLineEdit>(Form3, "EName")->text(), QString(18, u'я'));
}

}  // namespace tavrix::screens
