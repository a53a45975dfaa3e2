// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/PadNavigation.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

#include <optional>
#include <utility>

namespace tavrix::screens {

namespace {

using input::TPadAction;

std::optional<std::pair<Qt::Key, Qt::KeyboardModifiers>> KeyFor(TPadAction action)
{
    switch (action) {
    case TPadAction::FocusPrevious: return std::pair{Qt::Key_Backtab, Qt::ShiftModifier};
    case TPadAction::FocusNext: return std::pair{Qt::Key_Tab, Qt::NoModifier};
    case TPadAction::StepLeft: return std::pair{Qt::Key_Left, Qt::NoModifier};
    case TPadAction::StepRight: return std::pair{Qt::Key_Right, Qt::NoModifier};
    case TPadAction::Press: return std::pair{Qt::Key_Space, Qt::NoModifier};
    default: return std::nullopt;
    }
}

// Pressed and let go, as a tap on the key: a button clicks when its key is let go.
void TapKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

}  // namespace

void NavigateByPad(TPadAction action)
{
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return;
    if (action == TPadAction::Close) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isModal())
            dialog->reject();
        return;
    }
    const auto key = KeyFor(action);
    if (!key)
        return;
    QWidget* focus = QApplication::focusWidget();
    TapKey(focus ? focus : window, key->first, key->second);
}

}  // namespace tavrix::screens
