// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/PadTranslator.h"

namespace tavrix::input {

namespace {

std::optional<TPadDirection> DpadDirection(TPadButton button)
{
    switch (button) {
    case TPadButton::DpadLeft: return TPadDirection::Left;
    case TPadButton::DpadRight: return TPadDirection::Right;
    case TPadButton::DpadUp: return TPadDirection::Up;
    case TPadButton::DpadDown: return TPadDirection::Down;
    default: return std::nullopt;
    }
}

std::optional<TPadAction> PlayButton(TPadButton button)
{
    switch (button) {
    case TPadButton::Start: return TPadAction::Pause;
    case TPadButton::Back: return TPadAction::Leave;
    case TPadButton::A: return TPadAction::Press;
    default: return std::nullopt;
    }
}

std::optional<TPadAction> NavigateButton(TPadButton button)
{
    switch (button) {
    case TPadButton::A: return TPadAction::Press;
    case TPadButton::B:
    case TPadButton::Back: return TPadAction::Close;
    default: return std::nullopt;
    }
}

}  // namespace

TPadAction DirectionAction(TPadDirection way, TPadMode mode)
{
    if (mode == TPadMode::Play) {
        switch (way) {
        case TPadDirection::Left: return TPadAction::TurnLeft;
        case TPadDirection::Right: return TPadAction::TurnRight;
        case TPadDirection::Up: return TPadAction::TurnUp;
        case TPadDirection::Down: return TPadAction::TurnDown;
        }
    }
    switch (way) {
    case TPadDirection::Left: return TPadAction::StepLeft;
    case TPadDirection::Right: return TPadAction::StepRight;
    case TPadDirection::Up: return TPadAction::FocusPrevious;
    case TPadDirection::Down: return TPadAction::FocusNext;
    }
    return TPadAction::FocusNext;
}

std::optional<TPadAction> TPadTranslator::ButtonDown(TPadButton button, TPadMode mode)
{
    if (const auto way = DpadDirection(button))
        return Enter(button, *way, mode);
    return mode == TPadMode::Play ? PlayButton(button) : NavigateButton(button);
}

void TPadTranslator::ButtonUp(TPadButton button)
{
    Leave(button);
}

std::optional<TPadAction> TPadTranslator::AxisMoved(TPadAxis axis, int32_t value, TPadMode mode)
{
    const auto before = Stick.Direction();
    const auto now = Stick.Move(axis, value);
    if (now == before)
        return std::nullopt;
    if (!now) {
        Leave(TStick{});
        return std::nullopt;
    }
    return Enter(TStick{}, *now, mode);
}

std::optional<TPadAction> TPadTranslator::EndOfReading(TPadMode mode)
{
    const bool asked = AskedThisReading;
    AskedThisReading = false;
    if (asked || !Held || mode != TPadMode::Play)
        return std::nullopt;
    return DirectionAction(Held->Way, mode);
}

void TPadTranslator::ForgetHeld()
{
    Held.reset();
    AskedThisReading = false;
}

std::optional<TPadAction> TPadTranslator::Enter(TSource source, TPadDirection way, TPadMode mode)
{
    Held = THeld{source, way};
    AskedThisReading = true;
    return DirectionAction(way, mode);
}

void TPadTranslator::Leave(TSource source)
{
    if (Held && Held->Source == source)
        Held.reset();
}

}  // namespace tavrix::input
