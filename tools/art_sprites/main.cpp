// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the play field's pictures: the sprite sheet and the two border pieces.

#include "Ornaments.h"
#include "SpriteSheet.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace tavrix::art::sprites {

namespace {

bool Save(const QImage& image, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int Run(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make folder %s\n", argv[1]);
        return 1;
    }
    const bool ok = Save(SpriteSheet(), folder, "ImBit.png") && Save(HorizontalOrnament(), folder, "Im_orn_v.png") &&
                    Save(VerticalOrnament(), folder, "Im_orn_b.png");
    return ok ? 0 : 1;
}

}  // namespace tavrix::art::sprites

int main(int argc, char** argv)
{
    return tavrix::art::sprites::Run(argc, argv);
}
