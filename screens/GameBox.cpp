#include "screens/GameBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cstring>

#include "render/RasterOps.h"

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
    // Rectangle by rectangle: the screen is handed the bounding box of whatever is repainted at once.
    for (const QRect& r : shown) {
        PixelCount += AreaOf(r);
        repaint(r);
    }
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
    for (const QRect& r : event->region()) {
        if (!Scale) {
            painter.drawImage(r.topLeft(), *Picture, r);
            continue;
        }
        // Scaled as it is painted, band by band into a small picture that stays in the cache on its way.
        const int rows = std::clamp(PieceArea / r.width(), 1, r.height());
        Piece.resize(static_cast<size_t>(r.width()) * static_cast<size_t>(rows));
        for (int top = r.top(); top <= r.bottom(); top += rows) {
            const QRect band(r.left(), top, r.width(), std::min(rows, r.bottom() + 1 - top));
            QImage piece(reinterpret_cast<uchar*>(Piece.data()), band.width(), band.height(),
                         static_cast<qsizetype>(sizeof(uint32_t)) * band.width(), QImage::Format_RGB32);
            Scale->Draw(*Picture, piece, band, {0, 0});
            painter.drawImage(band.topLeft(), piece);
        }
    }
}

}  // namespace tavrix::screens
