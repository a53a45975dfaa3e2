#include "screens/GameBox.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include "render/RasterOps.h"

namespace tavrix::screens {

namespace {

constexpr int Tile = 16;

// The smallest rectangle of `area` in which `after` differs from `before`; empty when nothing does.
QRect DifferingPart(const QImage& before, const QImage& after, const QRect& area)
{
    int top = area.bottom() + 1;
    int bottom = area.top() - 1;
    int left = area.right() + 1;
    int right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* is = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        if (std::memcmp(was + area.left(), is + area.left(), sizeof(QRgb) * static_cast<size_t>(area.width())) == 0)
            continue;
        int first = area.left();
        while (was[first] == is[first])
            ++first;
        int last = area.right();
        while (was[last] == is[last])
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    return top > bottom ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Adds to `parts` where `after` differs from `before` within `area`, tile by tile, so that two
// sprites far apart do not make one large rectangle.
void AddDifferingParts(const QImage& before, const QImage& after, const QRect& area, std::vector<QRect>& parts)
{
    for (int y = area.top() / Tile * Tile; y <= area.bottom(); y += Tile) {
        for (int x = area.left() / Tile * Tile; x <= area.right(); x += Tile) {
            const QRect part = DifferingPart(before, after, QRect(x, y, Tile, Tile) & area);
            if (!part.isEmpty())
                parts.push_back(part);
        }
    }
}

int64_t AreaOf(const QRect& r)
{
    return static_cast<int64_t>(r.width()) * r.height();
}

}  // namespace

TGameBox::TGameBox(QWidget* parent) : QWidget(parent) {}

void TGameBox::FitTo(const QImage& picture)
{
    if (size() == picture.size()) {
        Scale.reset();
        ScaledFrom = QImage();
        Scaled = QImage();
        return;
    }
    if (!Scale || Scale->Source() != picture.size() || Scale->Target() != size()) {
        Scale.emplace(picture.size(), size());
        Scaled = QImage(size(), QImage::Format_RGB32);
    }
    ScaledFrom = QImage(picture.size(), QImage::Format_RGB32);
}

std::vector<QRect> TGameBox::Rescale(const QImage& picture, const QRegion& area, bool fresh)
{
    // Scaling costs the square of the scale per pixel: only what really differs is scaled again.
    std::vector<QRect> parts;
    for (const QRect& r : area) {
        if (fresh)
            parts.push_back(r);
        else
            AddDifferingParts(ScaledFrom, picture, r, parts);
    }
    for (const QRect& part : parts)
        render::Blit(ScaledFrom, part.topLeft(), picture, part, render::TCopyMode::SrcCopy);
    // Scaled once every part is in: a scaled pixel on a part's edge mixes in its neighbours.
    std::vector<QRect> reaches;
    for (const QRect& part : parts) {
        reaches.push_back(Scale->Reach(part));
        Scale->Draw(ScaledFrom, Scaled, reaches.back());
    }
    return reaches;
}

void TGameBox::Present(const QImage& picture, const QRegion& changed)
{
    const bool fresh = Picture != &picture;
    if (fresh) {
        Picture = &picture;
        FitTo(picture);
        // From now on the box covers what lies under it: nothing below needs repainting.
        setAttribute(Qt::WA_OpaquePaintEvent, true);
    }
    const QRegion area = fresh ? QRegion(picture.rect()) : changed.intersected(picture.rect());
    ++PresentCount;
    const std::vector<QRect> shown =
        Scale ? Rescale(picture, area, fresh) : std::vector<QRect>(area.begin(), area.end());
    // Rectangle by rectangle: the screen is handed the bounding box of whatever is repainted at once.
    for (const QRect& r : shown) {
        PixelCount += AreaOf(r);
        repaint(r);
    }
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
    const QImage& shown = Scale ? Scaled : *Picture;
    QPainter painter(this);
    for (const QRect& r : event->region())
        painter.drawImage(r.topLeft(), shown, r);
}

}  // namespace tavrix::screens
