// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the splash window's two monsters and the menu's skull columns.
#include "ColumnSkull.h"
#include "DemonMask.h"
#include "HelmetSkull.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace tavrix::art::monsters {

namespace {

bool Save(const QImage& image, const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name;
    if (QDir(folder).mkpath(QStringLiteral(".")) && image.convertToFormat(QImage::Format_RGB888).save(path, "PNG"))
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
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QImage skull = ColumnSkullSheet();
    const bool ok = Save(DemonMask(), out + QStringLiteral("/splash"), QStringLiteral("Image1.png")) &&
                    Save(HelmetSkull(), out + QStringLiteral("/splash"), QStringLiteral("Image2.png")) &&
                    Save(skull, out + QStringLiteral("/menu"), QStringLiteral("Im_cherepok.png")) &&
                    Save(MirroredSheet(skull), out + QStringLiteral("/menu"), QStringLiteral("Im_cherepok2.png"));
    return ok ? 0 : 1;
}

}  // namespace tavrix::art::monsters

int main(int argc, char** argv)
{
    return tavrix::art::monsters::Run(argc, argv);
}
