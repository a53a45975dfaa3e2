// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help dialog: the game's description, controls and credits, and links to the home page and
// the contact address.

#include <QDialog>

#include "screens/Scale.h"

class QLabel;

namespace tavrix::screens {

class TFHelp : public QDialog {
public:
    explicit TFHelp(const TScale& scale = TScale());

    // The client area's size as designed; the title bar is the desktop's.
    static QSize DesignSize();

    void Label2Click();
    void Label3Click();

private:
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
};

// The title bar of a small fixed dialog with only a close box.
Qt::WindowFlags CloseBoxDialogFlags();

}  // namespace tavrix::screens
