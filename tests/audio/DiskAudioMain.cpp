// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every opening of the audio device writes its output to a file instead of a sound card.

#include "DiskAudio.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tavrix::audio {

namespace {
QTemporaryDir* Temp = nullptr;
}  // namespace

std::filesystem::path DiskOutputPath()
{
    return std::filesystem::path(Temp->path().toStdString()) / "output.raw";
}

std::filesystem::path TestFolder()
{
    static int made = 0;
    const auto folder = std::filesystem::path(Temp->path().toStdString()) / ("case" + std::to_string(++made));
    std::filesystem::create_directories(folder);
    return folder;
}

int Run(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Temp = &dir;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", DiskOutputPath().c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace tavrix::audio

int main(int argc, char** argv)
{
    return tavrix::audio::Run(argc, argv);
}
