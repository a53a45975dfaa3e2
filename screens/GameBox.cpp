#include "screens/GameBox.h"

#include <QPaintEvent>
#include <QPainter>

namespace tavrix::screens {

namespace {

int64_t AreaOf(const QRegion& region)
{
    int64_t area = 0;
    for (const QRect& r : region)
        area += static_cast<int64_t>(r.width()) * r.height();
    return area;
}

}  // namespace

TGameBox::TGameBox(QWidget* parent) : QWidget(parent) {}

void TGameBox::Present(const QImage& picture, const QRegion& changed)
{
    const bool fresh = Picture != &picture;
    if (fresh) {
        Picture = &picture;
        // From now on the box covers what lies under it: nothing below needs repainting.
        setAttribute(Qt::WA_OpaquePaintEvent, true);
    }
    const QRegion area = fresh ? QRegion(picture.rect()) : changed.intersected(picture.rect());
    ++PresentCount;
    PixelCount += AreaOf(area);
    // Rectangle by rectangle: the screen is handed the bounding box of whatever is repainted at once.
    for (const QRect& r : area)
        repaint(r);
}

void TGameBox::Clear()
{
    Picture = nullptr;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

const QImage& TGameBox::Shown() const
{
    static const QImage NoPicture;
    return Picture ? *Picture : NoPicture;
}

void TGameBox::paintEvent(QPaintEvent* event)
{
    if (!Picture || Picture->isNull())
        return;
    QPainter painter(this);
    for (const QRect& r : event->region())
        painter.drawImage(r.topLeft(), *Picture, r);
}

}  // namespace tavrix::screens
