// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string_view>

namespace tavrix::core {

// A sound effect of play, known by the stem of its file name. A blocking effect holds the
// whole game until it has sounded; the rules rely on that as a pause.
struct TEffect {
    std::string_view Stem;
    bool Blocking;
    bool operator==(const TEffect&) const = default;
};

inline constexpr TEffect EffectMoney{"money", false};
inline constexpr TEffect EffectOkLevel{"oklevel", true};
inline constexpr TEffect EffectMeschok{"meschok", false};
inline constexpr TEffect EffectLive{"live", true};
inline constexpr TEffect EffectHehe{"hehe", false};
inline constexpr TEffect EffectNewLevel{"newlevel", true};
inline constexpr TEffect EffectAi{"ai", true};
inline constexpr TEffect EffectSmeh{"smeh", true};
inline constexpr TEffect EffectHana{"hana", true};
inline constexpr TEffect EffectHana1{"hana1", true};

}  // namespace tavrix::core
