/*
 * Switches its object on and off with the visibility of a marker, through the relay that Start
 * attaches to that marker.
 */
#include "game/levels/LianZi.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/levels/VisibleEvent.h"

void LianZi::Describe(eng::Fields<LianZi>& f) {
    f.Add("_Alpha", &LianZi::_Alpha);
}

void LianZi::Start() {
    if (!_Alpha) {
        eng::Log::Warning("LianZi: no marker on " + GetObject().Name());
        // Without a marker the chain simply stays switched on.
        return;
    }
    VisibleEvent* relay = VisibleEvent::Attach(_Alpha.Get());
    relay->Event_BecameVisible.Add(*this, [this] { Show(); });
    relay->Event_BecameInvisible.Add(*this, [this] { Hide(); });
    // Must come before the switch-off: as a child, the marker would go dark with the chain and
    // could not bring it back.
    _Alpha->GetTransform().SetParent(nullptr, true);
    GetObject().SetActive(false);
}

void LianZi::Show() {
    GetObject().SetActive(true);
}

void LianZi::Hide() {
    GetObject().SetActive(false);
}
