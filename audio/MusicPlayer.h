// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The music player `Muzik`: open a tune, play, stop and resume it, and hear once from
// every play when it ends or is cut short.
//
// The rules live here; a subclass only starts, pauses and resumes the sound and reports
// when a run of it has reached its end.

#include "audio/MusicError.h"

#include <QObject>
#include <QString>

namespace tavrix::audio {

class TMusicPlayer : public QObject {
    Q_OBJECT

public:
    explicit TMusicPlayer(QObject* parent = nullptr);

    void SetFileName(const QString& fileName) { MediaFile = fileName; }
    QString FileName() const { return MediaFile; }

    // Opens the file, closing whatever was open; on failure throws TMusicError with the
    // sound library's own text and stays closed.
    void Open();
    // At the end of the tune starts from its beginning, else starts or resumes where it
    // was stopped; returns at once. Throws TMusicError when nothing is open.
    void Play();
    // Stops at once, keeping the position for the next Play; the play it cuts short
    // still gets its notification. Throws TMusicError when nothing is open.
    void Stop();
    // Lets go of the tune; notifications not yet delivered are dropped.
    void Close();

    bool IsOpen() const { return Opened; }
    // A play has been started and has not yet ended or been cut short.
    bool IsPlaying() const { return Playing; }

    // A run that sounds for less than this before it reaches its end ended at once.
    static constexpr double MomentSeconds = 0.5;
    // While Notify tells of a run that reached its end: whether it sounded for less than a
    // moment since it was started or resumed. False for every other notification.
    bool EndedAtOnce() const { return EndingAtOnce; }
    // What to tell the player when the tune keeps ending at once.
    virtual TMusicError UnplayableError() const;

signals:
    // One for each play, always from the event loop, never inside the call behind it.
    void Notify();

protected:
    virtual void DoOpen(const QString& fileName) = 0;
    virtual void DoClose() = 0;
    // Starts run number `run` of the tune from its beginning; false if refused.
    virtual bool DoStartFromBeginning(int run) = 0;
    virtual void DoResume() = 0;
    virtual void DoPause() = 0;
    // Whether run number `run` has reached the end of the tune.
    virtual bool RunFinished(int run) const = 0;
    // Seconds of the tune that run number `run` sounded since it was last started or resumed.
    virtual double SoundedSeconds(int run) const = 0;
    // The end of the last run stands: nobody started the tune again when told of it. A sound
    // that went on past the end stops here.
    virtual void DoSettleEnd() {}

    // A subclass calls this, from any thread, when a run has reached the end of the tune.
    void ReportRunEnded(int run);

private:
    void RequireOpen() const;
    void PostNotify();
    void OnRunEnded(int run);

    QString MediaFile;
    bool Opened = false;
    bool Started = false;
    bool Playing = false;
    bool EndingAtOnce = false;
    int Run = 0;
    int Session = 0;
};

}  // namespace tavrix::audio
