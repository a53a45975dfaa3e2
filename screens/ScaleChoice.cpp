#include "screens/ScaleChoice.h"

#include <algorithm>
#include <cmath>

#include "core/Geometry.h"

namespace tavrix::screens {

std::optional<TScaleOption> ParseScaleOption(const QString& text, QString& error)
{
    const QString value = text.trimmed();
    if (value.compare(QStringLiteral("auto"), Qt::CaseInsensitive) == 0)
        return TScaleOption{};
    bool ok = false;
    const double factor = QString(value).replace(u',', u'.').toDouble(&ok);
    if (ok && std::isfinite(factor) && factor >= 1 && factor <= LargestScale)
        return TScaleOption{false, factor};
    error = QStringLiteral("--scale takes auto or a number from 1 to %1, such as 1.5 or 2, not '%2'.")
                .arg(LargestScale)
                .arg(text);
    return std::nullopt;
}

double FittingScale(QSize screen, QSize layout)
{
    return std::min(static_cast<double>(screen.width()) / layout.width(),
                    static_cast<double>(screen.height()) / layout.height());
}

double GameScale(const TScaleOption& option, QSize screen, QSize layout)
{
    return option.Auto ? FittingScale(screen, layout) : option.Factor;
}

int FrontEndScale(QSize screen, QSize largestWindow)
{
    const int across = screen.width() / (2 * largestWindow.width());
    const int down = screen.height() / (2 * largestWindow.height());
    return std::max(1, std::min(across, down));
}

TWindowScales ChooseScales(const TScaleOption& option, QSize screen)
{
    return {GameScale(option, screen, QSize(core::FieldWidth, core::FieldHeight)),
            FrontEndScale(screen, LargestFrontEndWindow)};
}

}  // namespace tavrix::screens
