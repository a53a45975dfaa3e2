// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tavrix::screens {

namespace {

struct TFaceNames {
    const char* Designed;
    const char* StandIn;
};

TFaceNames NamesOf(TTypeface face)
{
    switch (face) {
    case TTypeface::ComicSansMs: return {"Comic Sans MS", "Comic Relief"};
    case TTypeface::Garamond: return {"Garamond", "EB Garamond"};
    case TTypeface::MsSansSerif: return {"MS Sans Serif", "Liberation Sans"};
    case TTypeface::MsSerif: return {"MS Serif", "Liberation Serif"};
    }
    return {"", ""};
}

}  // namespace

void LoadBundledFonts()
{
    for (const char* file : {":/fonts/comic-relief-400.ttf", ":/fonts/comic-relief-700.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

QString FamilyFor(TTypeface face)
{
    const TFaceNames names = NamesOf(face);
    const QStringList installed = QFontDatabase::families();
    const QString designed = QString::fromLatin1(names.Designed);
    return installed.contains(designed, Qt::CaseInsensitive) ? designed : QString::fromLatin1(names.StandIn);
}

QFont GameFont(TTypeface face, int pixelHeight, int style)
{
    QFont font(FamilyFor(face));
    font.setPixelSize(pixelHeight);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}

}  // namespace tavrix::screens
