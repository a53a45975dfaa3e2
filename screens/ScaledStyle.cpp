// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/ScaledStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "render/SharpScale.h"

namespace tavrix::screens {

namespace {

// The name a window's scaled style goes by among its children.
const QString StyleName = QStringLiteral("TScaledStyle");

}  // namespace

TScaledStyle::TScaledStyle(double factor)
    : Multiplier(factor), Lines(std::max(1, static_cast<int>(std::lround(factor))))
{
    setObjectName(StyleName);
}

int TScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Zero and the negative "ask the layout" answers mean the same at every scale.
    const int designed = QProxyStyle::pixelMetric(metric, option, widget);
    if (designed <= 0)
        return designed;
    const double factor = AtDesignSize ? Multiplier / Lines : Multiplier;
    return std::max(1, static_cast<int>(std::lround(designed * factor)));
}

template <typename TOption, typename TDraw>
bool TScaledStyle::DrawAtDesignSize(const QStyleOption* option, QPainter* painter, TDraw draw) const
{
    // The application's style may draw one element by way of another and so come back here in the
    // middle of a drawing; growing again would multiply the size twice.
    if (Lines == 1 || AtDesignSize || painter == nullptr)
        return false;
    const auto* given = qstyleoption_cast<const TOption*>(option);
    if (given == nullptr || given->rect.isEmpty())
        return false;
    TOption designed(*given);
    const QRect real = given->rect;
    const QSize size((real.width() + Lines / 2) / Lines, (real.height() + Lines / 2) / Lines);
    // Centred: what the whole factor leaves over is shared by both sides.
    const QPoint corner =
        real.topLeft() + QPoint((real.width() - size.width() * Lines) / 2, (real.height() - size.height() * Lines) / 2);
    designed.rect = QRect(QPoint(0, 0), size);
    painter->save();
    // Moved before it is scaled, since the corner is in real pixels and would otherwise be
    // multiplied as well.
    painter->translate(corner);
    painter->scale(Lines, Lines);
    AtDesignSize = true;
    draw(&designed);
    AtDesignSize = false;
    painter->restore();
    return true;
}

void TScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const auto draw = [&](const QStyleOption* designed) {
        QProxyStyle::drawPrimitive(element, designed, painter, widget);
    };
    bool drawn = false;
    // Each element is paired with the option type the style reads for it, because the copy must
    // carry all of that type's fields, not just the base ones.
    switch (element) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
    case PE_FrameButtonBevel:
    case PE_FrameDefaultButton:
    case PE_IndicatorRadioButton:
    case PE_IndicatorCheckBox: drawn = DrawAtDesignSize<QStyleOptionButton>(option, painter, draw); break;
    case PE_FrameFocusRect: drawn = DrawAtDesignSize<QStyleOptionFocusRect>(option, painter, draw); break;
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight: drawn = DrawAtDesignSize<QStyleOption>(option, painter, draw); break;
    default: break;
    }
    // Reached by elements not listed above and by listed ones that could not be grown, so that
    // something is drawn in either case.
    if (!drawn)
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TScaledStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    const auto draw = [&](const QStyleOption* designed) {
        // The copy is a whole QStyleOptionSlider passed by its base type, so the cast back to a
        // complex option succeeds.
        QProxyStyle::drawComplexControl(control, qstyleoption_cast<const QStyleOptionComplex*>(designed), painter,
                                        widget);
    };
    if (control == CC_ScrollBar && DrawAtDesignSize<QStyleOptionSlider>(option, painter, draw))
        return;
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QIcon TScaledStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    const QIcon designed = QProxyStyle::standardIcon(icon, option, widget);
    switch (icon) {
    case SP_MessageBoxInformation:
    case SP_MessageBoxWarning:
    case SP_MessageBoxCritical:
    case SP_MessageBoxQuestion: break;
    default: return designed;
    }
    // A drawn icon is grown sharply from its largest picture; one that scales by itself is left to do so.
    QList<QSize> sizes = designed.availableSizes();
    if (sizes.isEmpty())
        return designed;
    const auto byWidth = [](QSize a, QSize b) { return a.width() < b.width(); };
    const QSize largest = *std::max_element(sizes.begin(), sizes.end(), byWidth);
    // Asked of the base class, not of this style's own pixelMetric, whose answer is multiplied
    // already; the factor below would then count twice.
    const int shown = QProxyStyle::pixelMetric(PM_MessageBoxIconSize, option, widget);
    // A picture smaller than the space for it keeps its proportion: one of 24 pixels where 32 are
    // allowed becomes 36 at 1.5, not 48.
    const QSize atDesign = designed.actualSize(QSize(shown, shown));
    const QSize wanted(static_cast<int>(std::lround(atDesign.width() * Multiplier)),
                       static_cast<int>(std::lround(atDesign.height() * Multiplier)));
    const QImage picture = designed.pixmap(largest).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(render::SharpScaled(picture, wanted)));
}

void ApplyScaledStyle(QWidget* window, const TScale& scale)
{
    // Only direct children are searched, so a style owned by a window nested in this one is not
    // taken for its own.
    auto* before = window->findChild<QStyle*>(StyleName, Qt::FindDirectChildrenOnly);
    if (scale.IsDesignSize() && before == nullptr)
        return;
    // Left null at the design size: setStyle(nullptr) hands a control back to the application's
    // style.
    TScaledStyle* style = nullptr;
    if (!scale.IsDesignSize()) {
        style = new TScaledStyle(scale.Factor());
        // setStyle does not take ownership, so the parent is what deletes the style with the
        // window.
        style->setParent(window);
    }
    window->setStyle(style);
    // A style set on a widget does not reach its children, so each control is given it; this also
    // moves them all off the earlier style before that is deleted.
    for (QWidget* control : window->findChildren<QWidget*>())
        control->setStyle(style);
    // Controls let go of may still be on their way out.
    if (before != nullptr)
        before->deleteLater();
}

}  // namespace tavrix::screens
