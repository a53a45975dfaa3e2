// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/ErrorBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

#include "screens/ScaledStyle.h"

namespace tavrix::screens {

TErrorBox::TErrorBox(const QString& text, QWidget* parent, const TScale& scale, QScreen* screen)
    : QMessageBox(QMessageBox::Critical, QStringLiteral("Tavrix"), text, QMessageBox::NoButton, parent),
      Multiplier(scale.Factor()), Screen(screen)
{
    // A button of the box's own, not a standard one: Qt's would say "OK" under an icon of the theme.
    Ok = addButton(QStringLiteral("Ок"), QMessageBox::AcceptRole);
    Ok->setObjectName(QStringLiteral("Ok"));
    setDefaultButton(Ok);
    setEscapeButton(Ok);
    setFont(scale.Font(TTypeface::ComicSansMs, 13));
    Ok->setFont(scale.Font(TTypeface::ComicSansMs, 13, Bold));
    ApplyScaledStyle(this, scale);
}

void TErrorBox::showEvent(QShowEvent* event)
{
    // The box takes its size as it is shown: widened before, placed after.
    Widen();
    QMessageBox::showEvent(event);
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = over && over->isVisible() ? over->frameGeometry()
                       : Screen                  ? Screen->availableGeometry()
                                                 : QRect();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

void TErrorBox::Widen()
{
    // Qt wraps a box's text at 500 pixels whatever its font, and makes no box wider than 1000:
    // at a scale, the text has as much more room as its letters are larger, within that.
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || Multiplier <= 1)
        return;
    const QFontMetrics metrics(label->font());
    int textWidth = 0;
    for (const QString& line : text().split(u'\n'))
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const QRect room = Screen ? Screen->availableGeometry() : screen()->availableGeometry();
    const int widest = room.width() <= 1024 ? room.width() : std::min(room.width() - 480, 1000);
    // Beside the text: the icon and the margins round and between them.
    const int margin = std::max(0, style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this));
    const int others = iconPixmap().width() + 4 * margin;
    label->setMinimumWidth(std::min({textWidth, static_cast<int>(500 * Multiplier), widest - others}));
}

}  // namespace tavrix::screens
