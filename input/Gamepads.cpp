// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>

namespace tavrix::input {

// One event of SDL's queue in the game's terms.
struct TPadEvent {
    enum class TKind { Other, DeviceChanged, ButtonDown, ButtonUp, Axis };
    TKind Kind = TKind::Other;
    int32_t Instance = -1;
    TPadButton Button = TPadButton::A;
    TPadAxis Axis = TPadAxis::LeftX;
    int32_t Value = 0;
};

struct TGamepads::TPad {
    explicit TPad(SDL_GameController* controller)
        : Controller(controller), Instance(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)))
    {}
    ~TPad() { SDL_GameControllerClose(Controller); }
    TPad(const TPad&) = delete;
    TPad& operator=(const TPad&) = delete;

    SDL_GameController* Controller;
    int32_t Instance;
    TPadTranslator Translator;
};

namespace {

constexpr int Batch = 32;

std::optional<TPadButton> GameButton(uint8_t button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return TPadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return TPadButton::B;
    case SDL_CONTROLLER_BUTTON_BACK: return TPadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return TPadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return TPadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return TPadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return TPadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return TPadButton::DpadRight;
    default: return std::nullopt;
    }
}

std::optional<TPadAxis> GameAxis(uint8_t axis)
{
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return TPadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return TPadAxis::LeftY;
    default: return std::nullopt;
    }
}

TPadEvent Decode(const SDL_Event& e)
{
    using TKind = TPadEvent::TKind;
    TPadEvent event;
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED: event.Kind = TKind::DeviceChanged; break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto button = GameButton(e.cbutton.button)) {
            event.Kind = e.type == SDL_CONTROLLERBUTTONDOWN ? TKind::ButtonDown : TKind::ButtonUp;
            event.Instance = e.cbutton.which;
            event.Button = *button;
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (const auto axis = GameAxis(e.caxis.axis)) {
            event.Kind = TKind::Axis;
            event.Instance = e.caxis.which;
            event.Axis = *axis;
            event.Value = e.caxis.value;
        }
        break;
    default: break;
    }
    return event;
}

}  // namespace

TGamepads::TGamepads(TPadListener& listener) : Listener(listener)
{
    // SDL's event loop would otherwise take Ctrl+C and the termination signal for itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        StartError = SDL_GetError();
        return;
    }
    Ready = true;
    Timer.setSingleShot(true);
    QObject::connect(&Timer, &QTimer::timeout, [this] { Read(); });
    Timer.start(0);
}

TGamepads::~TGamepads()
{
    Pads.clear();
    if (Ready)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void TGamepads::ReadInTick()
{
    if (!Pads.empty())
        Read();
}

void TGamepads::ForgetHeld()
{
    ++Screens;
    for (const auto& pad : Pads)
        pad->Translator.ForgetHeld();
}

void TGamepads::Read()
{
    if (!Ready)
        return;
    ReadQueue();
    if (DevicesChanged)
        SyncPads();
    const TPadMode mode = Listener.PadMode();
    for (const auto& pad : Pads)
        if (const auto action = pad->Translator.EndOfReading(mode))
            Actions.push_back(*action);
    Rearm();
    // The screens may open a dialog, whose own loop reads the pads again meanwhile: what this
    // reading found is passed on only once the pads' own state is settled.
    std::vector<TPadAction> actions;
    std::vector<TFailure> failures;
    actions.swap(Actions);
    failures.swap(Failures);
    for (const TFailure& failure : failures)
        Listener.PadFailed(failure.Name, failure.Error);
    const uint64_t screen = Screens;
    for (const TPadAction action : actions) {
        if (Screens != screen)
            break;
        Listener.PadAction(action);
    }
}

void TGamepads::ReadQueue()
{
    SDL_PumpEvents();
    std::array<SDL_Event, Batch> events;
    int count = 0;
    // Everything queued is taken: nothing else in the game reads SDL's queue.
    while ((count = SDL_PeepEvents(events.data(), Batch, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
        for (int i = 0; i < count; ++i)
            Handle(Decode(events[static_cast<size_t>(i)]));
}

void TGamepads::Handle(const TPadEvent& event)
{
    using TKind = TPadEvent::TKind;
    if (event.Kind == TKind::DeviceChanged) {
        DevicesChanged = true;
        return;
    }
    TPad* pad = Find(event.Instance);
    if (!pad)
        return;
    std::optional<TPadAction> action;
    switch (event.Kind) {
    case TKind::ButtonDown: action = pad->Translator.ButtonDown(event.Button, Listener.PadMode()); break;
    case TKind::ButtonUp: pad->Translator.ButtonUp(event.Button); break;
    case TKind::Axis: action = pad->Translator.AxisMoved(event.Axis, event.Value, Listener.PadMode()); break;
    default: break;
    }
    if (action)
        Actions.push_back(*action);
}

// Opens every controller not yet open and lets go of those unplugged. Device indexes shift as
// pads come and go, so the events only say that something changed; the list itself is read here.
void TGamepads::SyncPads()
{
    DevicesChanged = false;
    std::erase_if(Pads,
                  [](const std::unique_ptr<TPad>& pad) { return !SDL_GameControllerGetAttached(pad->Controller); });
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index)
        if (SDL_IsGameController(index) && !Find(SDL_JoystickGetDeviceInstanceID(index)))
            Open(index);
}

void TGamepads::Open(int deviceIndex)
{
    const int32_t instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (Unopenable.contains(instance))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Unopenable.insert(instance);
        const char* name = SDL_GameControllerNameForIndex(deviceIndex);
        Failures.push_back({name ? name : "", SDL_GetError()});
        return;
    }
    Pads.push_back(std::make_unique<TPad>(controller));
}

TGamepads::TPad* TGamepads::Find(int32_t instance)
{
    const auto it =
        std::find_if(Pads.begin(), Pads.end(), [instance](const auto& pad) { return pad->Instance == instance; });
    return it == Pads.end() ? nullptr : it->get();
}

void TGamepads::Rearm()
{
    Timer.start(Pads.empty() ? IdleInterval : PadInterval);
}

}  // namespace tavrix::input
