#pragma once
// A music player for tests: a tune of a set length in steps that moves only when the
// test advances it, and an Open that can be made to fail. Its notifications arrive
// through the event loop, as the real player's do.

#include "audio/MusicPlayer.h"

namespace tavrix::audio {

class TFakeMusicPlayer final : public TMusicPlayer {
    Q_OBJECT

public:
    explicit TFakeMusicPlayer(int length = 100, QObject* parent = nullptr);
    ~TFakeMusicPlayer() override;

    // Every later Open fails with this text; an empty text lets Open succeed again.
    void FailOpenWith(const QString& text) { openError_ = text; }

    // Moves a sounding tune on by `steps`; reaching its length ends the run.
    void Advance(int steps);
    // Runs a sounding tune to its end.
    void FinishRun() { Advance(length_ - position_); }

    int Length() const { return length_; }
    int Position() const { return position_; }
    bool Sounding() const { return sounding_; }
    int OpenCount() const { return opens_; }
    int CloseCount() const { return closes_; }
    int StartCount() const { return starts_; }
    QString OpenedFile() const { return openedFile_; }

protected:
    void DoOpen(const QString& fileName) override;
    void DoClose() override;
    bool DoStartFromBeginning(int run) override;
    void DoResume() override { sounding_ = true; }
    void DoPause() override { sounding_ = false; }
    bool RunFinished(int run) const override { return run == run_ && position_ >= length_; }

private:
    int length_;
    int position_ = 0;
    int run_ = 0;
    bool sounding_ = false;
    int opens_ = 0;
    int closes_ = 0;
    int starts_ = 0;
    QString openError_;
    QString openedFile_;
};

} // namespace tavrix::audio
