// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A replay file's bytes with the checksum at their end made right again after a change, so that
// a test or the fuzzer reaches the fields behind the checksum.

#include <QByteArray>
#include <QtEndian>
#include <cstdint>
#include <zlib.h>

namespace tavrix::storage {

inline QByteArray Resealed(QByteArray bytes)
{
    const qsizetype body = bytes.size() - 4;
    const auto crc = static_cast<uint32_t>(
        ::crc32(::crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(body)));
    qToLittleEndian(crc, bytes.data() + body);
    return bytes;
}

}  // namespace tavrix::storage
