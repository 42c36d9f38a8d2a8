/*
 * Switches a target object on and off with the visibility of its own renderer. Start moves this
 * object under the shared root and sets the first state, and the two callbacks then pass later
 * changes to Show.
 */
#include "game/levels/VisibleRange.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

eng::Ref<eng::Object> VisibleRange::s_VisibleRoot;

void VisibleRange::Describe(eng::Fields<VisibleRange>& f) {
    f.Add("_Target", &VisibleRange::_Target);
}

eng::Object* VisibleRange::VisibleRoot() {
    // The root dies with the scene it was made in; the next scene's first range makes a new one.
    if (!s_VisibleRoot || s_VisibleRoot->IsDestroying()) s_VisibleRoot.Reset(eng::Object::Create(RootName));
    return s_VisibleRoot.Get();
}

void VisibleRange::Start() {
    eng::Object& self = GetObject();
    m_BaseName = self.Name();
    eng::Object* root = VisibleRoot();
    // Taken before the move, after which the parent would be the shared root.
    if (!_Target) _Target.Reset(self.Parent());
    self.GetTransform().SetParent(&root->GetTransform(), true);
    auto* renderer = self.GetComponent<eng::Renderer>();
    // A range without a renderer starts with its target off.
    Show(renderer && renderer->IsVisible());
}

void VisibleRange::OnBecameVisible() {
    Show(true);
}

void VisibleRange::OnBecameInvisible() {
    Show(false);
}

void VisibleRange::Show(bool visible) {
    if (eng::Object* target = _Target.Get()) target->SetActive(visible);
    GetObject().SetName((visible ? VisiblePrefix : HiddenPrefix) + m_BaseName);
}
