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

std::string CaseName(const char* file)
{
    std::string name(file);
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

}  // namespace tavrix::assets
