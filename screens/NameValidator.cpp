// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/NameValidator.h"

#include "storage/RecordName.h"

namespace tavrix::screens {

QValidator::State TNameValidator::validate(QString& input, int&) const
{
    return storage::CanStoreName(input) ? Acceptable : Invalid;
}

}  // namespace tavrix::screens
