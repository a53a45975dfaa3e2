// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's typefaces. A system font of the name the windows were designed with wins where one is
// installed; otherwise a free look-alike: Comic Relief (bundled), EB Garamond, Liberation.

#include <QFont>
#include <QString>

namespace tavrix::screens {

enum class TTypeface { ComicSansMs, Garamond, MsSansSerif, MsSerif };

enum TFontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

// Registers the bundled typeface with the application; call once after the application object exists.
void LoadBundledFonts();

// The family that stands in for `face` on this machine.
QString FamilyFor(TTypeface face);

// A font of `face` whose characters are `pixelHeight` pixels high.
QFont GameFont(TTypeface face, int pixelHeight, int style = Regular);

}  // namespace tavrix::screens
