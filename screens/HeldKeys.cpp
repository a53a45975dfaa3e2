// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/HeldKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tavrix::screens {

THeldKeys::THeldKeys(QObject* owner) : QObject(owner)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool THeldKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // Judged once, where a key arrives from the desktop: at the window that has the keyboard.
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr)
        return false;
    const auto& key = *static_cast<const QKeyEvent*>(event);
    const bool reaches = type == QEvent::KeyPress ? Press(key, window) : Release(key, window);
    return !reaches;
}

bool THeldKeys::Press(const QKeyEvent& event, QWindow* window)
{
    const auto known = Keys.find(event.key());
    // The toolkit tells a repeat by the release and press that come together; where the keyboard
    // moved to another window in between, it may not, but the two still share their moment.
    const bool repeat =
        event.isAutoRepeat() || (known != Keys.end() && known->LetGo && known->LetGoAt == event.timestamp());
    if (!repeat) {
        Keys.insert(event.key(), {window, false, 0});
        return true;
    }
    if (known == Keys.end())
        return false;
    known->LetGo = false;
    return known->PressedIn == window;
}

bool THeldKeys::Release(const QKeyEvent& event, QWindow* window)
{
    const auto known = Keys.find(event.key());
    if (known == Keys.end())
        return false;
    known->LetGo = true;
    known->LetGoAt = event.timestamp();
    return known->PressedIn == window;
}

}  // namespace tavrix::screens
