// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Widgets.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace tavrix::screens {

TLinkLabel::TLinkLabel(QWidget* parent, std::function<void()> onClick) : QLabel(parent), OnClick(std::move(onClick))
{
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (OnClick)
        OnClick();
}

void StyleLabel(QLabel* label, const TTextLook& look)
{
    label->setFont(look.Font);
    label->setAlignment(look.Align);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look.Colour);
    palette.setColor(QPalette::Window, look.Background);
    label->setPalette(palette);
    // Explicit roles: a window that paints with the button face must not turn the text to button text.
    label->setForegroundRole(QPalette::WindowText);
    label->setBackgroundRole(QPalette::Window);
    label->setAutoFillBackground(look.Background.alpha() != 0);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, const TTextLook& look)
{
    auto* label = new QLabel(text, parent);
    StyleLabel(label, look);
    const QSize hint = label->sizeHint();
    label->setGeometry(QRect(place.topLeft(), place.size().expandedTo(QSize(hint.width(), 0))));
    return label;
}

QLabel* MakePicture(QWidget* parent, const QPixmap& picture, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

QImage ResourcePicture(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

void OpenWithDesktop(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

void FillBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void CentreOnScreen(QWidget* window, const QScreen* screen)
{
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

}  // namespace tavrix::screens
