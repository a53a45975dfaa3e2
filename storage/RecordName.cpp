// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/RecordName.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tavrix::storage {

QByteArray EncodeName(const QString& name)
{
    QStringEncoder encoder(NameEncoding);
    return encoder(name);
}

QString DecodeName(QByteArrayView bytes)
{
    QStringDecoder decoder(NameEncoding);
    return decoder(bytes);
}

bool CanStoreName(const QString& name)
{
    // A zero character would end the name in the file; anything the code page lacks
    // would come back as a substitute, so only an exact round trip will do.
    return name.size() <= MaxNameLength && !name.contains(QChar(u'\0')) && DecodeName(EncodeName(name)) == name;
}

}  // namespace tavrix::storage
