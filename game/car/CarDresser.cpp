/*
 * Turns a saved car record into objects under one car: templates are looked up by id, instantiated
 * as children, then placed, scaled and connected. Wheel swapping chains the helpers, since the old
 * wheel is removed, the new one placed at its joint and then joined to it. A part whose template
 * or copy can't be had is skipped, so the rest of the car is still dressed. Nothing is remembered
 * between calls except the car reference, so the car must outlive the dresser.
 */
#include "game/car/CarDresser.h"

#include "engine/core/Object.h"
#include "engine/image/Image.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/App.h"
#include "game/data/CarData.h"
#include "game/data/MgrData.h"
#include "game/data/TemplateIndex.h"

std::shared_ptr<eng::Texture> CarDresser::PaintedBody(const CarData& car) {
    MgrData* data = App::Data();
    std::optional<eng::Image> picture = data ? data->LoadBodyPicture(car) : std::nullopt;
    // No data manager, an unreadable picture and an empty one all end here as nullptr, so callers
    // need a single test.
    if (!picture || picture->Empty()) return nullptr;
    // The pixels are copied into a buffer of their own because the texture takes that buffer over,
    // while the picture ends with this function.
    std::vector<uint8_t> rgba(picture->Data(), picture->Data() + picture->SizeInBytes());
    auto texture = std::make_shared<eng::Texture>(picture->Width(), picture->Height(), std::move(rgba),
                                                  eng::RowOrder::TopDown);
    texture->SetName(car._BodyName);
    return texture;
}

void CarDresser::RemoveNow(eng::Ref<eng::Object>& part) {
    if (eng::Object* old = part.Get()) {
        old->SetActive(false);
        eng::Destroy(old);
    }
    // Cleared even when the handle no longer finds an object, so callers can fill it afresh.
    part.Reset();
}

void CarDresser::Connect(eng::Rigidbody2D* wheel, eng::WheelJoint2D* joint, eng::HingeJoint2D* spring) {
    if (joint) joint->SetConnectedBody(wheel);
    if (spring) spring->SetConnectedBody(wheel);
}

void CarDresser::SetCentreOfMass(const eng::Object* centre) const {
    if (auto* body = m_Car.GetComponent<eng::Rigidbody2D>(); body && centre)
        body->SetCenterOfMass(centre->GetTransform().LocalPosition().XY());
}

eng::Object* CarDresser::AddTopLight(const Prefabs& prefabs, int id, eng::Object* anchor) const {
    const auto* tmpl = TemplateAt(prefabs, id, "top light");
    // Without an anchor the light becomes a direct child of the car, and the zero position below
    // then means the car's own origin.
    eng::Object* light = tmpl ? eng::Instantiate(tmpl->Get(), anchor ? anchor : &m_Car) : nullptr;
    if (!light) return nullptr;
    light->GetTransform().SetLocalPosition({});
    light->GetTransform().SetLocalScale(eng::Vector3::One());
    return light;
}

eng::Object* CarDresser::ReplaceWheel(eng::Ref<eng::Object>& wheel, const Prefabs& prefabs, int id,
                                      eng::WheelJoint2D* joint, eng::HingeJoint2D* spring) const {
    // The old wheel goes before the new template is looked up. If the lookup or the copy fails,
    // the handle stays empty and the joints are not reconnected.
    RemoveNow(wheel);
    const auto* tmpl = TemplateAt(prefabs, id, "wheel");
    eng::Object* made = tmpl ? eng::Instantiate(tmpl->Get(), &m_Car) : nullptr;
    if (!made) return nullptr;
    // Started where the suspension holds it, so the joint does not fling the wheel into place.
    eng::Transform& t = made->GetTransform();
    // The wheel is a child of the car, so the joint's anchor serves directly as its local
    // position. With no joint it starts at the car's origin.
    t.SetLocalPosition(joint ? eng::Vector3(joint->Anchor()) : eng::Vector3{});
    t.SetLocalRotation(eng::Quaternion::Identity());
    t.SetLocalScale(eng::Vector3::One());
    wheel = made;
    Connect(made->GetComponent<eng::Rigidbody2D>(), joint, spring);
    return made;
}

void CarDresser::AddDecorations(const std::vector<DecorateData>& list, const Prefabs& prefabs,
                                const char* what, float scale, const Finish& finish) const {
    for (const DecorateData& d : list) {
        const auto* tmpl = TemplateAt(prefabs, d._ID, what);
        eng::Object* deco = tmpl ? eng::Instantiate(tmpl->Get(), &m_Car) : nullptr;
        if (!deco) continue;
        eng::Transform& t = deco->GetTransform();
        t.SetLocalPosition(d._Pos);
        // A record made before the decoration was turned holds an all-zero rotation: no turn.
        const eng::Quaternion& r = d._Rot;
        // (0, 0, 0, 0) is not a valid rotation and is replaced by identity, while a stored (0, 0,
        // 0, 1) passes through unchanged.
        bool zero = r.x == 0 && r.y == 0 && r.z == 0 && r.w == 0;
        t.SetLocalRotation(zero ? eng::Quaternion::Identity() : r);
        t.SetLocalScale(eng::Vector3::One() * scale);
        if (auto* sprite = deco->GetComponent<eng::SpriteRenderer>()) sprite->_SortingOrder = d._Ord;
        // Runs last, so the callback sees the final transform and drawing order and may override
        // them.
        if (finish) finish(*deco, d);
    }
}
