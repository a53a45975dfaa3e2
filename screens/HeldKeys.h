// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keyboard goes where the player looks: a key held down while one window of the game had the
// keyboard presses nothing in the next one, neither by its repeats nor by its release, until it
// is pressed anew. A key held from before any of the game's windows had the keyboard counts as
// one held from elsewhere.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWindow>

namespace tavrix::screens {

class THeldKeys : public QObject {
public:
    // Watches every key of the application for the life of `owner`.
    explicit THeldKeys(QObject* owner);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TKey {
        // The window that had the keyboard when the key went down.
        QPointer<QWindow> PressedIn;
        // When it was last let go, or rather seemed to be: a repeat lets go and presses again at
        // the same moment.
        bool LetGo = false;
        ulong LetGoAt = 0;
    };

    // Whether a press or a release of the key reaches `window`.
    bool Press(const QKeyEvent& event, QWindow* window);
    bool Release(const QKeyEvent& event, QWindow* window);

    QHash<int, TKey> Keys;
};

}  // namespace tavrix::screens
