// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Game controllers made by SDL itself, with no hardware: a pad with the standard layout, or a
// bare joystick that only a mapping makes a controller.

#include <SDL.h>

#include <string>

namespace tavrix::input {

class TVirtualPad {
public:
    // A pad SDL maps by itself, every standard button and axis in place.
    static TVirtualPad Standard(const char* name = "Virtual pad");
    // A joystick of two axes, eight buttons and a hat, with no mapping of its own.
    static TVirtualPad Bare(const char* name);

    TVirtualPad(TVirtualPad&& other) noexcept;
    TVirtualPad& operator=(TVirtualPad&&) = delete;
    ~TVirtualPad();

    // The mapping database's key for this joystick.
    std::string Guid() const;
    void Detach();

    // Opens the joystick itself to move its controls; the game sees the change at its next reading.
    void SetButton(int button, bool down);
    void SetAxis(int axis, int16_t value);
    void SetHat(uint8_t hat);

private:
    explicit TVirtualPad(const SDL_VirtualJoystickDesc& desc);
    // Device indexes shift as joysticks come and go; the instance stays.
    int DeviceIndex() const;
    SDL_Joystick* Joystick();

    SDL_JoystickID Instance = -1;
    SDL_Joystick* Handle = nullptr;
};

}  // namespace tavrix::input
