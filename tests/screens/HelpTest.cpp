// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QUrl>

#include "screens/HelpText.h"
#include "tests/screens/UrlCatcher.h"
#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

TEST(HelpText, SixtyLinesAsWritten)
{
    const QStringList expected = {
        QString(45, u'-'),
        "Игра - TAVRIX - версия 1.1",
        QString(45, u'-'),
        "Разработчик:",
        "команда Tavrix",
        "программа писалась три дня и день на тестирование, ",
        "посему прошу Вас отнестись снисходительно, если ",
        "вдруг обнаружите ошибки прошу писать мне на мыло ",
        "tavrix@example.org",
        "буду рад если оставите сое мнение в гостевой книге на ",
        "моем сайте tavrix.example.org",
        "",
        "Что нового в версии 1.1:",
        "перед исчезновением неуязвимости спрайт игрока",
        "начинает мигать!",
        QString(76, u'-'),
        "",
        "Немного истории:",
        "Вы расхититель гробниц, искатель легкой наживы :-), ",
        "передвигаетесь по бесчисленным лабиринтам и ",
        "собираете золото!",
        "Но не все так просто! Древние сокровища охраняются ",
        "не менее древними духами прошлого...",
        "",
        "Управление:",
        "Esc - выход из игры",
        "Home - выход в меню",
        "Delete - убить себя",
        "P - пауза",
        "Курсоры - соответственно влево, вправо, вверх, вниз.",
        "Управление построено таким образом, что Вы не ",
        "можете остановиться, поэтому и игра называется",
        "\"Tavrix\" для  изменения направления движения",
        "достаточно нажать соответствующую клавишу и",
        "отпустить ее, достигнув поворота спрайт повернёт...",
        "",
        "О игре:",
        "Кирпичная стена - непроходимое место,",
        "Знак доллара - непосредственно золото,",
        "Череп - злые духи, избегайте столкновений с ними,",
        "Мешок с золотом - 100 монет,",
        "Буква 'Н' в кружочке - неуязвимость!",
        "",
        "Примерно каждые 1000 собранных монет добавляется ",
        "жизнь!",
        "",
        "Меню -НАСТРОЙКА:",
        "Предоставляет довольно большой диапазон настроек ",
        "по увеличению или уменьшению сложности!",
        "средняя в два раза больше медленной, а быстрая в два ",
        "раза больше средней",
        "вкладка - Сложность:",
        "нормальная - это нормальная :-)",
        "а легкая - на каждом уровне охранников будет меньше ",
        "на одного.",
        "",
        "***   ***   ***   ***   ***   ***   ***   ***",
        "Ну что ж, желаю удачи, в этом нелегком деле!",
        "",
        "\"Голод лучше, чем жажда!\"",
    };
    const QStringList lines = HelpLines();
    ASSERT_EQ(lines.size(), 60);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(lines[41].at(7), QChar(0x041D));  // the Cyrillic letter, not the Latin H
}

using THelpDialogTest = TWindowsTest;

TEST_F(THelpDialogTest, ReadOnlyAndKeepsItsScrollPosition)
{
    EXPECT_TRUE(Child<QPlainTextEdit>(FHelp, "Memo1")->isReadOnly());
    EXPECT_EQ(Child<QPlainTextEdit>(FHelp, "Memo1")->document()->blockCount(), 60);
    FHelp->show();
    QScrollBar* bar = Child<QPlainTextEdit>(FHelp, "Memo1")->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    const int where = bar->value();
    FHelp->close();
    FHelp->show();
    EXPECT_EQ(bar->value(), where);
    FHelp->close();
}

TEST_F(THelpDialogTest, LinksOpenTheHomePageAndTheMailAddress)
{
    TUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "Catch");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "Catch");
    FHelp->Label2Click();
    FHelp->Label3Click();
    Form2->Label1Click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    const QList<QUrl> expected = {QUrl("http://tavrix.example.org"), QUrl("mailto:tavrix@example.org"),
                                  QUrl("http://tavrix.example.org")};
    EXPECT_EQ(catcher.Urls, expected);
    EXPECT_EQ(Child<QLabel>(FHelp, "Label2")->text(), QStringLiteral("tavrix.example.org"));
    EXPECT_EQ(Child<QLabel>(FHelp, "Label3")->text(), QStringLiteral("tavrix@example.org"));
}

}  // namespace tavrix::screens
