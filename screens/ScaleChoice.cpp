// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/ScaleChoice.h"

#include <algorithm>
#include <cmath>

#include "core/Geometry.h"

namespace tavrix::screens {

namespace {

const QSize Field(core::FieldWidth, core::FieldHeight);

QSize Share(QSize area)
{
    return {static_cast<int>(area.width() * FrontEndShare), static_cast<int>(area.height() * FrontEndShare)};
}

}  // namespace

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

double FittingScale(QSize area, QSize layout)
{
    return std::min(static_cast<double>(area.width()) / layout.width(),
                    static_cast<double>(area.height()) / layout.height());
}

double GameScale(const TScaleOption& option, QSize area, QSize layout)
{
    return option.Auto ? FittingScale(area, layout) : option.Factor;
}

double GameScale(const TScaleOption& option, QSize area)
{
    return GameScale(option, area, Field);
}

double FrontEndTarget(const TScaleOption& option, QSize screen)
{
    return option.Auto ? std::max(1.0, FittingScale(screen, Field)) : option.Factor;
}

double FrontEndScale(double target, QSize window, QSize available)
{
    return std::min(target, FittingScale(Share(available), window));
}

double LeastWindowScale(const TScaleOption& option, QSize available)
{
    return option.Auto ? std::min(1.0, FittingScale(available, Field)) : option.Factor;
}

double FirstWindowScale(const TScaleOption& option, QSize screen, QSize available)
{
    if (!option.Auto)
        return option.Factor;
    const double roomy = std::min(FittingScale(screen, Field), FittingScale(Share(available), Field));
    return std::max(LeastWindowScale(option, available), roomy);
}

}  // namespace tavrix::screens
