#pragma once
// Which scale the windows are drawn at on a screen: the game window at the player's choice or at
// the largest that fits, the splash, the menu and the dialogs at a whole factor that keeps them
// well inside the screen.

#include <QSize>
#include <QString>

#include <optional>

namespace tavrix::screens {

// The game window's scale as the command line gives it: "auto" or a factor.
struct TScaleOption {
    bool Auto = true;
    double Factor = 1;
};

inline constexpr double LargestScale = 8;

// `text` as the value of --scale: "auto" or a number from 1 to LargestScale, with a point or a
// comma; nothing, with the reason in `error`, when it is neither.
std::optional<TScaleOption> ParseScaleOption(const QString& text, QString& error);

// The largest scale at which `layout` fits `screen`; below 1 when the screen is smaller.
double FittingScale(QSize screen, QSize layout);

// The game window's scale: the player's factor, or the fitting one.
double GameScale(const TScaleOption& option, QSize screen, QSize layout);

// The largest whole factor, at least 1, at which `largestWindow` takes at most half the screen's
// width and half its height.
int FrontEndScale(QSize screen, QSize largestWindow);

// The widest front-end window, the records dialog (438), and the tallest, the help dialog (468 and
// a title bar).
inline constexpr QSize LargestFrontEndWindow(438, 500);

struct TWindowScales {
    double Game = 1;
    int FrontEnd = 1;
};

// The scales of the game window and of the splash, menu and dialogs on `screen`.
TWindowScales ChooseScales(const TScaleOption& option, QSize screen);

}  // namespace tavrix::screens
