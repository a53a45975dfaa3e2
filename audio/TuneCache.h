// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rendered tune kept in the user's cache folder, so that a later start plays it at once
// instead of rendering it again. An entry is used only when it is whole and was made from the
// same things (its key); any other is passed over, and the tune is rendered and kept anew.

#include <QByteArray>

#include <string>

namespace tavrix::audio {

class TTuneLoop;

inline constexpr const char* TuneCacheFileName = "music.cache";

// What the rendered tune is made from: the tune's bytes, the SoundFont (its path, and the
// size, change time and inode of its file), the synthesiser's version as it runs, and the
// game's own processing. Empty when the SoundFont's file cannot be looked at.
QByteArray TuneKey(const QByteArray& midi, const std::string& soundFont);

// Fills `loop`, on which nothing has been rendered, from the entry kept in `folder` under
// `key`. False, the loop left as it was, when there is none that is whole and has that key.
bool LoadKeptTune(const std::string& folder, const QByteArray& key, TTuneLoop& loop);

// Keeps the complete `loop` in `folder`, made if missing, in place of any entry there: the
// entry is written whole or not at all. Returns why it could not be kept, or an empty text.
std::string KeepTune(const std::string& folder, const QByteArray& key, const TTuneLoop& loop);

}  // namespace tavrix::audio
