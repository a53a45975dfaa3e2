// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/HelpText.h"

#include "screens/Credits.h"

namespace tavrix::screens {

QStringList HelpLines()
{
    const QString hyphens45(45, u'-');
    return {
        hyphens45,
        QStringLiteral("Игра - TAVRIX - версия 1.1"),
        hyphens45,
        QStringLiteral("Разработчик:"),
        QString::fromUtf8(DeveloperName),
        QStringLiteral("программа писалась три дня и день на тестирование, "),
        QStringLiteral("посему прошу Вас отнестись снисходительно, если "),
        QStringLiteral("вдруг обнаружите ошибки прошу писать мне на мыло "),
        QString::fromLatin1(ContactMailAddress),
        QStringLiteral("буду рад если оставите сое мнение в гостевой книге на "),
        QStringLiteral("моем сайте ") + QString::fromLatin1(HomePageAddress),
        QString(),
        QStringLiteral("Что нового в версии 1.1:"),
        QStringLiteral("перед исчезновением неуязвимости спрайт игрока"),
        QStringLiteral("начинает мигать!"),
        QString(76, u'-'),
        QString(),
        QStringLiteral("Немного истории:"),
        QStringLiteral("Вы расхититель гробниц, искатель легкой наживы :-), "),
        QStringLiteral("передвигаетесь по бесчисленным лабиринтам и "),
        QStringLiteral("собираете золото!"),
        QStringLiteral("Но не все так просто! Древние сокровища охраняются "),
        QStringLiteral("не менее древними духами прошлого..."),
        QString(),
        QStringLiteral("Управление:"),
        QStringLiteral("Esc - выход из игры"),
        QStringLiteral("Home - выход в меню"),
        QStringLiteral("Delete - убить себя"),
        QStringLiteral("P - пауза"),
        QStringLiteral("Курсоры - соответственно влево, вправо, вверх, вниз."),
        QStringLiteral("Управление построено таким образом, что Вы не "),
        QStringLiteral("можете остановиться, поэтому и игра называется"),
        QStringLiteral("\"Tavrix\" для  изменения направления движения"),
        QStringLiteral("достаточно нажать соответствующую клавишу и"),
        QStringLiteral("отпустить ее, достигнув поворота спрайт повернёт..."),
        QString(),
        QStringLiteral("О игре:"),
        QStringLiteral("Кирпичная стена - непроходимое место,"),
        QStringLiteral("Знак доллара - непосредственно золото,"),
        QStringLiteral("Череп - злые духи, избегайте столкновений с ними,"),
        QStringLiteral("Мешок с золотом - 100 монет,"),
        QStringLiteral("Буква 'Н' в кружочке - неуязвимость!"),
        QString(),
        QStringLiteral("Примерно каждые 1000 собранных монет добавляется "),
        QStringLiteral("жизнь!"),
        QString(),
        QStringLiteral("Меню -НАСТРОЙКА:"),
        QStringLiteral("Предоставляет довольно большой диапазон настроек "),
        QStringLiteral("по увеличению или уменьшению сложности!"),
        QStringLiteral("средняя в два раза больше медленной, а быстрая в два "),
        QStringLiteral("раза больше средней"),
        QStringLiteral("вкладка - Сложность:"),
        QStringLiteral("нормальная - это нормальная :-)"),
        QStringLiteral("а легкая - на каждом уровне охранников будет меньше "),
        QStringLiteral("на одного."),
        QString(),
        QStringLiteral("***   ***   ***   ***   ***   ***   ***   ***"),
        QStringLiteral("Ну что ж, желаю удачи, в этом нелегком деле!"),
        QString(),
        QStringLiteral("\"Голод лучше, чем жажда!\""),
    };
}

}  // namespace tavrix::screens
