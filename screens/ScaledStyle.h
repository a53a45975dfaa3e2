#pragma once
// The look of the standard controls at a scale: the application's style with every measure it
// gives (check and radio marks, scroll bars, frames, margins) multiplied, so that buttons, boxes
// and scroll bars grow with the texts beside them.

#include <QProxyStyle>

#include "screens/Scale.h"

namespace tavrix::screens {

class TScaledStyle : public QProxyStyle {
public:
    explicit TScaledStyle(double factor);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    double Factor;
};

// Gives `window` and every control in it the style of `scale`, owned by the window; at the design
// size it leaves them as they are. Call once the window's controls exist.
void ApplyScaledStyle(QWidget* window, const TScale& scale);

}  // namespace tavrix::screens
