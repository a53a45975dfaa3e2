#include "screens/GameLayout.h"

namespace tavrix::screens {

TGameLayout ComputeGameLayout(int w, int h)
{
    using core::TPanelId;
    const QPoint box(core::FieldLeftOn(w), core::FieldTopOn(h));
    const auto at = [box](TPanelId panel) { return box + QPoint(core::PlaceOf(panel).Left, core::PlaceOf(panel).Top); };
    return {box,
            at(TPanelId::PPause),
            at(TPanelId::Info),
            at(TPanelId::PLevel),
            at(TPanelId::PSchet),
            at(TPanelId::PLive),
            at(TPanelId::PInfa),
            at(TPanelId::PRis),
            at(TPanelId::PRek)};
}

}  // namespace tavrix::screens
