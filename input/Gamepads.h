// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game controllers plugged in, through SDL's game-controller API and its mapping database
// (SDL_GAMECONTROLLERCONFIG adds to it). Pads may come and go while the game runs.
//
// Reading the pads costs a wake-up of the program, so it is done as seldom as will serve: the
// game's tick reads them while a level runs; otherwise a timer does, ten times a second while a
// pad is plugged in and once a second, to notice one being plugged in, while none is.

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "input/PadAction.h"
#include "input/PadTranslator.h"

namespace tavrix::input {

struct TPadEvent;

// The screens' side: which of them reads the pad now, and what to do.
class TPadListener {
public:
    virtual ~TPadListener() = default;
    virtual TPadMode PadMode() const = 0;
    virtual void PadAction(TPadAction action) = 0;
    // A pad is plugged in but SDL cannot open it; the name is the pad's, the error SDL's words.
    virtual void PadFailed(const std::string& name, const std::string& error) = 0;
};

class TGamepads {
public:
    static constexpr std::chrono::milliseconds PadInterval{100};
    static constexpr std::chrono::milliseconds IdleInterval{1000};

    explicit TGamepads(TPadListener& listener);
    ~TGamepads();
    TGamepads(const TGamepads&) = delete;
    TGamepads& operator=(const TGamepads&) = delete;

    // Whether SDL's controller support started; if not, Error() holds SDL's words and the pads
    // are never read.
    bool IsReady() const { return Ready; }
    const std::string& Error() const { return StartError; }
    size_t PadCount() const { return Pads.size(); }

    // Reads every pad now, and notices pads plugged in or out, and passes on what they ask. Each
    // reading puts the timer's next one off.
    void Read();
    // The game's tick: reads the pads if one is plugged in. New pads are the timer's to notice, so
    // a game with none pays nothing.
    void ReadInTick();
    // Another screen came to the front: a way held on the pad asks nothing of it until it is
    // pressed anew, and what the reading under way found for the screen before is dropped.
    void ForgetHeld();

private:
    struct TPad;

    struct TFailure {
        std::string Name;
        std::string Error;
    };

    void ReadQueue();
    void Handle(const TPadEvent& event);
    void SyncPads();
    void Open(int deviceIndex);
    TPad* Find(int32_t instance);
    void Rearm();

    TPadListener& Listener;
    bool Ready = false;
    std::string StartError;
    std::vector<std::unique_ptr<TPad>> Pads;
    std::set<int32_t> Unopenable;     // reported once each
    std::vector<TPadAction> Actions;  // found by the reading under way
    std::vector<TFailure> Failures;
    bool DevicesChanged = true;  // the pads present at start-up are found on the first reading
    uint64_t Screens = 0;        // screens come to the front so far
    QTimer Timer;
};

}  // namespace tavrix::input
