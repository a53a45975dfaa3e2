#include "GamePictures.h"

#include <QDir>

namespace tavrix::assets {
QImage loadRaw(const QString& name) {
    return QImage(QDir(QStringLiteral(TAVRIX_GAME_PICTURES)).filePath(name));
}

QImage load(const QString& name) {
    return loadRaw(name).convertToFormat(QImage::Format_RGB32);
}

QImage sheetCell(TBand band, int slot) {
    static const QImage sheet = load(QStringLiteral("ImBit.png"));
    return sheet.copy(slot * 16, band * 16, 16, 16);
}

QImage frameImage(TBand band, int frame) {
    return sheetCell(band, 2 * frame);
}

QImage frameMask(TBand band, int frame) {
    return sheetCell(band, 2 * frame + 1);
}

std::set<QRgb> coloursOf(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

std::vector<QPoint> pixelsOf(const QImage& image, QRgb colour) {
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                found.emplace_back(x, y);
    return found;
}

QRect boundsOf(const QImage& image, QRgb colour) {
    QRect bounds;
    for (const QPoint& p : pixelsOf(image, colour))
        bounds |= QRect(p, QSize(1, 1));
    return bounds;
}

} // namespace tavrix::assets
