// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/sim/ReplayText.h"

#include <QStringList>

#include "storage/ReplayFile.h"

namespace tavrix::sim {

namespace {

// The comparison is exact, case included: "pause" is found, "Pause" gives nothing.
std::optional<TScriptKey> KeyNamed(const QString& name)
{
    const struct {
        const char* Name;
        TScriptKey Key;
    } keys[] = {
        {"pause", TScriptKey::Pause},
        {"focus", TScriptKey::LoseKeyboard},
        {"giveup", TScriptKey::GiveUp},
        {"home", TScriptKey::Leave},
    };
    for (const auto& k : keys) {
        if (name == QLatin1String(k.Name))
            return k.Key;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<TScriptedKey>> ParseKeyScript(const QString& text)
{
    std::vector<TScriptedKey> keys;
    // No text is a valid script without keys. Splitting it would give one empty item, which the
    // loop would refuse.
    if (text.isEmpty())
        return keys;
    for (const QString& item : text.split(u',')) {
        const QStringList parts = item.split(u':');
        bool ok = false;
        // value() gives an empty string for a part that is not there, so "300" alone gets no key
        // and is refused below.
        const qulonglong tick = parts.value(0).toULongLong(&ok);
        const std::optional<TScriptKey> key = KeyNamed(parts.value(1));
        // One bad item refuses the whole script. Equal ticks may follow each other, so
        // "300:pause,300:focus" passes, while "300:pause,200:focus" fails because 200 is less than
        // the last tick kept.
        if (parts.size() != 2 || !ok || !key || (!keys.empty() && tick < keys.back().AtTick))
            return std::nullopt;
        keys.push_back({tick, *key});
    }
    return keys;
}

std::string ResultText(const core::TReplayResult& result)
{
    return storage::ReplayResultText(result).toStdString();
}

const char* FaultName(core::TReplayFault fault)
{
    switch (fault) {
    case core::TReplayFault::None: return "none";
    case core::TReplayFault::StateDiffers: return "state_differs";
    case core::TReplayFault::EndedEarly: return "ended_early";
    case core::TReplayFault::DidNotEnd: return "did_not_end";
    case core::TReplayFault::ResultDiffers: return "result_differs";
    }
    // Reached only by a value without a case above.
    return "unknown";
}

}  // namespace tavrix::sim
