// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Panel.h"

#include <QPainter>

namespace tavrix::screens {

namespace {

const QColor Highlight(255, 255, 255);
const QColor Shadow(128, 128, 128);
const QColor DarkShadow(64, 64, 64);
const QColor Light(223, 223, 223);

// Draws a frame `width` pixels wide just inside `rect`, lit from the top left, and returns what
// lies inside it.
QRect DrawFrame(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight, int width)
{
    for (int i = 0; i < width; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}

QRect DrawBevel(QPainter& painter, QRect rect, TBevel bevel, int width)
{
    if (bevel == TBevel::None)
        return rect;
    const bool raised = bevel == TBevel::Raised;
    return DrawFrame(painter, rect, raised ? Highlight : Shadow, raised ? Shadow : Highlight, width);
}

}  // namespace

TPanel::TPanel(QWidget* parent, const TPanelLook& look, const QString& caption)
    : QWidget(parent), Look(look), CaptionText(caption)
{
    // Its colour fills it: what lies under it is never painted.
    setAttribute(Qt::WA_OpaquePaintEvent, Look.Colour.alpha() == 255);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect rect = this->rect();
    painter.fillRect(rect, Look.Colour);
    if (Look.SunkenBorder) {
        // The two-line sunken edge of a bordered control.
        rect = DrawFrame(painter, rect, Shadow, Highlight, Look.EdgeWidth);
        rect = DrawFrame(painter, rect, DarkShadow, Light, Look.EdgeWidth);
    }
    rect = DrawBevel(painter, rect, Look.Outer, Look.BevelWidth);
    rect.adjust(Look.BorderWidth, Look.BorderWidth, -Look.BorderWidth, -Look.BorderWidth);
    DrawBevel(painter, rect, Look.Inner, Look.BevelWidth);
    if (!CaptionText.isEmpty()) {
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(this->rect(), Qt::AlignCenter, CaptionText);
    }
}

}  // namespace tavrix::screens
