/*
 * Keeps one camera fitted to the screen for each interface tree and holds that tree on a single
 * layer. Awake settles the layer and the camera; Refresh, run again from OnEnable and each
 * LateUpdate, recomputes the view height and repairs layers. Enabled roots enter a shared list
 * that Find reads, and m_Listed records whether this root is in it.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UICamera.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
constexpr int DefaultUILayer = 5;
// Draws after every world camera of the game's scenes.
constexpr float RootCameraDepth = 10;

// Holds plain pointers that own nothing, so a root has to leave the list before it dies; both
// OnDisable and the destructor see to that.
std::vector<UIRoot*>& Roots() {
    static std::vector<UIRoot*> r;
    return r;
}

// A size of 0 counts as 1 pixel, which avoids a division by zero. A 1920x1080 screen gives 0.5625.
float ScreenRatio() {
    int w = std::max(1, Screen::Width()), h = std::max(1, Screen::Height());
    return float(h) / float(w);
}
} // namespace

void UIRoot::Describe(Fields<UIRoot>& f) {
    f.Add("_LayoutWidth", &UIRoot::_LayoutWidth);
}

UIRoot::~UIRoot() {
    if (m_Listed) std::erase(Roots(), this);
}

float UIRoot::ActiveHeight() const {
    return _LayoutWidth * ScreenRatio();
}

// Being static, it knows no root's _LayoutWidth and matches ActiveHeight only for roots 1024 wide.
float UIRoot::LayoutHeight() {
    return 1024.0f * ScreenRatio();
}

float UIRoot::PixelsPerUnit() const {
    return float(std::max(1, Screen::Width())) / std::max(1.0f, _LayoutWidth);
}

Camera* UIRoot::GetCamera() const {
    return m_Camera.Get();
}

// Roots stand in the order they were enabled, so one switched off and on again moves to the back.
UIRoot* UIRoot::Find() {
    for (UIRoot* r : Roots())
        if (!r->IsDestroying() && r->IsActiveAndEnabled()) return r;
    return nullptr;
}

UIRoot* UIRoot::Of(const Object& object) {
    return object.GetComponentInParent<UIRoot>();
}

Object* UIRoot::AddChild(Object* parent, const std::shared_ptr<Template>& tmpl) {
    if (!parent || !tmpl) return nullptr;
    Object* copy = Instantiate(tmpl, parent);
    // Set at once, so the copy need not wait for the next Refresh to be on the right layer.
    if (copy) copy->SetLayerRecursively(parent->Layer());
    return copy;
}

Object* UIRoot::AddChild(Object* parent, const std::string& templatePath) {
    auto tmpl = Resources::Load<Template>(templatePath);
    if (!tmpl) {
        Log::Error("UIRoot.AddChild: there is no template " + templatePath);
        return nullptr;
    }
    return AddChild(parent, tmpl);
}

void UIRoot::Awake() {
    Object& self = GetObject();
    // Layer 0 counts as not chosen; a root placed on another layer keeps it.
    if (self.Layer() == 0) {
        int named = Layers::NameToLayer("UI");
        self.SetLayer(named >= 0 ? named : DefaultUILayer);
    }
    int layer = self.Layer();
    self.SetLayerRecursively(layer);
    // Widgets with colliders must not push the world's bodies around.
    for (int l = 0; l < Layers::Count; ++l)
        if (l != layer) Physics2D::IgnoreLayerCollision(layer, l, true);

    Camera* cam = self.GetComponentInChildren<Camera>(true);
    if (!cam) {
        Object* holder = Object::Create("UI Camera", &self);
        holder->SetLayer(layer);
        cam = holder->AddComponent<Camera>();
        // Only a camera made here gets this depth; one found in the tree keeps its own.
        cam->_Depth = RootCameraDepth;
    }
    // Without clearing, what earlier cameras drew stays visible behind the interface.
    cam->_Clear = false;
    cam->_Orthographic = true;
    cam->_CullingMask = int(1u << unsigned(layer));
    if (!cam->GetObject().GetComponent<UICamera>())
        cam->GetObject().AddComponent<UICamera>()->_EventType = UIEventType::UI;
    // Has to come before Refresh, which returns early while there is no camera.
    m_Camera.Reset(cam);
    Refresh();
}

void UIRoot::OnEnable() {
    if (!m_Listed) Roots().push_back(this);
    m_Listed = true;
    Refresh();
}

void UIRoot::OnDisable() {
    if (m_Listed) std::erase(Roots(), this);
    m_Listed = false;
}

void UIRoot::LateUpdate() {
    Refresh();
}

void UIRoot::Refresh() {
    Camera* cam = m_Camera.Get();
    if (!cam) return;
    // The orthographic size is half the view's height: 768 layout units give 384.
    cam->_OrthographicSize = ActiveHeight() * 0.5f;
    // Children made by code (not through AddChild) join the root's layer here, before drawing.
    int layer = GetObject().Layer();
    std::vector<Transform*> stack{&GetTransform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->GetObject().Layer() != layer) t->GetObject().SetLayer(layer);
        for (Transform* ch : t->Children())
            stack.push_back(ch);
    }
    unsigned bit = 1u << unsigned(layer & 31);
    // A world camera left at "every layer" would draw the interface a second time at world size.
    for (Camera* other : Camera::AllEnabled()) {
        // Only a mask of exactly -1 (all bits set) is narrowed, so a mask chosen by hand survives.
        // With layer 5 it becomes -33, every bit but the sixth.
        if (other == cam || other->_CullingMask != -1 || Of(other->GetObject())) continue;
        other->_CullingMask = int(~bit);
    }
}

} // namespace eng
