// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/GameLayout.h"

namespace tavrix::screens {

TGameLayout ComputeGameLayout(int w, int h, const TScale& scale)
{
    using core::TPanelId;
    const QSize field = scale.Size(FieldSize);
    const QRect box(QPoint(w / 2 - field.width() / 2, h / 2 - field.height() / 2), field);
    const auto at = [&](TPanelId panel) {
        const QPoint offset(core::PlaceOf(panel).Left, core::PlaceOf(panel).Top);
        return scale.Rect(QRect(offset, PanelSize(panel))).translated(box.topLeft());
    };
    return {box,
            at(TPanelId::PPause),
            at(TPanelId::Info),
            at(TPanelId::PLevel),
            at(TPanelId::PSchet),
            at(TPanelId::PLive),
            at(TPanelId::PInfa),
            at(TPanelId::PRis),
            at(TPanelId::PRek),
            at(TPanelId::PReplay)};
}

}  // namespace tavrix::screens
