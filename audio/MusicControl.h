#pragma once
// What the settings dialog does with the music: start it when the dialog is made, loop
// it, switch it with the "Музыка" box and stop it at exit. The dialog's handlers call
// these and show the text of any TMusicError in the standard error box.

#include "audio/MusicPlayer.h"

#include <QMetaObject>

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

private:
    TMusicPlayer& Muzik;
    QString MusicFile;
    bool SkipNextNotify = false;
    QMetaObject::Connection NotifyLink;
};

}  // namespace tavrix::audio
