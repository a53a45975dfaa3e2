// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A save of one of the game's files beside rec.dat: replaced whole as WholeFile.h does, but
// only where nothing stands at its name or a regular file that may be written, and with every
// failure told as the records' save failures are.

#include "storage/OpenFolder.h"
#include "storage/SaveResult.h"
#include "storage/WholeFile.h"

#include <QByteArray>
#include <QString>

namespace tavrix::storage {

// `fileName` as a save writes it: its temporaries end in 8 lower-case hex digits.
TWholeFile SavedFile(const QString& fileName);

// Nothing stands at `fileName`, or a regular file that may be written: a save may replace it.
// Otherwise the refusal that ReplaceWholeFile gives.
TSaveResult CheckReplaceable(const TOpenFolder& folder, const QString& fileName);

// Writes `bytes` over `fileName` of `folder` whole or not at all. Refuses a name where a link,
// a folder or anything but a regular file stands when it begins, and a regular file that may
// not be written.
TSaveResult ReplaceWholeFile(const TOpenFolder& folder, const QString& fileName, const QByteArray& bytes,
                             const TDiskSync& sync);

}  // namespace tavrix::storage
