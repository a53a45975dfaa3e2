// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared by the storage tests: readable tables in failure messages, whole-file reads and writes.

#include "storage/RecordTable.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <ostream>

// GoogleTest looks for a printer in the namespace of the printed type, here Qt's.
QT_BEGIN_NAMESPACE

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '[' << bytes.toHex(' ').toStdString() << ']';
}

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(", ").toStdString() << '}';
}

QT_END_NAMESPACE

namespace tavrix::storage {

inline void PrintTo(const TRecordTable& t, std::ostream* os)
{
    *os << "{\"" << t.LevelHolder.toStdString() << "\" " << t.BestLevel << ' ' << t.BestLevelScore << " \""
        << t.ScoreHolder.toStdString() << "\" " << t.BestScoreLevel << ' ' << t.BestScore << '}';
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace tavrix::storage
