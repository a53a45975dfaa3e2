// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The error a music call raises; the caller shows what() in the standard error box. It says
// first, in Russian, what failed and what helps, then gives the sound library's own words.

#include <QString>

#include <stdexcept>
#include <string>

namespace tavrix::audio {

class TMusicError : public std::runtime_error {
public:
    TMusicError(const std::string& advice, const std::string& libraryText);

    const std::string& Advice() const { return AdviceText; }
    const std::string& LibraryText() const { return OwnText; }

private:
    std::string AdviceText;
    std::string OwnText;
};

// The text of Play and Stop on a player that has nothing open.
inline constexpr const char* NoDeviceOpenText = "No MCI device open";

// The Debian package that holds the SoundFont the music is played with.
inline constexpr const char* SoundFontPackage = "timgm6mb-soundfont";

TMusicError NoSoundDeviceError(const std::string& libraryText);
TMusicError MissingTuneError(const QString& fileName, const std::string& libraryText);
TMusicError NotMidiError(const QString& fileName);
// A tune that is not a regular file, or too large to be one, or cannot be read whole.
TMusicError DamagedTuneError(const QString& fileName, const std::string& libraryText);
TMusicError MissingSoundFontError(const QString& soundFont, const std::string& libraryText);
TMusicError DamagedSoundFontError(const QString& soundFont, const std::string& libraryText);
// A tune that ends as soon as it starts.
TMusicError UnplayableTuneError(const QString& fileName, const std::string& libraryText);
TMusicError NotOpenError();

}  // namespace tavrix::audio
