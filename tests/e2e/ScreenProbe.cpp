// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tavrix-screen-probe: the screens that Qt sees on the display, one "name WxH+X+Y" a line, the
// primary one first: the end-to-end test of two monitors makes sure of them before it begins.

#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    const QGuiApplication app(argc, argv);
    QList<QScreen*> screens = QGuiApplication::screens();
    screens.removeOne(QGuiApplication::primaryScreen());
    screens.prepend(QGuiApplication::primaryScreen());
    for (const QScreen* screen : screens) {
        const QRect g = screen->geometry();
        std::printf("%s %dx%d+%d+%d\n", qPrintable(screen->name()), g.width(), g.height(), g.x(), g.y());
    }
    return 0;
}
