// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The look of the standard controls at a scale: the application's style with every measure it
// gives (check and radio marks, scroll bars, frames, margins) multiplied, so that buttons, boxes
// and scroll bars grow with the texts beside them; their outlines, marks and arrows drawn as the
// style draws them at the design size, grown by a whole factor so that they stay sharp; and the
// message boxes' icons grown sharply with them.

#include <QProxyStyle>

#include "screens/Scale.h"

namespace tavrix::screens {

class TScaledStyle : public QProxyStyle {
public:
    explicit TScaledStyle(double factor);

    double Factor() const { return Multiplier; }
    // How many times as wide as designed an outline is drawn: the scale, to a whole number.
    int LineFactor() const { return Lines; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // Draws with `draw` on a copy of `option` the size of the design, the painter grown by the
    // line factor; false when the option is not of the kind the element needs.
    template <typename TOption, typename TDraw>
    bool DrawAtDesignSize(const QStyleOption* option, QPainter* painter, TDraw draw) const;

    double Multiplier;
    int Lines;
    // While drawing at the design size, measures are asked at that size too.
    mutable bool AtDesignSize = false;
};

// Gives `window` and every control in it the style of `scale`, owned by the window, in place of
// one given before; at the design size it leaves them the application's. Call once the window's
// controls exist, and again when they are made anew.
void ApplyScaledStyle(QWidget* window, const TScale& scale);

}  // namespace tavrix::screens
