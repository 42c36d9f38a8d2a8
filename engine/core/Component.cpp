/*
 * Turns a component's enable switch into engine activation or OnDisable, and hands its routines to
 * the engine's scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {

Transform& Component::GetTransform() const {
    return m_Object->GetTransform();
}

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && !m_Gone && m_Object->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // On an inactive object only the flag changes, and no hook runs.
    if (!m_Object->ActiveInHierarchy() || m_Gone) return;
    if (enabled) {
        Engine::Get().OnActivated(*this);
    } else if (m_EnabledCalled) {
        // Cleared before the hook, so a teardown started inside OnDisable does not call it a
        // second time.
        m_EnabledCalled = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (m_Gone || !m_Object->ActiveInHierarchy()) return {};
    return Engine::Get().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Engine::Get().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    Engine::Get().Routines().StopAll(*this);
}

} // namespace eng
