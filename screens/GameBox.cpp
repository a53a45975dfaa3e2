// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/GameBox.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVarLengthArray>
#include <QWindow>

#include <algorithm>
#include <cstring>

#include "render/RasterOps.h"
#include "screens/SharedPixels.h"

namespace tavrix::screens {

namespace {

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

// Pixels scaled at a time while painting: a band of them fits the cache.
constexpr int PieceArea = 64 * 1024;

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
        OnScreen = QImage();
        return;
    }
    if (!Scale || Scale->Source() != picture.size() || Scale->Target() != size())
        Scale.emplace(picture.size(), size());
    OnScreen = QImage(picture.size(), QImage::Format_RGB32);
}

std::vector<QRect> TGameBox::ScaledChanges(const QImage& picture, const QRegion& area, bool fresh)
{
    // Scaling costs the square of the scale per pixel: only what really differs is painted again,
    // with the scaled pixels on its edges, which mix in its neighbours.
    std::vector<QRect> parts;
    for (const QRect& r : area) {
        const QRect part = fresh ? r : DifferingPart(OnScreen, picture, r);
        if (!part.isEmpty())
            parts.push_back(part);
    }
    std::vector<QRect> reaches;
    for (const QRect& part : parts) {
        render::Blit(OnScreen, part.topLeft(), picture, part, render::TCopyMode::SrcCopy);
        reaches.push_back(Scale->Reach(part));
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
        Scale ? ScaledChanges(picture, area, fresh) : std::vector<QRect>(area.begin(), area.end());
    for (const QRect& r : shown)
        PixelCount += AreaOf(r);
    if (!PaintStraight(shown)) {
        // Rectangle by rectangle: the screen is handed the bounding box of whatever is repainted at once.
        for (const QRect& r : shown)
            repaint(r);
    }
    if (Watcher)
        Watcher();
}

bool TGameBox::PaintStraight(const std::vector<QRect>& parts)
{
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    QWindow* handle = top->windowHandle();
    if (store == nullptr || handle == nullptr || !handle->isExposed() || !isVisible() || !updatesEnabled() ||
        handle->devicePixelRatio() != 1 || store->size() != top->size() || (top != this && parentWidget() != top))
        return false;
    // What lies over the box: the panels above it, which hide it; under anything else the toolkit paints.
    QVarLengthArray<QRect, 8> covers;
    if (top != this) {
        const QRect box = geometry();
        const QObjectList& siblings = top->children();
        for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
            if (!siblings[i]->isWidgetType())
                continue;
            const auto* sibling = static_cast<const QWidget*>(siblings[i]);
            if (sibling->isWindow() || !sibling->isVisible() || !sibling->geometry().intersects(box))
                continue;
            if (!sibling->testAttribute(Qt::WA_OpaquePaintEvent) || !sibling->mask().isEmpty())
                return false;
            covers.push_back(sibling->geometry().translated(-box.topLeft()));
        }
    }
    QRegion region;
    for (const QRect& r : parts) {
        const bool covered =
            std::any_of(covers.begin(), covers.end(), [&r](const QRect& c) { return c.intersects(r); });
        if (!covered) {
            region += r;
            continue;
        }
        QRegion open(r);
        for (const QRect& c : covers)
            open -= c;
        region += open;
    }
    if (region.isEmpty())
        return true;
    const QPoint at = top == this ? QPoint(0, 0) : pos();
    const QRegion onWindow = region.translated(at);
    // Pixels that the X server reads from shared memory at each flush need no upload. Painted
    // without the backing store's wait for the server to have read the last flush, a tick makes
    // no round trip; at worst the server shows a part of the newer picture a moment early, and
    // the flush that follows completes it.
    const bool shared = ReadByServer(store->paintDevice());
    if (!shared)
        store->beginPaint(onWindow);
    QPaintDevice* device = store->paintDevice();
    auto* image = device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    if (image != nullptr &&
        (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied)) {
        // The picture's pixels are opaque: as they are, they are pixels of either format.
        for (const QRect& r : region) {
            if (Scale)
                Scale->Draw(*Picture, *image, r, r.topLeft() + at);
            else
                render::Blit(*image, r.topLeft() + at, *Picture, r, render::TCopyMode::SrcCopy);
        }
    } else {
        QPainter painter(device);
        for (const QRect& r : region)
            PaintPart(painter, r, r.topLeft() + at);
    }
    if (!shared)
        store->endPaint();
    store->flush(onWindow, handle);
    return true;
}

bool TGameBox::ReadByServer(const QPaintDevice* device)
{
    if (device->devType() != QInternal::Image)
        return false;
    const auto* image = static_cast<const QImage*>(device);
    const uchar* bits = image->constBits();
    // Asked again only of a new picture: the backing store makes one when the window's size changes.
    if (bits != CheckedBits || image->size() != CheckedSize) {
        CheckedBits = bits;
        CheckedSize = image->size();
        SharedBits = QGuiApplication::platformName() == QLatin1String("xcb") && InSharedMemory(bits);
    }
    return SharedBits;
}

void TGameBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (Picture == nullptr)
        return;
    FitTo(*Picture);
    if (Scale)
        render::Blit(OnScreen, {0, 0}, *Picture, Picture->rect(), render::TCopyMode::SrcCopy);
    update();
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
        PaintPart(painter, r, r.topLeft());
}

void TGameBox::PaintPart(QPainter& painter, const QRect& area, QPoint to)
{
    if (!Scale) {
        painter.drawImage(to, *Picture, area);
        return;
    }
    // Scaled as it is painted, band by band into a small picture that stays in the cache on its way.
    const int rows = std::clamp(PieceArea / area.width(), 1, area.height());
    Piece.resize(static_cast<size_t>(area.width()) * static_cast<size_t>(rows));
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const QRect band(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top));
        QImage piece(reinterpret_cast<uchar*>(Piece.data()), band.width(), band.height(),
                     static_cast<qsizetype>(sizeof(uint32_t)) * band.width(), QImage::Format_RGB32);
        Scale->Draw(*Picture, piece, band, {0, 0});
        painter.drawImage(to + (band.topLeft() - area.topLeft()), piece);
    }
}

}  // namespace tavrix::screens
