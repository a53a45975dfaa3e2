#include "LoadAsset.h"

#include <cctype>

namespace tavrix::assets {

QImage LoadAsset(const QString& relativePath)
{
    return QImage(QStringLiteral(TAVRIX_ASSET_DIR "/") + relativePath);
}

bool IsPureWhite(QRgb c)
{
    return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255;
}

}  // namespace tavrix::assets
