// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <exception>

namespace tavrix::art::titles {

namespace {

// Draws the pictures of the Outputs table, then the icon at each of IconSizes and once more as
// .ico, and writes them below the folder named by the single argument. Run takes each table
// entry's function, drops the alpha channel by converting to RGB888 and hands the result to Save.
// The first failed write or exception ends the run with status 1, leaving the files already
// written in place; a wrong argument count gives 2.
struct TOutput {
    const char* File;
    QImage (*Draw)();
};

constexpr TOutput Outputs[] = {
    {"menu/Im_Kir.png", DrawBrickTile}, {"menu/Im_texture.png", DrawStoneTexture}, {"game/Image1.png", DrawLevelWord},
    {"game/Image2.png", DrawKeyLegend}, {"game/Image3.png", DrawTitleLogo},        {"menu/Image3.png", DrawMenuTitle},
};

bool Save(const QImage& img, const QString& path, const char* format)
{
    // Missing parent folders are made first, since QImage::save creates none; mkpath also succeeds
    // when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).path()) || !img.save(path, format)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int Run(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argv[0]);
        return 2;
    }
    // Fonts need a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen during this construction, so the variable has to be set before
    // it.
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    try {
        for (const TOutput& o : Outputs) {
            const QImage img = o.Draw().convertToFormat(QImage::Format_RGB888);
            if (!Save(img, out.filePath(QString::fromUtf8(o.File)), "PNG"))
                return 1;
        }
        for (int size : IconSizes) {
            // Size 32 takes the plain name; a size of 48, say, would become icon/tavrix-48.png.
            const QString file =
                size == 32 ? QStringLiteral("icon/tavrix.png") : QStringLiteral("icon/tavrix-%1.png").arg(size);
            if (!Save(DrawIcon(size).convertToFormat(QImage::Format_RGB888), out.filePath(file), "PNG"))
                return 1;
        }
        // The same icon as .ico, for platforms that take one; Qt's own ico writer makes it.
        if (!Save(DrawIcon(32), out.filePath("icon/tavrix.ico"), "ICO"))
            return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace tavrix::art::titles

int main(int argc, char** argv)
{
    return tavrix::art::titles::Run(argc, argv);
}
