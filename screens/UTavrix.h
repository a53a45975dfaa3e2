// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The splash window, shown first; it is the application's main window: closing it ends the program.

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "screens/Scale.h"

namespace tavrix::screens {

class TFTavrix : public QWidget {
public:
    explicit TFTavrix(const TScale& scale = TScale());

    // The window's size as designed, frame included.
    static QSize DesignSize();

    // The two monster pictures, which the menu shows as well.
    const QImage& Image1Picture() const { return DemonMask; }
    const QImage& Image2Picture() const { return HelmetSkull; }

    // 1500 ms after creation, once: the splash hands over to the menu.
    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QImage DemonMask;
    QImage HelmetSkull;
    QTimer Timer1{this};
};

}  // namespace tavrix::screens
