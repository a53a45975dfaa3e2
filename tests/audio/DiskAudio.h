// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The test program plays through SDL's disk driver into a file of its own temp folder.

#include <filesystem>

namespace tavrix::audio {

// The raw output of the last opening of the device; complete once the device is closed.
std::filesystem::path DiskOutputPath();
// A fresh folder for the sound files a test makes.
std::filesystem::path TestFolder();

}  // namespace tavrix::audio
