// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A music player for tests: a tune of a set length in steps that moves only when the
// test advances it, and an Open that can be made to fail. Its notifications arrive
// through the event loop, as the real player's do. A step stands for StepSeconds of sound.

#include "audio/MusicPlayer.h"

namespace tavrix::audio {

class TFakeMusicPlayer final : public TMusicPlayer {
    Q_OBJECT

public:
    static constexpr double StepSeconds = 0.01;

    explicit TFakeMusicPlayer(int length = 100, QObject* parent = nullptr);
    ~TFakeMusicPlayer() override;

    // Every later Open fails with this text; an empty text lets Open succeed again.
    void FailOpenWith(const QString& text) { OpenError = text; }

    // Moves a sounding tune on by `steps`; reaching its length ends the run.
    void Advance(int steps);
    // Runs a sounding tune to its end.
    void FinishRun() { Advance(LengthSteps - PositionStep); }

    int Length() const { return LengthSteps; }
    int Position() const { return PositionStep; }
    bool Sounding() const { return IsSounding; }
    int OpenCount() const { return Opens; }
    int CloseCount() const { return Closes; }
    int StartCount() const { return Starts; }
    // How often an end stood with nobody starting the tune again.
    int SettleCount() const { return Settles; }
    QString OpenedFile() const { return OpenedFileName; }

protected:
    void DoOpen(const QString& fileName) override;
    void DoClose() override;
    bool DoStartFromBeginning(int run) override;
    void DoResume() override;
    void DoPause() override { IsSounding = false; }
    bool RunFinished(int run) const override { return run == Run && PositionStep >= LengthSteps; }
    double SoundedSeconds(int run) const override;
    void DoSettleEnd() override { ++Settles; }

private:
    int LengthSteps;
    int PositionStep = 0;
    int SoundedSteps = 0;
    int Run = 0;
    bool IsSounding = false;
    int Opens = 0;
    int Closes = 0;
    int Starts = 0;
    int Settles = 0;
    QString OpenError;
    QString OpenedFileName;
};

}  // namespace tavrix::audio
