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
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
        PressedIn.insert(key->key(), window);
        return false;
    }
    const auto held = PressedIn.constFind(key->key());
    const bool here = held != PressedIn.constEnd() && held.value() == window;
    if (type == QEvent::KeyRelease && !key->isAutoRepeat())
        PressedIn.remove(key->key());
    return !here;
}

}  // namespace tavrix::screens
