#pragma once

#include <QImage>
#include <QString>

#include <string>

namespace tavrix::assets {

// Loads a committed picture by its path below assets/; a null image if missing.
QImage LoadAsset(const QString& relativePath);

bool IsPureWhite(QRgb c);

// "game/Image1.png" -> "game_Image1_png", for naming parameterised cases.
std::string CaseName(const char* file);

}  // namespace tavrix::assets
