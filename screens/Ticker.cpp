// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Ticker.h"

#include "screens/Credits.h"

namespace tavrix::screens {

QString BuildTickerText()
{
    const QString sentence = QStringLiteral("Игра написана в апреле 2003 года. Разработчик: %1. Пишите на %2 или %3, "
                                            "другие программы и игры ищите на сайте %4")
                                 .arg(QString::fromUtf8(DeveloperName), QString::fromLatin1(ContactMailAddress),
                                      QString::fromLatin1(SecondMailAddress), QString::fromLatin1(HomePageAddress));
    // The blanks let the text run in from the right and out at the left: the first window holds 39
    // blanks and two stars, the last 41 of the 48 closing blanks.
    return QString(39, u' ') + QStringLiteral("******") + QString(2, u' ') + sentence + QString(2, u' ') +
           QStringLiteral("******") + QString(48, u' ');
}

QString TTicker::Step()
{
    ++TickerPos;
    // Back to the start just before the text's end: with a length of 200, position 158 is the last
    // shown and 159 becomes 1.
    if (TickerPos >= TickerLength - TickerWidth)
        TickerPos = 1;
    return TickerText.mid(TickerPos - 1, TickerWidth);
}

}  // namespace tavrix::screens
