#include "screens/GameBox.h"

#include <QPaintEvent>
#include <QPainter>

#include "render/RasterOps.h"

namespace tavrix::screens {

TGameBox::TGameBox(QWidget* parent) : QWidget(parent) {}

void TGameBox::Present(const QImage& picture, const QRect& changing)
{
    const bool fresh = Picture.size() != picture.size();
    if (fresh) {
        Picture = QImage(picture.size(), QImage::Format_RGB32);
        // From now on the box covers what lies under it: nothing below needs repainting.
        setAttribute(Qt::WA_OpaquePaintEvent, true);
    }
    const QRect area = fresh ? picture.rect() : changing;
    render::Blit(Picture, area.topLeft(), picture, area, render::TCopyMode::SrcCopy);
    repaint(area);
}

void TGameBox::Clear()
{
    Picture = QImage();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

void TGameBox::paintEvent(QPaintEvent* event)
{
    if (Picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), Picture, event->rect());
}

}  // namespace tavrix::screens
