#pragma once
// The play field on the game window: shows the last picture presented to it, whole.

#include <QImage>
#include <QWidget>

namespace tavrix::screens {

class TGameBox : public QWidget {
public:
    explicit TGameBox(QWidget* parent);

    // Takes a copy of the finished picture and puts it on the screen at once: whole the first time,
    // afterwards only `changing`, the part of it that can differ from the picture before.
    void Present(const QImage& picture, const QRect& changing);
    // Until the next picture the background shows through.
    void Clear();
    const QImage& Shown() const { return Picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Picture;
};

}  // namespace tavrix::screens
