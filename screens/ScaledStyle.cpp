#include "screens/ScaledStyle.h"

#include <QWidget>

#include <cmath>

namespace tavrix::screens {

TScaledStyle::TScaledStyle(double factor) : Factor(factor) {}

int TScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Zero and the negative "ask the layout" answers mean the same at every scale.
    const int designed = QProxyStyle::pixelMetric(metric, option, widget);
    return designed > 0 ? static_cast<int>(std::lround(designed * Factor)) : designed;
}

void ApplyScaledStyle(QWidget* window, const TScale& scale)
{
    if (scale.IsDesignSize())
        return;
    auto* style = new TScaledStyle(scale.Factor());
    style->setParent(window);
    window->setStyle(style);
    for (QWidget* control : window->findChildren<QWidget*>())
        control->setStyle(style);
}

}  // namespace tavrix::screens
