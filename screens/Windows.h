// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The six windows, alive from CreateWindows to DestroyWindows (screens/ScreenFlow.h). Only the
// screen flow, the program entry, tools and tests reach them here.

#include <memory>

#include "screens/UGame.h"
#include "screens/UHelp.h"
#include "screens/UMenu.h"
#include "screens/UNastroika.h"
#include "screens/URekord.h"
#include "screens/UTavrix.h"

namespace tavrix::screens {

extern std::unique_ptr<TFTavrix> FTavrix;
extern std::unique_ptr<TForm2> Form2;
extern std::unique_ptr<TForm3> Form3;
extern std::unique_ptr<TFNastroika> FNastroika;
extern std::unique_ptr<TFHelp> FHelp;
extern std::unique_ptr<TFRek> FRek;

}  // namespace tavrix::screens
