#include "screens/GameBox.h"

#include <QPainter>

#include "render/RasterOps.h"

TGameBox::TGameBox(QWidget* parent) : QWidget(parent)
{
}

void TGameBox::Present(const QImage& picture)
{
    if (Picture.size() != picture.size())
        Picture = QImage(picture.size(), QImage::Format_RGB32);
    CopyRect(Picture, {0, 0}, picture, picture.rect(), TCopyMode::SrcCopy);
    repaint();
}

void TGameBox::Clear()
{
    Picture = QImage();
    update();
}

void TGameBox::paintEvent(QPaintEvent*)
{
    if (Picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, Picture);
}
