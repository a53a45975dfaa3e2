// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Holder names: Unicode in the program, Windows-1251 bytes in rec.dat.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tavrix::storage {

inline constexpr const char* NameEncoding = "windows-1251";
inline constexpr qsizetype MaxNameLength = 18;

QByteArray EncodeName(const QString& name);
QString DecodeName(QByteArrayView bytes);

// True when the name entry box may hold this text: it is stored, read back and shown unchanged.
bool CanStoreName(const QString& name);

}  // namespace tavrix::storage
