// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "storage/RecordLines.h"
#include "storage/RecordsFile.h"
#include "storage/RecordsFolder.h"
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
    Form3->Tim_HanaTimer();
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

// Types on the keyboard of the game window: each key goes where the window's focus is.
void TypeOnTheKeyboard(const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, Form3->windowHandle(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Clicks "рекорды" and reads the two lines the dialog showed.
std::pair<QString, QString> ShownRecordLines()
{
    QTimer::singleShot(0, FRek.get(), [] { FRek->reject(); });
    Form2->BRekordClick();
    return {Child<QLabel>(FRek, "S1")->text(), Child<QLabel>(FRek, "S2")->text()};
}

// A message box that came up while the records were saved, as the player saw it.
struct TShownBox {
    int Count = 0;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    bool OverRecordPanel = false;
};

// Confirms the name and closes every message box that comes up meanwhile, noting the last.
TShownBox ConfirmName(const QString& name)
{
    Child<QLineEdit>(Form3, "EName")->setText(name);
    TShownBox box;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box = {box.Count + 1, shown->windowTitle(), shown->text(), shown->icon(),
                   Form3->isVisible() && Child<QWidget>(Form3, "PRek")->isVisible()};
            shown->done(QMessageBox::Ok);
        }
    });
    watch.start(0);
    Child<QPushButton>(Form3, "Button1")->click();
    return box;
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
    EXPECT_EQ(Form3->Records().Read().BestLevel, 6);
    EXPECT_EQ(Form3->Records().Read().BestScore, 1000);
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

// A save that fails is told at once, over the record panel; the record stays in the table and
// reaches the file with the next record saved.
TEST_F(TRecordsUiTest, AFailedSaveIsToldAndTheNextRecordSavesItToo)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("precious") == 8);
    }
    const QString records = QString::fromLatin1(storage::RecordsFileName);
    ASSERT_TRUE(QFile::link(victim, records));

    StartGame();
    EndGameWith(4, 150);
    const TShownBox box = ConfirmName("abc");
    EXPECT_EQ(box.Count, 1);
    EXPECT_EQ(box.Title, QStringLiteral("Tavrix"));
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_TRUE(box.OverRecordPanel);
    EXPECT_TRUE(box.Text.startsWith(QStringLiteral("Рекорд не сохранён: вместо обычного файла рекордов там ссылка")))
        << box.Text.toStdString();
    EXPECT_TRUE(box.Text.contains(QFileInfo(records).absoluteFilePath())) << box.Text.toStdString();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form3->Records().Read(), (storage::TRecordTable{"abc", 5, 150, "abc", 5, 150}));
    EXPECT_TRUE(QFileInfo(records).isSymLink());
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("precious"));

    ASSERT_TRUE(QFile::remove(records));
    StartGame();
    EndGameWith(0, 500);
    EXPECT_EQ(ConfirmName("xyz").Count, 0);
    EXPECT_EQ(RecordsOnDisk(), storage::RecordsToBytes({"abc", 5, 150, "xyz", 1, 500}));
}

// The name box has the keyboard when the panel comes up, the last name selected, and Return takes
// the record as "Ок!" would.
TEST_F(TRecordsUiTest, TheNameIsTypedAtOnceAndReturnStoresIt)
{
    const struct {
        Qt::Key Confirm;
        Qt::KeyboardModifiers Modifiers;
        const char* Name;
    } cases[] = {{Qt::Key_Return, Qt::NoModifier, "Вася"}, {Qt::Key_Enter, Qt::KeypadModifier, "Petya 2"}};
    for (const auto& c : cases) {
        StartGame();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form3.get()));
        Form3->TimerGameTimer();  // the first coin: a record over no records at all
        LoseLastLife();
        ASSERT_TRUE(Child<QWidget>(Form3, "PRek")->isVisible());
        TypeOnTheKeyboard(QString::fromUtf8(c.Name));
        QTest::keyClick(Form3->windowHandle(), c.Confirm, c.Modifiers);
        EXPECT_FALSE(Form3->isVisible()) << c.Name;
        EXPECT_TRUE(Form2->isVisible()) << c.Name;
        storage::TRecordTable stored;
        storage::LoadRecords(stored, QString::fromLatin1(storage::RecordsFileName));
        EXPECT_EQ(stored.LevelHolder.toStdString(), c.Name);
        EXPECT_EQ(stored.ScoreHolder.toStdString(), c.Name);
        StartWithRecords({});
    }
}

// Another copy of the game, running beside this one with the same records.
storage::TRecordSave SavedByAnotherCopy(const storage::TGameResult& result)
{
    storage::TRecordsFolder other(QStringLiteral("."));
    return other.SaveRecord(result);
}

