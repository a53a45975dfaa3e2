#pragma once
// The play field on the game window: shows the picture last presented to it, painting straight
// from that picture.

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdint>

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
    // The picture shown, or a null one.
    const QImage& Shown() const;

    // What has been presented so far: pictures, and the pixels handed to the screen for them.
    int64_t Presents() const { return PresentCount; }
    int64_t PresentedPixels() const { return PixelCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* Picture = nullptr;
    int64_t PresentCount = 0;
    int64_t PixelCount = 0;
};

}  // namespace tavrix::screens
