// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/RecordName.h"

#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

namespace tavrix::storage {

namespace {

TEST(RecordName, TellsWhichNamesAreStoredExactly)
{
    const struct {
        QString Name;
        bool Storable;
    } cases[] = {
        {"", true},
        {"???", true},
        {"Фёдор Достоевский!", true},
        {"Фёдор Достоевский!!", false},
        {"ЁжиК № 5 «€»", true},
        {"Café", false},
        {"中文", false},
        {"😀", false},
        {"Ǻ", false},
        {QString::fromUtf8("ab\0c", 4), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanStoreName(c.Name), c.Storable) << c.Name.toStdString();
}

TEST(RecordName, EveryCharacterOfTheCodePageIsAccepted)
{
    for (int byte = 1; byte < 256; ++byte) {
        const QByteArray bytes(1, char(byte));
        const QString name = DecodeName(bytes);
        EXPECT_TRUE(CanStoreName(name)) << byte;
        EXPECT_EQ(EncodeName(name), bytes) << byte;
    }
}

TEST(RecordName, CyrillicTakesOneByteALetter)
{
    EXPECT_EQ(EncodeName("АЯаяЁё"), QByteArray::fromHex("c0dfe0ffa8b8"));
    EXPECT_EQ(DecodeName(QByteArray::fromHex("c0dfe0ffa8b8")), QString("АЯаяЁё"));
}

}  // namespace

}  // namespace tavrix::storage
