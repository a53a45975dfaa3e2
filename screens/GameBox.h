#pragma once
// The play field on the game window: shows the picture last presented to it over the box's whole
// size, painting straight from that picture or, in a box larger or smaller than it, scaling what
// it paints sharply (render/SharpScale.h).

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

#include "render/SharpScale.h"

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

protected:
    void paintEvent(QPaintEvent* event) override;
    // The window laid out anew: the same picture, at the box's new scale.
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitTo(const QImage& picture);
    // What `area` of the picture, newly presented, changes on the screen at the box's scale.
    std::vector<QRect> ScaledChanges(const QImage& picture, const QRegion& area, bool fresh);

    const QImage* Picture = nullptr;
    // At a scale: the picture as the screen shows it now, and the scaled pixels being painted.
    std::optional<render::TSharpScale> Scale;
    QImage OnScreen;
    std::vector<uint32_t> Piece;
    int64_t PresentCount = 0;
    int64_t PixelCount = 0;
};

}  // namespace tavrix::screens
