/*
 * Keeps the copies it makes in one list, idle and in use alike, and tells them apart by whether
 * they are active in the hierarchy. Get scans the list and falls back on MakeCopy, while Release
 * just parks and deactivates the object, which stayed listed all along.
 */
#include "game/levels/ropes/ObjectPool.h"

#include "engine/core/Object.h"
#include "engine/core/Template.h"

#include <algorithm>

ObjectPool::ObjectPool(std::shared_ptr<eng::Template> tmpl, int count, std::string name,
                       eng::Object* idleParent)
    : m_Template(std::move(tmpl)), m_Name(std::move(name)), m_IdleParent(idleParent) {
    for (int i = 0; i < count; ++i)
        if (eng::Object* copy = MakeCopy()) copy->SetActive(false);
}

eng::Object* ObjectPool::MakeCopy() {
    eng::Object* copy =
        eng::Instantiate(m_Template.get(), eng::Vector3{}, eng::Quaternion::Identity(), m_IdleParent.Get());
    if (!copy) return nullptr;
    copy->SetName(m_Name);
    m_Objects.emplace_back(copy);
    ++m_Created;
    return copy;
}

eng::Object* ObjectPool::Get() {
    // A copy in use must stay active, under active parents, or this scan takes it for idle and
    // hands it out again.
    for (auto& ref : m_Objects)
        if (eng::Object* o = ref.Get(); o && !o->IsDestroying() && !o->ActiveInHierarchy()) {
            o->SetActive(true);
            return o;
        }
    return MakeCopy();
}

void ObjectPool::Release(eng::Object* object) {
    if (!object) return;
    object->GetTransform().SetParent(m_IdleParent ? &m_IdleParent->GetTransform() : nullptr, true);
    object->SetName(m_Name);
    object->SetActive(false);
}

void ObjectPool::Forget(eng::Object* object) {
    // Dead references go in the same pass, so Count may fall by more than one, while Created stays
    // as it was.
    std::erase_if(m_Objects, [object](const eng::Ref<eng::Object>& r) { return !r || r.Get() == object; });
}

bool ObjectPool::Owns(const eng::Object* object) const {
    return std::any_of(m_Objects.begin(), m_Objects.end(),
                       [object](const eng::Ref<eng::Object>& r) { return r.Get() == object; });
}
