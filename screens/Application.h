// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application object: an error that escapes an event handler is shown in the standard error
// box and the loop goes on.

#include <QApplication>
#include <QPointer>
#include <QScreen>

#include <functional>
#include <memory>

#include "screens/ScaleChoice.h"

namespace tavrix::screens {

// The names the desktop and the command line know the game by: the application name "Tavrix"
// (the title, the windows' class, the user's data folder), the version and the desktop entry.
// They can be given before the application object exists.
void NameApplication();

// Qt's own event loop rather than glib's for the application object made right after it: glib's
// does more for each wake-up than a tick needs. QT_NO_GLIB given in the environment is left as
// it is; one set here is taken away again by Restore(), once the loop is chosen.
class TEventLoopChoice {
protected:
    TEventLoopChoice();
    void Restore() const;

private:
    bool SetHere;
};

// A base before QApplication, so that the loop is chosen before the application object is made.
class TApplication : private TEventLoopChoice, public QApplication {
public:
    // On Qt's own event loop; what the program starts (the desktop's browser) gets the
    // environment it was given.
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The screen of the front end: the one that held the mouse pointer when the program started,
    // or the primary one.
    static QScreen* FrontEndScreen();
    // The scale the player asked for, which the front end and its message boxes follow as the
    // game window does.
    static TScaleOption ScaleOption();
    static void SetScaleOption(const TScaleOption& option);

private:
    static TApplication* Instance();

    QPointer<QScreen> StartScreen;
    TScaleOption Scale;
};

// Exit code of a program that an error ended.
inline constexpr int ErrorExitCode = 1;

// The application object, which opens the display. When no display can be opened the program
// ends there with ErrorExitCode and one line on stderr, in Russian and then the toolkit's own
// words, instead of the toolkit's abort; what the toolkit says while a display is opened is
// held back and then written as usual.
std::unique_ptr<TApplication> OpenDisplay(int& argc, char** argv);

// The line that says so: "tavrix: " and the Russian, then `reason`, the toolkit's text.
QString NoDisplayLine(const QString& reason);

// Runs the program's body and returns its exit code; an error that escapes the body is shown in
// the error box, and the program then ends with ErrorExitCode so that whoever started it knows.
int RunShowingErrors(const std::function<int()>& body);

// The standard error box, captioned with the application title, in the game's face at the front
// end's scale; over `parent` when one is given, else on the front end's screen.
void ShowErrorBox(const QString& text, QWidget* parent = nullptr);
// The standard error box for the error being handled; called only from a catch block.
void ShowCurrentError();

}  // namespace tavrix::screens
