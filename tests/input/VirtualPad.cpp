// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/input/VirtualPad.h"

#include <stdexcept>

namespace tavrix::input {

namespace {

SDL_VirtualJoystickDesc Description(const char* name)
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.name = name;
    return desc;
}

}  // namespace

TVirtualPad TVirtualPad::Standard(const char* name)
{
    SDL_VirtualJoystickDesc desc = Description(name);
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    return TVirtualPad(desc);
}

TVirtualPad TVirtualPad::Bare(const char* name)
{
    SDL_VirtualJoystickDesc desc = Description(name);
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 8;
    desc.nhats = 1;
    desc.vendor_id = 0x1209;  // the open-source hardware vendor id, as a home-made stick has
    desc.product_id = 0x0001;
    return TVirtualPad(desc);
}

TVirtualPad::TVirtualPad(const SDL_VirtualJoystickDesc& desc)
{
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0)
        throw std::runtime_error(std::string("virtual joystick: ") + SDL_GetError());
    Instance = SDL_JoystickGetDeviceInstanceID(index);
}

TVirtualPad::TVirtualPad(TVirtualPad&& other) noexcept : Instance(other.Instance), Handle(other.Handle)
{
    other.Instance = -1;
    other.Handle = nullptr;
}

int TVirtualPad::DeviceIndex() const
{
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index)
        if (SDL_JoystickGetDeviceInstanceID(index) == Instance)
            return index;
    return -1;
}

TVirtualPad::~TVirtualPad()
{
    Detach();
}

std::string TVirtualPad::Guid() const
{
    char text[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(DeviceIndex()), text, sizeof text);
    return text;
}

void TVirtualPad::Detach()
{
    if (Handle)
        SDL_JoystickClose(Handle);
    Handle = nullptr;
    if (const int index = DeviceIndex(); index >= 0)
        SDL_JoystickDetachVirtual(index);
    Instance = -1;
}

SDL_Joystick* TVirtualPad::Joystick()
{
    if (!Handle)
        Handle = SDL_JoystickOpen(DeviceIndex());
    if (!Handle)
        throw std::runtime_error(std::string("virtual joystick: ") + SDL_GetError());
    return Handle;
}

void TVirtualPad::SetButton(int button, bool down)
{
    SDL_JoystickSetVirtualButton(Joystick(), button, down ? SDL_PRESSED : SDL_RELEASED);
}

void TVirtualPad::SetAxis(int axis, int16_t value)
{
    SDL_JoystickSetVirtualAxis(Joystick(), axis, value);
}

void TVirtualPad::SetHat(uint8_t hat)
{
    SDL_JoystickSetVirtualHat(Joystick(), 0, hat);
}

}  // namespace tavrix::input
