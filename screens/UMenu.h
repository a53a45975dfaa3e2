// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main menu: start a game, the three dialogs, the home page, quit; and the credits ticker.

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "screens/Scale.h"
#include "screens/Ticker.h"

class QLabel;

namespace tavrix::screens {

class TForm2 : public QWidget {
public:
    // The splash window's two monster pictures, shown on the menu as well.
    TForm2(const QImage& demonMask, const QImage& helmetSkull, const TScale& scale = TScale());

    // The window's size as designed, border included.
    static QSize DesignSize();

    const TTicker& Ticker() const { return Credits; }

    void Timer1Timer();
    void BNameClick();
    void BConfigClick();
    void BRekordClick();
    void BHelpClick();
    void BExitClick();
    void Label1Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The ticker's timer runs only while the menu is shown, so that it wakes nobody in a game.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TTicker Credits;
    QTimer Timer1{this};
    QLabel* Beg = nullptr;
};

// The stone texture with a column of skulls down each side, drawn through their masks.
QImage DrawMenuBackground(const QImage& texture, const QImage& skull, const QImage& mirrored, QSize size);

}  // namespace tavrix::screens
