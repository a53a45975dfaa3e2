// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small building blocks shared by the windows.

#include <QLabel>
#include <QString>

class QScreen;

#include <functional>

#include "screens/Fonts.h"

namespace tavrix::screens {

// A label that runs a handler when clicked: the windows' web and mail links.
class TLinkLabel : public QLabel {
public:
    TLinkLabel(QWidget* parent, std::function<void()> onClick);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void()> OnClick;
};

struct TTextLook {
    QFont Font;
    QColor Colour;
    Qt::Alignment Align = Qt::AlignLeft | Qt::AlignTop;
    QColor Background = Qt::transparent;  // transparent: the parent shows through
};

// A label at a place and size given in pixels; it grows to fit its text in the stand-in font.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, const TTextLook& look);
void StyleLabel(QLabel* label, const TTextLook& look);

// A picture control: `picture` drawn unscaled at its top-left corner, clipped to its size.
QLabel* MakePicture(QWidget* parent, const QPixmap& picture, const QRect& place);

// A picture from the game's resources, as 32-bit RGB.
QImage ResourcePicture(const QString& path);

// Opens an address with the desktop's handler for it; a missing handler shows nothing.
void OpenWithDesktop(const QString& url);

// Paints the whole of `widget` behind its children in one colour.
void FillBackground(QWidget* widget, const QColor& colour);

// Puts a top-level window in the middle of `screen`, where its windows go.
void CentreOnScreen(QWidget* window, const QScreen* screen);

}  // namespace tavrix::screens
