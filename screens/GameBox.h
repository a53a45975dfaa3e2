#pragma once
// The play field on the game window: shows the picture last presented to it over the box's whole
// size, painting straight from that picture or, in a box larger or smaller than it, from a copy
// scaled sharply (render/SharpScale.h) and kept up to date with it.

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

private:
    void FitTo(const QImage& picture);
    // Brings the scaled copy up to date with `area` of the picture; gives what it redrew.
    std::vector<QRect> Rescale(const QImage& picture, const QRegion& area, bool fresh);

    const QImage* Picture = nullptr;
    // At a scale: the picture as the scaled copy shows it, and the copy.
    std::optional<render::TSharpScale> Scale;
    QImage ScaledFrom;
    QImage Scaled;
    int64_t PresentCount = 0;
    int64_t PixelCount = 0;
};

}  // namespace tavrix::screens
