#pragma once
// The guard: a horned skull that bobs, chatters and flashes its eyes.

#include <QImage>

#include <array>

std::array<QImage, 4> skullFrames();
