/*
 * Records the children of the rope holder once at start and makes the gate's body kinematic, then
 * checks on each physics step that the recorded links are all present, active and hinged. The
 * first failed check makes the body dynamic and plays the sound, and m_Dropped keeps that from
 * happening twice.
 */
#include "game/levels/ropes/DropGate.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"

void DropGate::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {DefaultDropSound});
}

void DropGate::Describe(eng::Fields<DropGate>& f) {
    f.Add("_Rope", &DropGate::_Rope).Add("_DropSound", &DropGate::_DropSound);
}

void DropGate::Start() {
    if (!_Rope) {
        eng::Log::Warning("DropGate: no rope on " + GetObject().Name());
        return;
    }
    // Links added to the holder later are not watched. An empty holder leaves m_Links empty, and
    // FixedUpdate then does not drop the gate by itself.
    for (eng::Transform* child : _Rope->GetTransform().Children())
        m_Links.emplace_back(&child->GetObject());
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>())
        body->SetBodyType(eng::RigidbodyType2D::Kinematic);
}

bool DropGate::RopeHolds() const {
    for (const auto& link : m_Links) {
        if (!link || !link->ActiveInHierarchy()) return false;
        auto* hinge = link->GetComponent<eng::HingeJoint2D>();
        // A link with no hinge counts as broken too, so each child of the holder needs an enabled
        // one.
        if (!hinge || !hinge->Enabled()) return false;
    }
    return true;
}

void DropGate::FixedUpdate() {
    if (!m_Dropped && !m_Links.empty() && !RopeHolds()) Drop();
}

void DropGate::Drop() {
    if (m_Dropped) return;
    m_Dropped = true;
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) {
        body->SetBodyType(eng::RigidbodyType2D::Dynamic);
        body->WakeUp();
    }
    if (MgrAudio* audio = App::Audio(); audio && !_DropSound.empty()) audio->PlayOneShot(_DropSound, 1, 1);
}
