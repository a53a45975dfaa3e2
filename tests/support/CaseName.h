// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The name of a test case made from a file's path or any other text: its letters and digits, and
// '_' for anything else, as test names must be.

#include <cctype>
#include <string>

namespace tavrix::support {

inline std::string CaseName(const char* text)
{
    std::string name(text);
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

}  // namespace tavrix::support
