#pragma once
// The two lines of the records dialog.

#include "storage/RecordTable.h"

#include <QString>

QString LevelRecordLine(const TRecordTable& table);
QString ScoreRecordLine(const TRecordTable& table);
