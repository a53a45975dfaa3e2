// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the settings dialog does with the music: start it when the dialog is made, loop
// it, switch it with the "Музыка" box and stop it at exit. The dialog's handlers call
// these and show the text of any TMusicError in the standard error box.
//
// A tune that ends at once twice in a row cannot be played: it is not started again, the
// dialog hears of it once, and the next tick of "Музыка" tries again.

#include "audio/MusicPlayer.h"

#include <QMetaObject>

#include <functional>

namespace tavrix::audio {

class TMusicControl {
public:
    static constexpr const char* MusicFileName = "milodiy.mid";

    // Hands every notification of `player` to MuzikNotify; the tune is milodiy.mid of `muzikFolder`.
    explicit TMusicControl(TMusicPlayer& player, const QString& muzikFolder = QStringLiteral("Muzik"));
    ~TMusicControl();
    TMusicControl(const TMusicControl&) = delete;
    TMusicControl& operator=(const TMusicControl&) = delete;

    // Opens and starts the tune; a tune that cannot be opened throws from Open.
    void FormCreate();
    // The end of a play starts the tune again, unless it is the stop of an untick.
    void MuzikNotify();
    // `ticked`: whether the box is ticked now. With no tune open, throws from Play or Stop.
    void CheckMuzClick(bool ticked);
    // Stops and closes the tune, if one is open.
    void FormDestroy();

    bool SkipsNextNotify() const { return SkipNextNotify; }
    // Whether the tune was found unplayable and is not being tried until "Музыка" is ticked.
    bool GaveUp() const { return GivenUp; }

    // Who is told, from the event loop, that the tune cannot be played.
    void SetUnplayableHandler(std::function<void(const TMusicError&)> handler) { Unplayable = std::move(handler); }

private:
    void GiveUp();

    TMusicPlayer& Muzik;
    QString MusicFile;
    bool SkipNextNotify = false;
    bool GivenUp = false;
    int EndsAtOnce = 0;
    std::function<void(const TMusicError&)> Unplayable;
    QMetaObject::Connection NotifyLink;
};

}  // namespace tavrix::audio
