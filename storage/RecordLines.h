// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two lines of the records dialog.

#include "storage/RecordTable.h"

#include <QString>

namespace tavrix::storage {

QString LevelRecordLine(const TRecordTable& table);
QString ScoreRecordLine(const TRecordTable& table);

}  // namespace tavrix::storage