// A record that another copy of the game has saved since this one started counts at the end of
// a game: a game that does not beat it goes back to the menu, and the dialog shows the other's.
TEST_F(TRecordsUiTest, ARecordOfAnotherCopyCountsAtTheEndOfAGame)
{
    StartGame();
    ASSERT_TRUE(SavedByAnotherCopy({"Другой", 4, 900}).Result.IsSaved());
    EndGameWith(2, 150);
    EXPECT_FALSE(Child<QWidget>(Form3, "PRek")->isVisible());
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    const auto [level, score] = ShownRecordLines();
    EXPECT_EQ(level, QStringLiteral("Имя: Другой     Уровень 5     Счет 900"));
    EXPECT_EQ(score, QStringLiteral("Имя: Другой     Уровень 5     Счет 900"));
}

// Beaten while the name is typed: the panel closes as usual, nothing is said, the file keeps the
// winner and the dialog shows it. A record only partly beaten keeps the part it still holds.
TEST_F(TRecordsUiTest, ARecordBeatenWhileTheNameIsTypedGivesWayToTheWinner)
{
    const struct {
        const char* What;
        storage::TGameResult Other;
        storage::TRecordTable Kept;
    } cases[] = {
        {"both records beaten", {"Другой", 9, 900}, {"Другой", 10, 900, "Другой", 10, 900}},
        {"the score beaten, the level still ours", {"Другой", 0, 900}, {"abc", 3, 150, "Другой", 1, 900}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        StartWithRecords({});
        StartGame();
        EndGameWith(2, 150);
        ASSERT_TRUE(Child<QWidget>(Form3, "PRek")->isVisible());
        ASSERT_TRUE(SavedByAnotherCopy(c.Other).Result.IsSaved());
        const TShownBox box = ConfirmName("abc");
        EXPECT_EQ(box.Count, 0) << box.Text.toStdString();
        EXPECT_FALSE(Child<QWidget>(Form3, "PRek")->isVisible());
        EXPECT_TRUE(Form2->isVisible());
        EXPECT_EQ(RecordsOnDisk(), storage::RecordsToBytes(c.Kept));
        const auto [level, score] = ShownRecordLines();
        EXPECT_EQ(level, storage::LevelRecordLine(c.Kept));
        EXPECT_EQ(score, storage::ScoreRecordLine(c.Kept));
    }
}

// The dialog reads rec.dat each time it opens, whoever wrote it.
TEST_F(TRecordsUiTest, RecordsDialogReadsTheFileAtEachOpening)
{
    ASSERT_TRUE(SavedByAnotherCopy({"Вася", 6, 700}).Result.IsSaved());
    EXPECT_EQ(ShownRecordLines().first, QStringLiteral("Имя: Вася     Уровень 7     Счет 700"));
    ASSERT_TRUE(QFile::remove(QString::fromLatin1(storage::RecordsFileName)));
    EXPECT_EQ(ShownRecordLines().first, QStringLiteral("Имя:      Уровень 0     Счет 0"));
}

// With no home there is nowhere to keep rec.dat: the first record's save says so in the box, the
// next says nothing, and the records dialog shows both until the program ends.
TEST_F(TRecordsUiTest, WithNoHomeTheRecordsLastForTheRunAndTheFirstSaveSaysSo)
{
    DestroyWindows();
    Create({QStringLiteral("Muzik"), QString()});
    StartGame();
    EndGameWith(2, 150);
    const TShownBox first = ConfirmName("abc");
    EXPECT_EQ(first.Count, 1);
    EXPECT_TRUE(first.OverRecordPanel);
    EXPECT_TRUE(first.Text.startsWith(QStringLiteral("Рекорд не сохранён: у пользователя нет домашней папки")))
        << first.Text.toStdString();
    EXPECT_TRUE(first.Text.contains(QStringLiteral("до выхода из игры"))) << first.Text.toStdString();
    EXPECT_TRUE(Form2->isVisible());

    StartGame();
    EndGameWith(0, 400);
    ASSERT_TRUE(Child<QWidget>(Form3, "PRek")->isVisible());
    EXPECT_EQ(ConfirmName("xyz").Count, 0);
    const auto [level, score] = ShownRecordLines();
    EXPECT_EQ(level, QStringLiteral("Имя: abc     Уровень 3     Счет 150"));
    EXPECT_EQ(score, QStringLiteral("Имя: xyz     Уровень 1     Счет 400"));
    EXPECT_TRUE(RecordsOnDisk().isEmpty());
}

TEST_F(TRecordsUiTest, EscEndsTheProgramFromTheNameBox)
{
    StartGame();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3.get()));
    EndGameWith(2, 150);
    ASSERT_TRUE(Child<QLineEdit>(Form3, "EName")->hasFocus());
    EXPECT_TRUE(EndsProgram([] { QTest::keyClick(Form3->windowHandle(), Qt::Key_Escape); }));
    EXPECT_TRUE(RecordsOnDisk().isEmpty());
}

}  // namespace tavrix::screens
