// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The play field on the game window: shows the picture last presented to it over the box's whole
// size, painting straight from that picture or, in a box larger or smaller than it, scaling what
// it paints sharply (render/SharpScale.h). A present goes straight into the window's backing
// store and to the screen in one flush, past the toolkit's repaint machinery, wherever that
// shows the same: the window shown and exposed at one pixel per device pixel, the box a child
// of it (or the window itself) under nothing but opaque panels.

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "render/SharpScale.h"

class QPaintDevice;
class QPainter;

namespace tavrix::screens {

class TGameBox : public QWidget {
public:
    explicit TGameBox(QWidget* parent);

    // Puts the finished picture on the screen at once: whole the first time, afterwards only
    // `changed`, where it differs from the picture shown before. The picture is not copied: it must
    // outlive the box or a Clear(), and keep the look presented until the next Present.
    void Present(const QImage& picture, const QRegion& changed);
    // Until the next picture the background shows through.
    void Clear();
    // The picture shown, at its own size, or a null one.
    const QImage& Shown() const;

    // What has been presented so far: pictures, and the pixels handed to the screen for them.
    int64_t Presents() const { return PresentCount; }
    int64_t PresentedPixels() const { return PixelCount; }
    // Tools that time the ticks hear of every picture as soon as it is on its way to the screen.
    void WatchPresents(std::function<void()> watcher) { Watcher = std::move(watcher); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The window laid out anew: the same picture, at the box's new scale.
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitTo(const QImage& picture);
    // What `area` of the picture, newly presented, changes on the screen at the box's scale.
    std::vector<QRect> ScaledChanges(const QImage& picture, const QRegion& area, bool fresh);
    // Paints `parts` of the box into the window's backing store and flushes them to the screen at
    // once; false, having done nothing, where only the repaint machinery shows them rightly.
    bool PaintStraight(const std::vector<QRect>& parts);
    // Whether the X server reads the backing store's picture `device` straight from shared memory.
    bool ReadByServer(const QPaintDevice* device);
    // Paints `area` of the box as shown with its top-left corner at `to` of the painter's device.
    void PaintPart(QPainter& painter, const QRect& area, QPoint to);

    const QImage* Picture = nullptr;
    // At a scale: the picture as the screen shows it now, and the scaled pixels being painted.
    std::optional<render::TSharpScale> Scale;
    QImage OnScreen;
    std::vector<uint32_t> Piece;
    int64_t PresentCount = 0;
    int64_t PixelCount = 0;
    std::function<void()> Watcher;
    const uchar* CheckedBits = nullptr;
    QSize CheckedSize;
    bool SharedBits = false;
};

}  // namespace tavrix::screens
